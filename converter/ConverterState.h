// SLICEUP's state: the steps of the program, the field layout cut from the template, and
// the one record that holds everything the steps share for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen/KeyEvent.h"

namespace converter {

// Flags hold -1 for true and 0 for false, so that toggling one is a bitwise NOT.
using Flag = int;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
inline Flag flagOf(bool value) {
    return value ? kTrue : kFalse;
}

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

inline constexpr int kMaxFields = 26;
inline constexpr int kSampleCount = 5;

// The fields cut from the template: field k (1..fieldCount) covers the record columns
// fieldStart[k-1] to fieldStart[k] - 1. Index 0 of isNumeric and isOmitted has no field.
struct FieldLayout {
    int fieldCount = 0;
    std::array<int, kMaxFields + 1> fieldStart{};
    std::array<Flag, kMaxFields + 1> isNumeric{};
    std::array<Flag, kMaxFields + 1> isOmitted{};
};

// The letter that names field k: "a" for field 1 up to "z" for field 26.
inline char fieldLetter(int k) {
    return static_cast<char>(96 + k);
}

struct ConverterState {
    std::string inputDrive;
    std::string inputName;
    std::string outputDrive;
    std::string outputName;
    std::string headerLeft;
    std::string headerRight;
    std::array<std::string, kSampleCount + 1> SampleRecords;  // 1..5 are used
    // 64 bits, not 16, so that files of more than 32767 records, quotes or zero-filled
    // fields are still counted (and numbered) right.
    std::int64_t recordCount = 0;
    int templateIndex = 0;
    int maxRecordWidth = 0;
    int normalColour = 7;
    int brightColour = 10;
    std::string quoteChar;
    std::string blankLine;
    std::string helpPrompt;
    console::KeyEvent lastKey;
    Flag keyIsExtended = kFalse;
    FieldLayout fieldLayout;

    // The marking on the template screen.
    std::string markerLine;
    int markerColumn = 0;

    // The numbering question and the conversion.
    Flag numberLines = kFalse;
    std::int64_t quoteCount = 0;
    std::int64_t zeroFillCount = 0;
};

}  // namespace converter
