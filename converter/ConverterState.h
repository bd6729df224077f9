// SLICEUP's state record: what its steps share and change for the whole run, in the records
// a reader of the steps names (the files chosen, the sample records, the field layout, the
// marking, the numbering and the totals), and the steps that hand it on. The console and
// the command line's options stand beside it in Session.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/encodings/ColumnMap.h"
#include "converter/FieldLayout.h"

namespace converter {

enum class ConverterStep {
    Reset,
    InputFileScreen,
    OutputFileScreen,
    TemplateScreen,
    FieldTypeScreen,
    NumberingQuestion,
    Conversion,
    ExitQuestion,
};

inline constexpr int kSampleCount = 5;

// The input and output files as the file screens choose them, and the status line that
// names them.
struct FileChoice {
    std::string inputDrive;  // the drive key's character and ":"
    // As typed; once the name is accepted, the whole path: the drive, then the name.
    std::string inputName;
    std::string outputDrive;
    std::string outputName;
    // The halves of the status line: a bar, or the input and the output path.
    std::string headerLeft;
    std::string headerRight;
};

// The first records of the input file, read once the output file is chosen; one of them is
// the template that the fields are cut from. Widths and columns count the characters of the
// input's encoding; in code page 437 every byte is one.
struct SampleRecords {
    std::array<std::string, kSampleCount + 1> records;  // 1..recordCount are used, as read
    // Where the columns of each record stand among its bytes, and its characters as the
    // screens show them, one PC character a column (the record itself in code page 437).
    std::array<console::ColumnMap, kSampleCount + 1> columns;
    std::array<std::string, kSampleCount + 1> shown;
    int recordCount = 0;     // 0 to 5
    int templateIndex = 0;   // 0 while the output file is chosen, then 1..recordCount
    int maxRecordWidth = 0;  // the longest sample's width, 0 when there is none
    // Set when the samples are read, until the template screen first shows them.
    bool justRead = false;

    const std::string& templateRecord() const { return records[templateIndex]; }
    const console::ColumnMap& templateColumns() const { return columns[templateIndex]; }
    const std::string& templateShown() const { return shown[templateIndex]; }
};

// The marking on the template screen, cleared whenever the screen is drawn afresh.
struct Marking {
    std::string markerLine;  // the template as row 3 shows it, marked columns as their letter
    int markerColumn = 0;    // the last column given to a field so far, 0 before the first
};

// What a conversion counts, from 0 in every conversion; the report shows it. 64 bits, not
// 16, so that files of more than 32767 records, quotes or zero-filled fields are still
// counted (and numbered) right.
struct Totals {
    // The record being converted; at the end, the records read (the lines --skip leaves out
    // aside), which are the lines written when no --where leaves any out.
    std::int64_t recordCount = 0;
    std::int64_t quoteCount = 0;
    std::int64_t zeroFillCount = 0;
    std::int64_t leftOutCount = 0;  // records that --where left out
    std::int64_t linesWritten() const { return recordCount - leftOutCount; }
};

struct ConverterState {
    FileChoice fileChoice;
    SampleRecords samples;
    FieldLayout fieldLayout;
    Marking marking;
    bool numberLines = false;  // the numbering question's answer
    Totals totals;
    // The screen's colours and texts, set by Reset.
    int normalColour = 7;
    int brightColour = 10;
    std::string blankLine;
    std::string helpPrompt;
};

}  // namespace converter
