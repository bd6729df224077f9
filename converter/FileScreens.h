// The input and output file screens: a drive key, the drive's listing, and a file name
// typed in a small line editor, with a default name when none is typed.
#pragma once

#include <string>
#include <string_view>

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Returns OutputFileScreen once the input file is found, or ExitQuestion, Reset or
// InputFileScreen anew.
ConverterStep inputFileScreen(Session& session);
// Returns TemplateScreen once the samples are read, or InputFileScreen or
// OutputFileScreen anew.
ConverterStep outputFileScreen(Session& session);

enum class EditOutcome { Accepted, Escape, Help };

// Edits `name` in place after `prompt` at column 10 of the current row.
EditOutcome editFileName(Session& session, std::string_view prompt, std::string& name);

}  // namespace converter
