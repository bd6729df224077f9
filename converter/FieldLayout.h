// The fields cut from the template record, and the characters of a field in any record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"

namespace converter {

inline constexpr int kMaxFields = 26;

// Field k (1..fieldCount) covers the record columns fieldStart[k-1] to fieldStart[k] - 1;
// fieldStart[0] is 1. A field is left out when isOmitted, and otherwise written as a number
// when isNumeric and as text when not. Index 0 of isNumeric, isOmitted and name has no
// field. A field's name heads its column in the outputs with a header row; a layout marked
// on the screens has none, and its fields go by their letters.
struct FieldLayout {
    int fieldCount = 0;
    std::array<int, kMaxFields + 1> fieldStart{};
    std::array<bool, kMaxFields + 1> isNumeric{};
    std::array<bool, kMaxFields + 1> isOmitted{};
    std::array<std::string, kMaxFields + 1> name{};
};

// The letter that names field k: "a" for field 1 up to "z" for field 26.
inline char fieldLetter(int k) {
    return static_cast<char>(96 + k);
}

// The name of field k: its own, or else its letter.
inline std::string fieldName(const FieldLayout& layout, int k) {
    return layout.name[k].empty() ? std::string(1, fieldLetter(k)) : layout.name[k];
}

// The name of the record number's column.
inline constexpr std::string_view kRecordNumberName = "record";

// The characters of a text from column `start` (counting from 1) for `count` columns, as
// far as the text reaches: fewer, or none, when it is shorter.
std::string_view textPart(std::string_view text, int start, int count);

// The characters of field k (1..fieldCount) of a record.
std::string_view fieldPart(std::string_view record, const FieldLayout& layout, int k);

// The same for a record whose columns are characters of its encoding (`columns` mapped by
// Encoding::mapColumns): the field's bytes, its characters whole.
std::string_view fieldPart(std::string_view record, const console::ColumnMap& columns,
                           const FieldLayout& layout, int k);

}  // namespace converter
