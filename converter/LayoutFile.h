// A field layout kept in a file, to convert more files without marking them again: a CSV
// schema with the header "column,start,length,type" and one row per field in order, start
// counted from 0 and type one of number, text and omit. With numbering, a last row of type
// record-number and length 0 stands after the fields. The common fixed-width schema
// ("column,start,length", columns in any order) reads too: fields without a type take the
// one the field type screen would give them from the first record, and the columns between
// two fields become an omitted field. The column values name the fields (the header row of
// the CSV and workbook outputs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/encodings/ColumnMap.h"
#include "converter/FieldLayout.h"

namespace converter {

inline constexpr int kMaxRecordColumns = 255;  // a record is a line of at most 255 characters
// A layout is a header and at most 27 rows (26 fields and the record number), some 2 KiB at
// the most; a file that goes on past this many bytes (each line counted with one byte for
// its end) is no layout, and is refused where it passes them instead of being read on.
inline constexpr std::size_t kLongestLayoutFile = 64 * 1024;

struct LayoutFile {
    FieldLayout layout;  // fieldStart[fieldCount] - 1 is the record width the fields cover
    // Bit k is set when field k has no type in the file: it is classified on the first record.
    std::uint32_t typesFromFirstRecord = 0;
    bool numberLines = false;
};

// What reading a layout file gives: the layout, or the number of the line (from 1) that
// does not fit and why.
struct LayoutReading {
    LayoutFile file;
    int errorLine = 0;  // 0 when the layout was read
    std::string error;
};

// Puts the next line of a layout file, without its line end, into `line`; false at the end.
using LayoutLineSource = std::function<bool(std::string& line)>;

// Reads a layout one line at a time, judging each line as it comes, and takes no line after
// the first one refused, so that neither the time nor the memory of a reading grows with
// what follows it. A line past what a layout holds is refused at once; so is the line that
// passes kLongestLayoutFile (a stream of blank lines).
LayoutReading readLayoutFile(const LayoutLineSource& nextLine);
// The same for the lines of a file already in memory.
LayoutReading readLayoutFile(const std::vector<std::string>& lines);

// The lines of the layout file of a finished layout, without their line ends.
std::vector<std::string> layoutFileLines(const FieldLayout& layout, bool numberLines);

// Sets the numeric flag of every field marked in typesFromFirstRecord as the template screen
// does for a template (a field is numeric when its value is not 0); the other fields keep
// theirs. Raises code 6 for a field whose text is a number beyond the number range.
void classifyFromFirstRecord(FieldLayout& layout, std::uint32_t typesFromFirstRecord,
                             std::string_view firstRecord);
// The same for a record whose columns are the characters `columns` maps.
void classifyFromFirstRecord(FieldLayout& layout, std::uint32_t typesFromFirstRecord,
                             std::string_view firstRecord, const console::ColumnMap& columns);

}  // namespace converter
