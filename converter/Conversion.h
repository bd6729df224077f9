// The numbering question, the conversion of every record into the output file, and the
// report that follows it.
#pragma once

#include <functional>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/workbook/Workbook.h"
#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Sets numberLines (Y or y); returns TemplateScreen on Esc, Conversion on any other key.
ConverterStep numberingQuestion(Session& session);

// Converts the whole input file one record at a time, shows the report and returns
// ExitQuestion. With a layout file asked for, the layout is written to it first.
ConverterStep conversion(Session& session);

// What a run decides from the first record it converts (its quotes replaced, its columns
// mapped) before any line is built: a layout file may leave the type of a field to it.
using FirstRecordStep = std::function<void(FieldLayout& layout, std::string_view firstRecord,
                                           const console::ColumnMap& columns)>;

// The record loop of the conversion: with input file 1 and output file 2 open, converts
// every record of file 1 that the run's selection takes (past the lines it skips) into a
// line of file 2 (in the run's output form; a CSV file starts with its header line), the
// counters from 0, the progress on the screen; `firstRecord`, when given, runs once the
// first record is read. In the workbook form each record is a row of `rows` instead. The
// files stay open. A signal that stops it leaves file 2 unfinished (no Ctrl-Z) and tells
// SliceupOptions::onStopped where it stopped.
void convertRecords(Session& session, const FirstRecordStep& firstRecord = {},
                    console::CellRows* rows = nullptr);

// How the output file of a form ends: the import form with a Ctrl-Z byte, the others
// without.
console::TextFile::Ending outputEnding(OutputForm form);

inline constexpr int kConversionInput = 1;
inline constexpr int kConversionOutput = 2;

}  // namespace converter
