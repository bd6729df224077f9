// The numbering question, the conversion of every record into the output file, and the
// report that follows it.
#pragma once

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

// Sets numberLines (Y or y); returns TemplateScreen on Esc, Conversion on any other key.
ConverterStep numberingQuestion(Session& session);

// Converts the whole input file one record at a time, shows the report and returns
// ExitQuestion.
ConverterStep conversion(Session& session);

}  // namespace converter
