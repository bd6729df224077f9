// The console layer as the programs see it: screen, keyboard, numbers, errors, files and
// drives, line entry, graphics, printer and date. One object per run; the backend behind it
// is the real terminal or, in tests, memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/Backend.h"
#include "console/Clock.h"
#include "console/GraphicsPen.h"
#include "console/WaitWithScreen.h"
#include "console/files/TextFiles.h"
#include "console/printer/ByteSink.h"
#include "console/printer/Printer.h"
#include "console/screen/Screen.h"
#include "console/screen/ScreenGeometry.h"
#include "console/values/ConsoleError.h"
#include "console/values/NumberText.h"

namespace console {

struct ConsoleSetup {
    std::string startDirectory = ".";  // the host folder that holds the drives
    DateSource date = localDate;
    ByteSink* printerSink = nullptr;  // default: appends to the printer file below
    // The printer file: a host path, or "-" for standard output; empty: kPrinterFile in
    // the start directory.
    std::string printerFile;
    // A run that does not go through (keepPrinted() not called) leaves the printer file as
    // it found it; otherwise what is printed stays printed.
    bool printerTakenBack = false;
    WaitWithScreen::Limits waitLimits;
};

inline constexpr const char* kPrinterFile = "lpt1.out";
// The exit status of a run ended by the break key: that of a program that SIGINT stopped.
inline constexpr int kBreakStatus = 130;

using ErrorHandler = std::function<void(const ConsoleError&)>;

class FileSink;
class HeldWriting;

class Console {
  public:
    Console(Backend& backend, ConsoleSetup setup = {});
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Screen.
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    void clearScreen();
    void moveCursor(std::optional<int> row, std::optional<int> column = std::nullopt);
    // Both given, as in nearly every call: inline, since programs move once per record.
    void moveCursor(int row, int column) {
        screen_.setCursor({std::clamp(row, 1, kRows), std::clamp(column, 1, kColumns)});
    }
    void setColours(std::optional<int> foreground, std::optional<int> background = std::nullopt,
                    std::optional<int> border = std::nullopt);
    void writeItem(std::string_view text, After after = After::Stay);
    void writeNumber(const Number& value, After after = After::Stay);
    void writeNumber(std::int64_t value, After after = After::Stay) {
        writeNumber(Number::of(value), after);
    }
    void tabTo(int column);
    void endLine();
    int cursorColumn() const { return screen_.cursor().column; }
    int cursorRow() const { return screen_.cursor().row; }
    void beep();

    // Keyboard.
    // The next waiting key, or the empty text. Inline: programs poll once per record or cell,
    // and the backend is asked only when it has raised its flag.
    std::string pollKey() {
        if (attention_ && attention_->load(std::memory_order_relaxed) == 0) return {};
        return pollBackend();
    }
    void waitForKey();  // block (without busy waiting) until a key is waiting
    // From now on a key with this code, typed while the program waits on a file, a pipe or
    // the printer, ends the run as endRun() does: a program that polls for it (GRIDLOG's
    // Esc) hears it also when it is blocked. 0: no such key (the conversion of SLICEUP,
    // which reads no key, gives up on a stalled device instead).
    void setBreakKey(int code) { wait_.setBreakKey(code); }
    void setLockKeys(bool capsOn);
    bool capsLock() const { return capsLock_; }

    // Errors and the end of the run.
    void setErrorHandler(ErrorHandler handler) { handler_ = std::move(handler); }
    const ErrorHandler& errorHandler() const { return handler_; }
    // Raises `code` as if an operation doing `operation` had failed.
    [[noreturn]] void raiseError(ErrorCode code, Operation operation, std::string where = {});
    [[noreturn]] void endRun();
    // The break key (Ctrl+C in a line entry) ends the run as endRun() does, with the exit
    // status of a program stopped by an interrupt, so that scripts see it was stopped.
    [[noreturn]] void breakRun();
    // Ends the run for an error no handler took: the report of the failure, then endRun.
    [[noreturn]] void failRun(const ConsoleError& error);

    // Files and drives.
    TextFiles& files() { return files_; }
    const DriveSet& drives() const { return *drives_; }
    void openInput(int number, std::string_view name) { files_.openInput(number, name); }
    void openOutput(int number, std::string_view name,
                    TextFile::Ending ending = TextFile::Ending::CtrlZ) {
        files_.openOutput(number, name, ending);
    }
    bool atEnd(int number) { return files_.atEnd(number); }
    std::string readLine(int number) { return files_.readLine(number); }
    int readChar(int number) { return files_.readChar(number); }
    void unreadChar(int number) { files_.unreadChar(number); }
    void writeItem(int number, std::string_view text, After after = After::Stay) {
        files_.writeItem(number, text, after);
    }
    void endLine(int number) { files_.endLine(number); }
    void closeAll() { files_.closeAll(); }
    // Writes the directory listing of a pattern at the cursor, six entries to a line.
    void listFiles(std::string_view pattern);

    // Line entry with a "? " prompt.
    int readNumberEntry(std::string_view prompt);
    std::string readTextEntry(std::string_view prompt);

    // Graphics screen.
    void setGraphicsScreen();
    bool graphicsMode() const { return graphics_; }
    void plotPoint(int x, int y);
    void drawPath(std::string_view commands);

    // Printer and date. The printer file opens on the first byte printed, or at
    // openPrinter(); a file the run has open is never the printer file (55).
    Printer& printer() { return printer_; }
    void setPrinterWidthUnlimited() { printer_.setWidthUnlimited(); }
    void openPrinter();
    // The run went through: a printer file that is taken back otherwise keeps its pages.
    void keepPrinted();
    std::string today() const;

    // Runs a program body: returns the exit status once it ends by endRun(), by an error
    // no handler took (after the report), or by returning.
    int run(const std::function<void()>& body);

  private:
    friend class WritingHold;  // writing held back: HeldWriting.h

    void writeScreenChars(std::string_view text);
    void screenChanged() {
        if (writingHeld_) return;
        if (!attention_ || (attention_->load(std::memory_order_relaxed) & attention::kLook))
            passChangeOn();
    }
    void passChangeOn();
    // Has what a WritingHold holds written, if anything.
    void writeHeld();
    std::string pollBackend();
    // A signal has asked the run to end: it ends here, unless it is ending already.
    void endIfSignalled();
    [[noreturn]] void endRunWith(int status);

    Backend& backend_;
    const AttentionFlags* const attention_;
    Screen screen_;
    GraphicsPen pen_{screen_};
    WaitWithScreen wait_;
    std::unique_ptr<const DriveSet> drives_;
    TextFiles files_;
    std::unique_ptr<ByteSink> ownSink_;
    FileSink* printerFile_ = nullptr;  // ownSink_, unless the setup gave a sink
    Printer printer_;
    DateSource date_;
    ErrorHandler handler_;
    HeldWriting* held_ = nullptr;  // set by a WritingHold
    bool writingHeld_ = false;     // nothing is passed on to the backend halfway through
    bool capsLock_ = false;
    bool graphics_ = false;
    bool graphicsAvailable_ = false;
    std::string report_;  // plainReport of the failure that ended the run
};

}  // namespace console
