// Reading gridlog's options and starting the run they ask for.
#include "lister/GridlogCommand.h"

#include <optional>
#include <variant>

#include "console/cli/CommandLine.h"
#include "console/cli/RunWithoutScreens.h"
#include "console/files/FileSink.h"
#include "console/terminal/TerminalRun.h"
#include "console/values/EntryParsing.h"
#include "lister/Gridlog.h"
#include "lister/GridlogBatch.h"
#include "lister/ProgressScreen.h"
#include "lister/UsageText.h"

namespace lister {

namespace {

constexpr console::OptionSpec kOptions[] = {
    {"cell-width", true},
    {"page-width", true},
    {"rows", true},
};

const console::ProgramInfo kInfo{"gridlog", PROGRAM_VERSION, kUsageText, kOptions};

// An answer as the question would take it typed: a number, rounded to a whole one, that
// the question's rule then brings within its limits; nothing when it is no such number.
std::optional<int> answer(const console::Arguments& arguments, const char* option,
                          int (*rule)(int)) {
    const auto text = arguments.value(option);
    if (!text) return rule(0);
    const console::NumberEntry entry = console::parseNumberEntry(*text);
    if (text->empty() || entry.outcome != console::NumberEntry::Outcome::Value) return std::nullopt;
    return rule(entry.value);
}

int runFromArguments(const console::Arguments& arguments) {
    const auto& operands = arguments.operands();
    if (operands.empty()) return console::refuseArguments(kInfo, "a LISTING is needed");
    if (operands.size() > 2)
        return console::refuseArguments(kInfo, "unexpected argument '" + operands[2] + "'");
    BatchListing batch;
    const auto cellWidth = answer(arguments, "cell-width", cellWidthFromAnswer);
    const auto pageWidth = answer(arguments, "page-width", pageWidthFromAnswer);
    const auto rows = answer(arguments, "rows", rowsPerPageFromAnswer);
    if (!cellWidth || !pageWidth || !rows)
        return console::refuseArguments(
            kInfo, "--cell-width, --page-width and --rows take whole numbers, -32768 to 32767");
    batch.settings = {*cellWidth, *pageWidth, *rows};
    batch.listing = operands[0];
    // A failed run adds nothing to the printer file, so that the pages there are those of
    // runs that went through.
    console::FileSink printer(operands.size() == 2 ? operands[1] : console::kPrinterFile,
                              console::HostWait::plain(), console::FileSink::Keeping::OnlyIfKept);
    batch.printerFile = printer.name();
    console::ConsoleSetup setup;
    setup.printerSink = &printer;
    const int status = console::runWithoutScreens(
        kInfo, setup, kStatusPlace, printer.toStandardOutput(), [&](console::Console& con) {
            printWithoutScreens(con, batch);
            return std::string();
        });
    if (status == 0) printer.keep();
    return status;
}

}  // namespace

int gridlogCommand(int argc, const char* const* argv) {
    auto read = console::readCommandLine(argc, argv, kInfo);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const auto& arguments = std::get<console::Arguments>(read);
    if (!arguments.empty()) return runFromArguments(arguments);
    if (const auto status = console::checkTerminal(kInfo)) return *status;
    return console::runOnTerminal(runGridlog);
}

}  // namespace lister
