// What a layout guess knows of the records it has seen: per column counters, and no record
// kept, so that a file of any length is looked at in one pass and in the same memory. A
// record's characters are told apart by kind (blank, digit, letter, other); a value is a
// run of characters without a blank, cut where digits turn to letters or letters to
// digits, so that touching fields such as 12345ABC are two values; a mark between them
// cuts there when it opens a value (1000"RUSH" is 1000 and "RUSH") and joins them otherwise
// (pts/0, ABC-123).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "console/encodings/ColumnMap.h"

namespace converter {

inline constexpr int kGuessColumns = 255;  // a record is a line of at most 255 characters

class ColumnStatistics {
  public:
    // Counts one record, its columns mapped (a byte each in code page 437). Its characters'
    // kinds are told sixteen at a time, as bits a column each, and its values read from
    // those bits; a record of more than 128 columns, or with two marks in a row, is read a
    // character at a time, as addPlainly does.
    void add(std::string_view record, const console::ColumnMap& columns);
    // The same, a character at a time: the rule itself, which add() keeps to.
    void addPlainly(std::string_view record, const console::ColumnMap& columns);
    // Whether two statistics have counted the same.
    bool operator==(const ColumnStatistics& other) const;
    // Counts the records another statistics has counted.
    void merge(const ColumnStatistics& other);

    std::int64_t records() const { return records_; }
    // The widest record's width; columns below count from 0 up to width() - 1.
    int width() const;
    // Records that have column c, whatever its character.
    std::int64_t reach(int c) const;
    // Records whose column c is not a blank.
    std::int64_t filled(int c) const;
    // Records in which a value starts at column c.
    std::int64_t starts(int c) const { return starts_[c]; }
    // Records in which digits turn to letters, or letters to digits, at column c: the
    // value before ends at c - 1.
    std::int64_t kindChanges(int c) const { return kindChanges_[c]; }
    // Records in which columns c and c + 1 belong to one value.
    std::int64_t joined(int c) const;
    // Records in which column c belongs to a value that is no number in the common form.
    std::int64_t notNumbers(int c) const;
    // Whether some record holds two values, one after the other, both within columns
    // first to last.
    bool twoValuesWithin(int first, int last) const;

  private:
    using Differences = std::array<std::int64_t, kGuessColumns + 1>;
    // The first byte of each of a record's columns, at most kGuessColumns of them.
    struct FirstBytes {
        const unsigned char* bytes;
        int width;
    };
    FirstBytes firstBytes(std::string_view record, const console::ColumnMap& columns,
                          std::array<unsigned char, kGuessColumns + 1>& gathered);
    void addCharacters(std::string_view record, const console::ColumnMap& columns, FirstBytes row);
    bool addByKinds(std::string_view record, const console::ColumnMap& columns, FirstBytes row);
    void addValue(std::string_view record, const console::ColumnMap& columns, int first, int last,
                  bool hasLetter);
    static bool isNumber(std::string_view record, const console::ColumnMap& columns, int first,
                         int last);
    // The value from `first` to `last` follows the one before it in the record.
    void followValue(int first, int last);

    std::int64_t records_ = 0;
    std::array<std::int64_t, kGuessColumns + 1> widths_{};  // records of each width
    std::array<std::int64_t, kGuessColumns> starts_{};
    std::array<std::int64_t, kGuessColumns> kindChanges_{};
    // Differences: the count of column c is the sum of entries 0 to c.
    Differences filled_{};
    Differences joined_{};
    Differences notNumbers_{};
    // Bit (end * kGuessColumns + start) is set when a value ending at column `end` is
    // followed, in the same record, by one starting at `start`.
    std::bitset<kGuessColumns * kGuessColumns> followedBy_;
    int previousEnd_ = -1;  // within the record being added
};

}  // namespace converter
