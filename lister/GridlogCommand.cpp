// Reading gridlog's options and starting the run they ask for.
#include "lister/GridlogCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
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

// A failed run adds nothing to the printer file: what it printed before the failure is cut
// off again (a file it made is removed), so that the pages there are those of runs that
// went through. Standard output and devices are written as they go.
class PrinterFileGuard {
  public:
    explicit PrinterFileGuard(std::string path) : path_(std::move(path)) {
        struct stat info {};
        if (::stat(path_.c_str(), &info) != 0) {
            undoable_ = true;
            existed_ = false;
        } else if (S_ISREG(info.st_mode)) {
            undoable_ = true;
            length_ = info.st_size;
        }
    }
    void undo() const {
        struct stat info {};
        if (!undoable_ || ::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
        if (!existed_) {
            ::unlink(path_.c_str());
        } else if (info.st_size > length_) {
            [[maybe_unused]] const int ignored = ::truncate(path_.c_str(), length_);
        }
    }

  private:
    std::string path_;
    bool undoable_ = false;
    bool existed_ = true;
    off_t length_ = 0;
};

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
    batch.printerFile = operands.size() == 2 ? operands[1] : console::kPrinterFile;
    const std::string printerPath = batch.printerFile == "-" ? "/dev/stdout" : batch.printerFile;
    if (batch.printerFile == "-") batch.printerFile = "standard output";
    const std::optional<PrinterFileGuard> guard =
        batch.printerFile == "standard output" ? std::nullopt
                                               : std::optional(PrinterFileGuard(printerPath));
    console::FileSink printer(printerPath);
    console::ConsoleSetup setup;
    setup.printerSink = &printer;
    const int status = console::runWithoutScreens(
        kInfo, setup, kStatusPlace, printerPath == "/dev/stdout", [&](console::Console& con) {
            printWithoutScreens(con, batch);
            return std::string();
        });
    if (status != 0 && guard) guard->undo();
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
