// The console of a run without the screens, and its one-line failure report.
#include "console/cli/RunWithoutScreens.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "console/FailureReport.h"
#include "console/cli/base/Messages.h"
#include "console/files/SignalCleanup.h"

namespace console {

namespace {

// A terminal that can take the line back (a carriage return and an erase to the end of the
// line): standard error is one whose TERM names one, not "dumb" and not unset. Standard
// output must not be that terminal too when the run writes there: its lines would run
// through the progress line.
bool progressShown(bool writesStandardOutput) {
    const char* term = std::getenv("TERM");
    if (!isatty(STDERR_FILENO) || term == nullptr || std::string_view(term).empty() ||
        std::string_view(term) == "dumb")
        return false;
    return !(writesStandardOutput && isatty(STDOUT_FILENO));
}

}  // namespace

int runWithoutScreens(const ProgramInfo& info, ConsoleSetup setup, const HeadlessRun& run,
                      const std::function<std::string(Console&)>& body) {
    return runWithoutScreens(info, std::move(setup), run, [&](Console& con) {
        std::vector<std::string> report{body(con)};
        if (report.front().empty()) report.clear();
        return report;
    });
}

int runWithoutScreens(const ProgramInfo& info, ConsoleSetup setup, const HeadlessRun& run,
                      const std::function<std::vector<std::string>(Console&)>& body) {
    cleanUpOnSignals();
    const bool shown = !run.quiet && progressShown(run.writesStandardOutput);
    HeadlessBackend backend(std::string(info.name), run.progress, shown ? STDERR_FILENO : -1);
    std::vector<std::string> report;
    int status = 0;
    try {
        // Nobody can press a key here, but the caller can stop the run: a slow pipe or
        // device is waited for as long as it takes.
        setup.waitLimits.stall.reset();
        Console con(backend, std::move(setup));
        report = body(con);
        if (run.quiet) report.clear();
    } catch (const EndOfRun& end) {
        status = end.status;
    } catch (const ConsoleError& error) {
        report = {plainReport(error)};
        status = 1;
    } catch (const std::exception& error) {
        report = {error.what()};
        status = 1;
    }
    backend.clearProgress();
    for (const std::string& line : report)
        say(info.name, line);
    return status;
}

}  // namespace console
