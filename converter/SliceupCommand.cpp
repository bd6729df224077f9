// Reading sliceup's options and starting the run they ask for.
#include "converter/SliceupCommand.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/cli/CommandLine.h"
#include "console/cli/RunWithoutScreens.h"
#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "console/files/Creatable.h"
#include "console/terminal/TerminalRun.h"
#include "converter/ProgressRows.h"
#include "converter/Sliceup.h"
#include "converter/SliceupBatch.h"
#include "converter/UsageText.h"

namespace converter {

namespace {

constexpr console::OptionSpec kOptions[] = {
    {"csv", false},        {"encoding", true},   {"guess-layout", false}, {"keep-blanks", false},
    {"layout", true},      {"no-header", false}, {"numbered", false},     {"quiet", false},
    {"save-layout", true}, {"skip", true},       {"where", true, true},   {"xlsx", false},
};

const console::ProgramInfo kInfo{"sliceup", PROGRAM_VERSION, kUsageText, kOptions};

// The input's character set into `encoding`: code page 437 unless --encoding names another.
// A name no set goes by, or a set whose records are no lines of ASCII bytes, is a wrong
// argument: the status of the refusal.
std::optional<int> readEncoding(const console::Arguments& arguments, console::Encoding& encoding) {
    const auto name = arguments.value("encoding");
    if (!name) return std::nullopt;
    try {
        encoding = console::Encoding::named(*name);
    } catch (const console::EncodingRefused& refused) {
        return console::refuseArguments(kInfo, refused.what());
    }
    return std::nullopt;
}

// What a run says when it is done: what it wrote, after a line that suggests --encoding
// utf-8 for an input that looks like UTF-8 but was read as code page 437.
std::vector<std::string> batchReport(const BatchConversion& batch, const ConversionCounts& counts) {
    std::vector<std::string> report;
    if (counts.looksLikeUtf8) {
        report.push_back(console::aboutFile(batch.input == "-" ? "standard input" : batch.input,
                                            "looks like UTF-8, read as cp437 bytes; try "
                                            "--encoding utf-8"));
    }
    report.push_back(writtenReport(batch.output, counts, batch.outputForm));
    return report;
}

// The output form and how it writes its fields; the refusal of options that do not go
// together, if any.
std::optional<std::string> readOutputForm(const console::Arguments& arguments,
                                          SliceupOptions& options) {
    const bool csv = arguments.has("csv");
    const bool xlsx = arguments.has("xlsx");
    if (csv && xlsx) return "--csv and --xlsx ask for two outputs: choose one";
    options.outputForm = csv    ? OutputForm::Csv
                         : xlsx ? OutputForm::Xlsx
                                : OutputForm::ImportNumbers;
    options.keepBlanks = arguments.has("keep-blanks");
    options.header = !arguments.has("no-header");
    for (const char* option : {"keep-blanks", "no-header"})
        if (arguments.has(option) && !csv && !xlsx)
            return "--" + std::string(option) + " goes with --csv or --xlsx";
    return std::nullopt;
}

// The lines --skip leaves out at the start, 0 without it; a value that is no whole number of
// 0 or more is a wrong argument: the status of the refusal.
std::optional<int> readSkip(const console::Arguments& arguments, std::int64_t& skip) {
    const auto text = arguments.value("skip");
    if (!text) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), skip);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || skip < 0)
        return console::refuseArguments(
            kInfo, console::wrongValue("--skip", "a whole number of lines", *text));
    return std::nullopt;
}

int convertWithoutScreens(const console::Arguments& arguments) {
    const auto& operands = arguments.operands();
    if (arguments.has("save-layout"))
        return console::refuseArguments(kInfo, "--save-layout goes with the screens, not --layout");
    SliceupOptions options;
    if (const auto refusal = readOutputForm(arguments, options))
        return console::refuseArguments(kInfo, *refusal);
    BatchConversion batch;
    batch.layoutFile = *arguments.value("layout");
    batch.input = operands[0];
    batch.output = operands[1];
    batch.outputForm = options.outputForm;
    batch.numbered = arguments.has("numbered");
    batch.keepBlanks = options.keepBlanks;
    batch.header = options.header;
    if (batch.layoutFile == "-" && batch.input == "-")
        return console::refuseArguments(kInfo, "the layout and the input cannot both be '-'");
    if (arguments.has("encoding")) {
        batch.encoding.emplace();
        if (const auto status = readEncoding(arguments, *batch.encoding)) return *status;
    }
    if (const auto status = readSkip(arguments, batch.skip)) return *status;
    batch.where = arguments.values("where");
    const console::HeadlessRun run{kProgressPlace, batch.output == "-", arguments.has("quiet")};
    return console::runWithoutScreens(kInfo, {}, run, [&](console::Console& con) {
        return batchReport(batch, convertWithLayout(con, batch));
    });
}

