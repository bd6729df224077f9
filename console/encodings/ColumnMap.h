// Where the columns of a record stand among its bytes. A column is one character of the
// record's encoding: one byte in a single-byte set (and in a record of ASCII alone), one to
// four in UTF-8 and the other multi-byte sets. The map keeps only the characters of more
// than one byte: a record of today holds few of them, and every other column is a byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace console {

class ColumnMap {
    struct Wide;  // a character of more than one byte

  public:
    // Every byte of a record of `size` bytes is a column.
    void setBytes(std::size_t size) {
        wide_.clear();
        size_ = size;
        width_ = size;
    }
    // A record mapped character by character, from its first on: startCharacters(), then
    // addWide() for each character of more than one byte in order, then finish().
    void startCharacters() { wide_.clear(); }
    // The character in column `column` (from 0) starts at byte `offset` and takes `length`.
    void addWide(std::size_t column, std::size_t offset, std::size_t length) {
        wide_.push_back({static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(offset),
                         static_cast<std::uint32_t>(offset + length)});
    }
    // The record (or the part of it that was mapped) has `width` columns in `size` bytes.
    void finish(std::size_t size, std::size_t width) {
        size_ = size;
        width_ = width;
    }

    bool columnsAreBytes() const { return wide_.empty(); }
    // The record's width in columns.
    std::size_t width() const { return width_; }
    // The offset of the byte that starts column `column` (counted from 0), or the record's
    // size from its width on.
    std::size_t offset(std::size_t column) const {
        if (column >= width_) return size_;
        if (wide_.empty() || column <= wide_.front().column) return column;
        // The last character of more than one byte before the column: the bytes from its end
        // on are a column each.
        std::size_t low = 0, high = wide_.size();
        while (high - low > 1) {
            const std::size_t middle = (low + high) / 2;
            if (wide_[middle].column < column) {
                low = middle;
            } else {
                high = middle;
            }
        }
        const Wide& before = wide_[low];
        return before.end + (column - before.column - 1);
    }
    // offset() for columns asked for in order, as a record's fields are, none before the one
    // asked for last: each is found from where the one before was, past the characters of
    // more than one byte between them, where offset() looks for it among them all.
    class Offsets {
      public:
        explicit Offsets(const ColumnMap& map)
            : next_(map.wide_.data()), end_(next_ + map.wide_.size()), size_(map.size_) {
            nextColumn_ = next_ != end_ ? next_->column : kNone;
        }
        std::size_t operator()(std::size_t column) {
            // From the width on, past every character, the sum is the size or more.
            return std::min(within(column), size_);
        }
        // The same for a column known to be at most the width.
        std::size_t within(std::size_t column) {
            while (column > nextColumn_) {
                // The bytes from its end on are a column each.
                shift_ = next_->end - next_->column - 1;
                ++next_;
                nextColumn_ = next_ != end_ ? next_->column : kNone;
            }
            return column + shift_;
        }

      private:
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        const Wide* next_;  // the first character of more than one byte not passed
        const Wide* end_;
        std::size_t size_;
        std::size_t nextColumn_;  // its column, kNone past the last
        std::size_t shift_ = 0;   // the bytes past their column of those passed
    };

    // The bytes of `count` columns of `record` from column `start` (counted from 1), as far
    // as the record reaches: fewer, or none, when it is shorter.
    std::string_view part(std::string_view record, int start, int count) const {
        if (count <= 0 || start < 1) return {};
        const std::size_t from = offset(static_cast<std::size_t>(start - 1));
        const std::size_t to = offset(static_cast<std::size_t>(start - 1 + count));
        return record.substr(from, to - from);
    }

  private:
    struct Wide {
        std::uint32_t column;  // counted from 0
        std::uint32_t offset;  // its first byte
        std::uint32_t end;     // the byte after its last
    };

    std::vector<Wide> wide_;
    std::size_t size_ = 0;
    std::size_t width_ = 0;
};

}  // namespace console
