// Running a program body with everything given on the command line: a console whose screen
// is kept in memory only, the progress shown on standard error when it is a terminal, and
// every failure reported as one line there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/cli/CommandLine.h"
#include "console/cli/HeadlessBackend.h"

namespace console {

struct HeadlessRun {
    ScreenPos progress;  // where the progress text starts on the program's screen
    bool writesStandardOutput = false;
    bool quiet = false;  // no progress and no line of success: failures only
};

// The body returns what to say on standard error when it is done (what the run wrote), or
// throws: the what() of a std::exception is the message. The exit status is 0, or 1 after
// a failure, which is written as "name: message". The progress, the screen's text from
// `progress` to the end of its row, is shown while standard error is a terminal and TERM
// names one (set, and not "dumb"), unless the run is quiet or writes to standard output and
// that is a terminal too: the lines written there would run through it.
int runWithoutScreens(const ProgramInfo& info, ConsoleSetup setup, const HeadlessRun& run,
                      const std::function<std::string(Console&)>& body);

// The same for a body with several things to say when it is done, each a line of its own.
int runWithoutScreens(const ProgramInfo& info, ConsoleSetup setup, const HeadlessRun& run,
                      const std::function<std::vector<std::string>(Console&)>& body);

}  // namespace console
