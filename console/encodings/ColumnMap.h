// Where the columns of a record stand among its bytes. A column is one character of the
// record's encoding: one byte in a single-byte set (and in a record of ASCII alone), one to
// four in UTF-8 and the other multi-byte sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace console {

class ColumnMap {
  public:
    // Every byte of a record of `size` bytes is a column.
    void setBytes(std::size_t size) {
        bytes_ = true;
        size_ = size;
        starts_.clear();
    }
    // The columns start at the offsets added one by one, from the first character on;
    // finish() closes the record at its size.
    void startCharacters() {
        bytes_ = false;
        starts_.clear();
    }
    void addCharacter(std::size_t offset) { starts_.push_back(static_cast<std::uint32_t>(offset)); }
    void finish(std::size_t size) { size_ = size; }

    bool columnsAreBytes() const { return bytes_; }
    // The record's width in columns.
    std::size_t width() const { return bytes_ ? size_ : starts_.size(); }
    // The offset of the byte that starts column `column` (counted from 0), or the record's
    // size from its width on.
    std::size_t offset(std::size_t column) const {
        if (bytes_) return column < size_ ? column : size_;
        return column < starts_.size() ? starts_[column] : size_;
    }
    // The bytes of `count` columns of `record` from column `start` (counted from 1), as far
    // as the record reaches: fewer, or none, when it is shorter.
    std::string_view part(std::string_view record, int start, int count) const {
        if (count <= 0 || start < 1) return {};
        const std::size_t from = offset(static_cast<std::size_t>(start - 1));
        const std::size_t to = offset(static_cast<std::size_t>(start - 1 + count));
        return record.substr(from, to - from);
    }

  private:
    bool bytes_ = true;
    std::size_t size_ = 0;
    std::vector<std::uint32_t> starts_;
};

}  // namespace console
