// The main flow of SLICEUP: the start-up, Reset, the exit question and the loop of steps.
#pragma once

#include "converter/ConverterState.h"
#include "converter/Session.h"

namespace converter {

ConverterStep reset(Session& session);
// Ends the run on Y or y; any other key goes to Reset.
ConverterStep exitQuestion(Session& session);
// Runs one step and returns the next.
ConverterStep runStep(Session& session, ConverterStep step);

}  // namespace converter
