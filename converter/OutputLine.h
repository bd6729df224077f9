// The import format of one record, as functions with no other effect: the quotes of a
// record replaced by apostrophes, and the output line built from its fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "converter/FieldLayout.h"

namespace converter {

// Whether the numeric value of a text is 0, as numericValue tells it (and raising code 6
// where it does), but without building the value for the plain texts most fields hold.
bool numericValueIsZero(std::string_view text);

// Replaces, in place, every double quote by an apostrophe; returns how many it replaced.
int replaceQuotes(std::string& text);

struct OutputLine {
    std::string line;       // without its line end
    int zeroFillCount = 0;  // numeric fields written as a lone zero
};

// The output line of a record (whose quotes are already replaced): text fields between
// double quotes, numeric fields between blanks (a lone 0 when their value is zero),
// omitted fields left out, and, with numbering, two blanks and the record number.
// A field whose text is a number beyond the number range raises code 6.
OutputLine buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                           std::int64_t recordNumber);

// The same into a text the caller keeps, so that a conversion allocates nothing per record;
// returns the count of zero-filled fields.
int buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                    std::int64_t recordNumber, std::string& line);

// buildOutputLine for one layout, worked out once for a whole conversion: which record
// columns each written field takes and how it is written.
class OutputLineBuilder {
  public:
    OutputLineBuilder(const FieldLayout& layout, bool numberLines);
    // What buildOutputLine(recordText, layout, numberLines, recordNumber, line) does.
    int build(std::string_view recordText, std::int64_t recordNumber, std::string& line);
    // The same for a record whose columns are the characters `columns` maps.
    int build(std::string_view recordText, const console::ColumnMap& columns,
              std::int64_t recordNumber, std::string& line);

  private:
    struct Field {
        std::size_t from;     // its first record column, counted from 0
        std::size_t columns;  // how many it covers, 0 or more
        bool numeric;
    };
    using Fields = std::array<Field, kMaxFields>;

    int buildFields(std::string_view recordText, const Fields& fields, std::size_t longest,
                    std::int64_t recordNumber, std::string& line);
    char* putRecordNumber(char* out, std::int64_t recordNumber);

    Fields fields_{};  // the fields written, omitted ones left out
    std::size_t fieldCount_ = 0;
    std::size_t covered_ = 0;  // the columns the fields cover
    std::size_t longest_ = 0;  // a bound on the length of a line
    bool numberLines_;
    // The text of the record number written last: blanks, then its digits.
    std::int64_t lastNumber_ = -1;
    std::array<char, 24> numberText_{};
    std::size_t numberLength_ = 0;
};

}  // namespace converter
