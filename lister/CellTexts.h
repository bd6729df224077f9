// The texts of a batch's cells by cell number, one after the other in a block the batch
// keeps from batch to batch: storing a text is one short copy, and emptying the batch
// forgets them all at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/screen/ShortRuns.h"

namespace lister {

class CellTexts {
  public:
    // Cell numbers run from 1 to `cells`; the block holds that many items of 255
    // characters, and grows for longer texts (which only tests make).
    explicit CellTexts(int cells)
        : bytes_(static_cast<std::size_t>(cells) * 255),
          spans_(static_cast<std::size_t>(cells) + 1) {}

    std::string_view operator[](int number) const {
        const Span span = spans_[static_cast<std::size_t>(number)];
        return {bytes_.data() + span.from, span.length};
    }
    // The text of cell `number` (1 to `cells`, each once between two clear() calls).
    void store(int number, std::string_view text) {
        if (text.size() > bytes_.size() - used_) bytes_.resize(used_ + text.size());
        console::copyShort(bytes_.data() + used_, text.data(), text.size());
        spans_[static_cast<std::size_t>(number)] = {static_cast<std::uint32_t>(used_),
                                                    static_cast<std::uint32_t>(text.size())};
        used_ += text.size();
    }
    void clear() { used_ = 0; }

  private:
    struct Span {
        std::uint32_t from = 0;
        std::uint32_t length = 0;
    };
    std::vector<char> bytes_;
    std::vector<Span> spans_;  // by cell number
    std::size_t used_ = 0;
};

}  // namespace lister
