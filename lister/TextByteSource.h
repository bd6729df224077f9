// A byte source over a text held in memory; a Ctrl-Z ends it as the end of a file does, and
// its line ends follow the rule of a file with these bytes.
#pragma once

#include <string>
#include <string_view>

#include "console/files/LineEnds.h"
#include "console/screen/CtrlZ.h"
#include "lister/ByteSource.h"

namespace lister {

class TextByteSource {
  public:
    explicit TextByteSource(std::string bytes) : bytes_(std::move(bytes)) {
        const auto ctrlZ = bytes_.find(static_cast<char>(console::kCtrlZ));
        if (ctrlZ != std::string::npos) bytes_.resize(ctrlZ);
        unixLines_ = console::isUnixText(bytes_);
    }
    int take() {
        if (next_ >= bytes_.size()) return kEndOfListing;
        return static_cast<unsigned char>(bytes_[next_++]);
    }
    void giveBack() {
        if (next_ > 0) --next_;
    }
    bool atEnd() const { return next_ >= bytes_.size(); }
    bool holdsNext() const { return true; }  // the whole text is at hand
    bool lineFeedEndsLine() const { return unixLines_; }
    std::string_view atHand() const {
        return next_ < bytes_.size() ? std::string_view(bytes_).substr(next_) : std::string_view();
    }
    void skip(std::size_t count) { next_ += count; }
    std::string_view takeOrdinary(std::size_t max) {
        const std::size_t left = next_ < bytes_.size() ? bytes_.size() - next_ : 0;
        const std::size_t n = ordinaryRun(bytes_.data() + next_, left, max);
        const std::string_view run(bytes_.data() + next_, n);
        next_ += n;
        return run;
    }

  private:
    std::string bytes_;
    std::size_t next_ = 0;
    bool unixLines_ = false;
};

}  // namespace lister
