// Statement numbers: every operation that can fail carries a fixed reference number, which
// the error screen shows so that a user can quote it.
#pragma once

#include <utility>

#include "console/values/ConsoleError.h"

namespace converter {

// The statement numbers of the operations that can fail.
namespace statement {
inline constexpr int InputListing = 100;      // the directory listing of the input drive
inline constexpr int InputExistence = 160;    // closing every file, opening the input, closing
inline constexpr int OutputListing = 200;     // the directory listing of the output drive
inline constexpr int SameName = 260;          // the input and output names are the same
inline constexpr int SampleReading = 270;     // opening the input, testing its end, reading
inline constexpr int SampleCharacters = 275;  // the characters of each sample in the encoding
inline constexpr int SampleClosing = 280;     // closing the input after the samples
inline constexpr int MarkerLine = 320;        // the template record in the marker line
inline constexpr int FieldClassing = 450;     // the numeric value of each field's template text
inline constexpr int RecordReading = 600;     // opening both files, testing the end, reading
inline constexpr int RecordCharacters = 610;  // the characters of a record in the encoding
inline constexpr int NumericField = 620;      // the numeric value of a numeric field
inline constexpr int LineWriting = 660;       // writing a line, closing both files at the end
}  // namespace statement

// Runs `operation`; a console failure inside it leaves with `statementNumber` attached.
template <class Operation>
decltype(auto) atStatement(int statementNumber, Operation&& operation) {
    try {
        return std::forward<Operation>(operation)();
    } catch (console::ConsoleError& error) {
        error.setStatement(statementNumber);
        throw;
    }
}

}  // namespace converter
