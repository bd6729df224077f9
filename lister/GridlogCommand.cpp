// Reading gridlog's options and starting the run they ask for.
#include "lister/GridlogCommand.h"

#include <memory>
#include <string>
#include <variant>

#include "console/cli/CommandLine.h"
#include "console/cli/RunWithoutScreens.h"
#include "console/cli/base/Messages.h"
#include "console/terminal/TerminalRun.h"
#include "console/values/EntryParsing.h"
#include "lister/Gridlog.h"
#include "lister/GridlogBatch.h"
#include "lister/GridlogState.h"
#include "lister/PagesReport.h"
#include "lister/ProgressScreen.h"
#include "lister/UsageText.h"

namespace lister {

namespace {

constexpr console::OptionSpec kOptions[] = {
    {"cell-width", true},
    {"page-width", true},
    {"quiet", false},
    {"rows", true},
};

const console::ProgramInfo kInfo{"gridlog", PROGRAM_VERSION, kUsageText, kOptions};

// An answer as the question would take it typed: a number, rounded to a whole one, that
// the question's rule then brings within its limits. False, with the refusal that names the
// option, when it is no such number.
bool takeAnswer(const console::Arguments& arguments, const char* option, int (*rule)(int),
                int& setting, std::string& refusal) {
    const auto text = arguments.value(option);
    if (!text) {
        setting = rule(0);
        return true;
    }
    const console::NumberEntry entry = console::parseNumberEntry(*text);
    if (text->empty() || entry.outcome != console::NumberEntry::Outcome::Value) {
        refusal =
            console::wrongValue(std::string("--") + option, "a number from -32768 to 32767", *text);
        return false;
    }
    setting = rule(entry.value);
    return true;
}

int runFromArguments(const console::Arguments& arguments) {
    const auto& operands = arguments.operands();
    if (operands.empty()) return console::refuseArguments(kInfo, "a LISTING is needed");
    if (operands.size() > 2)
        return console::refuseArguments(kInfo, console::unexpectedArgument(operands[2]));
    BatchListing batch;
    ListerSettings& settings = batch.settings;
    std::string refusal;
    if (!takeAnswer(arguments, "cell-width", cellWidthFromAnswer, settings.cellWidth, refusal) ||
        !takeAnswer(arguments, "page-width", pageWidthFromAnswer, settings.pageWidth, refusal) ||
        !takeAnswer(arguments, "rows", rowsPerPageFromAnswer, settings.rowsPerPage, refusal))
        return console::refuseArguments(kInfo, refusal);
    batch.listing = operands[0];
    const std::string printerFile = operands.size() == 2 ? operands[1] : console::kPrinterFile;
    const bool toStandardOutput = printerFile == "-";
    batch.printerFile = toStandardOutput ? "standard output" : printerFile;
    batch.printerPath = printerFile;
    console::ConsoleSetup setup;
    setup.printerFile = printerFile;
    // A failed run adds nothing to the printer file, so that the pages there are those of
    // runs that went through.
    setup.printerTakenBack = true;
    const console::HeadlessRun run{kStatusPlace, toStandardOutput, arguments.has("quiet")};
    return console::runWithoutScreens(kInfo, setup, run, [&](console::Console& con) {
        const int pages = printWithoutScreens(con, batch);
        return pagesReport(pages, batch.printerFile, toStandardOutput);
    });
}

// What the run printed is said once the terminal is restored, never on its screens; a run
// that failed has said why instead.
int runScreens(bool quiet) {
    auto state = std::make_unique<GridlogState>();
    const int status =
        console::runOnTerminal([&](console::Console& con) { runGridlog(con, *state); });
    if (status != 0 || quiet) return status;
    std::string report = whyNothingPrinted(*state);
    if (report.empty()) report = pagesReport(state->pagesPrinted, console::kPrinterFile, false);
    if (!report.empty()) console::say(kInfo.name, report);
    return status;
}

}  // namespace

int gridlogCommand(int argc, const char* const* argv) {
    auto read = console::readCommandLine(argc, argv, kInfo);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const auto& arguments = std::get<console::Arguments>(read);
    const bool answered = arguments.has("cell-width") || arguments.has("page-width") ||
                          arguments.has("rows") || !arguments.operands().empty();
    if (answered) return runFromArguments(arguments);
    if (const auto status = console::checkTerminal(kInfo)) return *status;
    return runScreens(arguments.has("quiet"));
}

}  // namespace lister
