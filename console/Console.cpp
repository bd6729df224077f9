// The console core: screen writing with items, zones and tabs, the directory listing, keys
// with the lock state, line entry, the graphics screen, the date, the error model and the end
// of the run. Line entry and drawing are classes of their own that these members call.
#include "console/Console.h"

#include <filesystem>
#include <utility>

#include "console/FailureReport.h"
#include "console/HeldWriting.h"
#include "console/LineEntry.h"
#include "console/files/DirectoryListing.h"
#include "console/files/DriveSet.h"
#include "console/files/FileSink.h"
#include "console/screen/AsciiCase.h"
#include "console/values/NumberText.h"

namespace console {

namespace {
constexpr int kEntryWidth = 12;  // a directory listing's entry, "NAME    .EXT"

ByteSink& printerSinkFor(ConsoleSetup& setup, std::unique_ptr<ByteSink>& own, HostWait& wait,
                         FileSink*& file) {
    if (setup.printerSink) return *setup.printerSink;
    // Named as a user would name it: "lpt1.out" in the start directory ".", not "./lpt1.out".
    const std::filesystem::path path =
        setup.printerFile.empty()
            ? (std::filesystem::path(setup.startDirectory) / kPrinterFile).lexically_normal()
            : std::filesystem::path(setup.printerFile);
    auto sink = std::make_unique<FileSink>(
        path, wait,
        setup.printerTakenBack ? FileSink::Keeping::OnlyIfKept : FileSink::Keeping::AsPrinted);
    file = sink.get();
    own = std::move(sink);
    return *own;
}
}  // namespace

Console::Console(Backend& backend, ConsoleSetup setup)
    : backend_(backend),
      attention_(backend.attentionFlags()),
      wait_(backend, screen_, setup.waitLimits),
      drives_(std::make_unique<const DriveSet>(setup.startDirectory)),
      files_(*drives_, wait_),
      printer_(printerSinkFor(setup, ownSink_, wait_, printerFile_)),
      date_(std::move(setup.date)) {
    // Pages printed reach the printer file before the run waits for its input, however
    // long that takes; a wait of the printer's own is inside the printer, which is busy.
    wait_.setBeforeWaiting([this](HostWait::Transfer transfer) {
        writeHeld();
        if (transfer == HostWait::Transfer::Reading) printer_.passOnPrinted();
    });
    if (printerFile_)
        printerFile_->refuseFilesInUse(
            [this](const FileIdentity& identity) { return files_.holds(identity); });
}

void Console::openPrinter() {
    if (printerFile_) printerFile_->open();
}

void Console::keepPrinted() {
    if (printerFile_) printerFile_->keep();
}

Console::~Console() = default;

void Console::clearScreen() {
    screen_.clear();
    screenChanged();
}

void Console::moveCursor(std::optional<int> row, std::optional<int> column) {
    ScreenPos pos = screen_.cursor();
    if (row) pos.row = std::clamp(*row, 1, kRows);
    if (column) pos.column = std::clamp(*column, 1, kColumns);
    screen_.setCursor(pos);
}

void Console::setColours(std::optional<int> foreground, std::optional<int> background,
                         std::optional<int> border) {
    if (foreground) screen_.setForeground(*foreground);
    if (background) screen_.setBackground(*background);
    if (border) screen_.setBorder(*border);
}

void Console::writeScreenChars(std::string_view text) {
    for (int bells = screen_.putText(text); bells > 0; --bells)
        beep();
}

void Console::writeItem(std::string_view text, After after) {
    const int left = kColumns - screen_.cursor().column + 1;
    if (screen_.cursor().column != 1 && static_cast<int>(text.size()) > left) screen_.newLine();
    writeScreenChars(text);
    if (after == After::Zone) {
        const int column = screen_.cursor().column;
        const int nextZone = ((column - 1) / kZoneWidth + 1) * kZoneWidth + 1;
        if (nextZone > kColumns - kZoneWidth + 1) {
            screen_.newLine();
        } else {
            writeScreenChars(std::string(nextZone - column, ' '));
        }
    } else if (after == After::EndLine) {
        screen_.newLine();
        screenChanged();
    }
}

void Console::writeNumber(const Number& value, After after) {
    if (value.kind != Number::Kind::Integer) {
        writeItem(numberText(value) + ' ', after);
        return;
    }
    // Counters are written once per record: their text is made in place.
    char text[kNumberItemRoom];
    const char* end = putNumberItem(text, value.integer);
    writeItem(std::string_view(text, static_cast<std::size_t>(end - text)), after);
}

void Console::tabTo(int column) {
    column = std::clamp(column, 1, kColumns);
    if (screen_.cursor().column > column) screen_.newLine();
    writeScreenChars(std::string(column - screen_.cursor().column, ' '));
}

void Console::endLine() {
    screen_.newLine();
    screenChanged();
}

// After an entry one blank follows while another blank and entry fit on the line, else the
// line ends; the listing ends at column 1 of a fresh line.
void Console::listFiles(std::string_view pattern) {
    for (const auto& entry : listEntries(*drives_, pattern)) {
        writeItem(entry);
        if (kColumns - cursorColumn() + 1 >= kEntryWidth + 1) {
            writeItem(" ");
        } else {
            endLine();
        }
    }
    if (cursorColumn() != 1) endLine();
}

void Console::beep() {
    backend_.beep();
}

void Console::passChangeOn() {
    writeHeld();
    backend_.screenChanged(screen_);
    endIfSignalled();
}

void Console::endIfSignalled() {
    if (wait_.ending()) return;
    if (const auto status = wait_.signalEnd()) throw EndRequested{*status};
}

// In a pass of its own: nothing reaches the backend halfway through, and the cursor and
// colours that the held writing sets are put back.
void Console::writeHeld() {
    if (!held_) return;
    struct Restore {
        Console& con;
        HeldWriting* held;
        ScreenPos cursor;
        int foreground;
        int background;
        ~Restore() {
            con.screen_.setCursor(cursor);
            con.screen_.setForeground(foreground);
            con.screen_.setBackground(background);
            con.writingHeld_ = false;
            con.held_ = held;
        }
    } restore{*this, std::exchange(held_, nullptr), screen_.cursor(), screen_.foreground(),
              screen_.background()};
    writingHeld_ = true;
    restore.held->write(*this);
}

// While Caps Lock is in force the case of letter keys is swapped: a plain letter key
// arrives as a capital and a shifted one as lower case.
std::string Console::pollBackend() {
    passChangeOn();
    std::string key = backend_.pollKey();
    if (capsLock_ && key.size() == 1) {
        const char upper = asciiUpper(key[0]);
        key[0] = upper != key[0] ? upper : asciiLower(key[0]);
    }
    return key;
}

void Console::waitForKey() {
    writeHeld();
    backend_.waitForKey(screen_);
    endIfSignalled();
}

void Console::setLockKeys(bool capsOn) {
    capsLock_ = capsOn;
}

int Console::readNumberEntry(std::string_view prompt) {
    return LineEntry(*this).readNumber(prompt);
}

std::string Console::readTextEntry(std::string_view prompt) {
    return LineEntry(*this).readText(prompt);
}

// A display without the graphics mode keeps the text screen as it is; the point and path
// operations then fail, as they do on a text screen.
void Console::setGraphicsScreen() {
    graphicsAvailable_ = backend_.enterGraphics();
    graphics_ = graphicsAvailable_;
    if (!graphics_) return;
    screen_.setCursorShown(false);
    clearScreen();
}

void Console::plotPoint(int x, int y) {
    if (!graphics_) raiseError(err::IllegalFunctionCall, Operation::Draw, "setting a point");
    pen_.plotPoint(x, y);
    screenChanged();
}

void Console::drawPath(std::string_view commands) {
    if (!graphics_) raiseError(err::IllegalFunctionCall, Operation::Draw, "drawing a path");
    pen_.drawPath(commands);
    screenChanged();
}

std::string Console::today() const {
    return dateText(date_());
}

void Console::raiseError(ErrorCode code, Operation operation, std::string where) {
    throw ConsoleError(code, operation, {}, std::move(where));
}

void Console::endRun() {
    endRunWith(0);
}

void Console::breakRun() {
    endRunWith(kBreakStatus);
}

void Console::endRunWith(int status) {
    writeHeld();
    wait_.setEnding();
    screen_.newLine();
    files_.closeAll();
    printer_.flush();
    throw EndOfRun{status};
}

void Console::failRun(const ConsoleError& error) {
    wait_.setEnding();
    writeHeld();
    screen_.newLine();
    writeItem(screenReport(error), After::EndLine);
    screen_.newLine();  // and the line end with which every run ends
    report_ = plainReport(error);
    // The run is ending with a report already; a second failure adds nothing to it, but
    // the printer still gets its pages when only a file fails to close.
    try {
        files_.closeAll();
    } catch (const ConsoleError&) {
    }
    try {
        printer_.flush();
    } catch (const ConsoleError&) {
    }
    throw EndOfRun{1};
}

// A run that a signal ended keeps the status of a process the signal ended (128 + its
// number), also when the files failed at the end.
int Console::run(const std::function<void()>& body) {
    int status = 0;
    try {
        try {
            try {
                body();
            } catch (const EndRequested& request) {
                endRunWith(request.status);
            }
            endRun();
        } catch (const ConsoleError& error) {
            failRun(error);
        }
    } catch (const EndOfRun& end) {
        status = end.status;
    }
    if (const auto signalled = wait_.signalEnd()) status = *signalled;
    writeHeld();
    backend_.finish(screen_, graphics_, report_);
    return status;
}

}  // namespace console