// The guess goes to standard output unless --save-layout names a file. Its notes (a header
// line to skip, a footer, no columns) go to standard error before the line of what was
// written; --quiet leaves out both.
int guessWithoutScreens(const console::Arguments& arguments) {
    const auto& operands = arguments.operands();
    if (operands.size() != 1) return console::refuseArguments(kInfo, "--guess-layout needs INPUT");
    for (const char* other :
         {"layout", "csv", "xlsx", "keep-blanks", "no-header", "numbered", "where"})
        if (arguments.has(other))
            return console::refuseArguments(
                kInfo, "--" + std::string(other) + " does not go with --guess-layout");
    LayoutGuessRun guess;
    guess.input = operands[0];
    guess.output = arguments.value("save-layout").value_or("-");
    if (arguments.has("encoding")) {
        guess.encoding.emplace();
        if (const auto status = readEncoding(arguments, *guess.encoding)) return *status;
    }
    if (const auto status = readSkip(arguments, guess.skip)) return *status;
    const console::HeadlessRun run{kProgressPlace, guess.output == "-", arguments.has("quiet")};
    return console::runWithoutScreens(kInfo, {}, run, [&](console::Console& con) {
        LayoutGuessed guessed = guessLayoutOf(con, guess);
        guessed.notes.push_back(layoutWrittenReport(guess.output, guessed.fieldCount));
        return guessed.notes;
    });
}

// Known before the screens start, so that no marking is lost to a folder that is not there
// or to a layout file the user may not write.
bool layoutCanBeSaved(const std::string& path) {
    const console::Creatable answer = console::canCreate(path);
    std::string why(console::whyNot(answer));
    if (answer == console::Creatable::Yes)
        if (const int error = console::writeRefusal(path)) why = console::hostReason(error);
    if (why.empty()) return true;
    console::say(kInfo.name, console::aboutFile(path, "cannot save the layout: " + why));
    return false;
}

// The layout to mark on the screens and the records they take, read before the screens
// start, so that a layout that cannot be read, or a --where that names a column it lacks,
// is said on the command line: the status of that failure.
std::optional<int> readGivenLayout(const console::Arguments& arguments, SliceupOptions& options) {
    const std::string path = *arguments.value("layout");
    if (path == "-")
        return console::refuseArguments(kInfo, "the screens need a layout file, not '-'");
    const console::HeadlessRun run{kProgressPlace, false, true};
    const int status = console::runWithoutScreens(kInfo, {}, run, [&](console::Console& con) {
        options.givenLayout = readLayoutFrom(con, path);
        try {
            for (const std::string& where : arguments.values("where"))
                options.selection.where.push_back(fieldTest(options.givenLayout->layout, where));
        } catch (const SelectionRefused& refused) {
            throw std::runtime_error(console::aboutFile(path, refused.what()));
        }
        return std::string();
    });
    if (status != 0) return status;
    return std::nullopt;
}

int runScreens(const console::Arguments& arguments) {
    if (!arguments.operands().empty())
        return console::refuseArguments(kInfo,
                                        console::unexpectedArgument(arguments.operands().front()));
    if (arguments.has("numbered"))
        return console::refuseArguments(kInfo, "--numbered goes with --layout INPUT OUTPUT");
    if (arguments.has("where") && !arguments.has("layout"))
        return console::refuseArguments(kInfo,
                                        "--where needs --layout FILE, which names the columns");
    SliceupOptions options;
    if (const auto refusal = readOutputForm(arguments, options))
        return console::refuseArguments(kInfo, *refusal);
    // Workbooks are made from scripts, with a layout the screens saved.
    if (options.outputForm == OutputForm::Xlsx)
        return console::refuseArguments(
            kInfo,
            "--xlsx goes with --layout: mark the layout on the screens with --save-layout "
            "FILE, then convert with --layout FILE --xlsx INPUT OUTPUT");
    options.saveLayoutTo = arguments.value("save-layout").value_or("");
    if (options.saveLayoutTo == "-")
        return console::refuseArguments(kInfo, "--save-layout needs a file, not '-'");
    if (const auto status = readEncoding(arguments, options.encoding)) return *status;
    if (const auto status = readSkip(arguments, options.selection.skip)) return *status;
    if (!options.saveLayoutTo.empty() && !layoutCanBeSaved(options.saveLayoutTo)) return 1;
    if (arguments.has("layout"))
        if (const auto status = readGivenLayout(arguments, options)) return *status;
    if (const auto status = console::checkTerminal(kInfo)) return *status;
    // What the run wrote, and where a signal stopped a conversion, is said once the terminal
    // is restored, never on its screens; also when the signal then ends the process.
    std::vector<std::string> written;
    std::vector<std::string> stopped;
    options.onWritten = [&](const std::string& report) { written.push_back(report); };
    options.onStopped = [&](const std::string& report) { stopped.push_back(report); };
    const auto sayAll = [&] {
        if (!arguments.has("quiet"))
            for (const std::string& report : written)
                console::say(kInfo.name, report);
        for (const std::string& report : stopped)
            console::say(kInfo.name, report);
    };
    return console::runOnTerminal([&](console::Console& con) { runSliceup(con, options); }, sayAll);
}

}  // namespace

int sliceupCommand(int argc, const char* const* argv) {
    auto read = console::readCommandLine(argc, argv, kInfo);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const auto& arguments = std::get<console::Arguments>(read);
    if (arguments.has("guess-layout")) return guessWithoutScreens(arguments);
    // --layout with INPUT and OUTPUT converts without the screens; alone, it opens them.
    if (!arguments.has("layout") || arguments.operands().empty()) return runScreens(arguments);
    if (arguments.operands().size() != 2)
        return console::refuseArguments(
            kInfo, "--layout needs INPUT and OUTPUT (or neither, for the screens)");
    return convertWithoutScreens(arguments);
}

}  // namespace converter
