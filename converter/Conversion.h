// The numbering question, the conversion of every record into the output file, and the
// report that follows it.
#pragma once

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Sets numberLines (Y or y); returns TemplateScreen on Esc, Conversion on any other key.
ConverterStep numberingQuestion(Session& session);

// Converts the whole input file one record at a time, shows the report and returns
// ExitQuestion. With a layout file asked for, the layout is written to it first.
ConverterStep conversion(Session& session);

// The record loop of the conversion: with input file 1 and output file 2 open, converts
// every record of file 1 into a line of file 2 (in the run's output form), the counters
// from 0, the progress on the screen. The files stay open.
void convertRecords(Session& session);

// How the output file of a form ends: the import form with a Ctrl-Z byte, CSV without.
console::TextFile::Ending outputEnding(OutputForm form);

inline constexpr int kConversionInput = 1;
inline constexpr int kConversionOutput = 2;

}  // namespace converter
