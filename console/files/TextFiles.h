// Sequential text files by file number: DOS and Unix text lines in, items and lines out, one
// Ctrl-Z byte at the end of every output file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "console/files/TextFile.h"
#include "console/screen/ScreenGeometry.h"

namespace console {

class DriveSet;
struct FileIdentity;

// File numbers run from 1 to kMaxFileNumber. A number outside that range, or one that is not
// open, is a bad file number (52); reading from or testing the end of an output file, or
// writing to an input file, is a bad file mode (54). Opening a number that is already open
// raises 55 (File already open) and leaves that file as it was; so does opening a host file
// for output while it is open under another number, or opening for input a host file that
// is open for output, so that no output can empty a file that is being read.
class TextFiles {
  public:
    static constexpr int kMaxFileNumber = 15;

    // Every file waits on the host with `wait` (see TextFile).
    explicit TextFiles(const DriveSet& drives, HostWait& wait = HostWait::plain());
    ~TextFiles();
    TextFiles(const TextFiles&) = delete;
    TextFiles& operator=(const TextFiles&) = delete;

    void openInput(int number, std::string_view name);
    void openOutput(int number, std::string_view name,
                    TextFile::Ending ending = TextFile::Ending::CtrlZ);
    // Host files, for runs given their files on the command line (a name a user types is
    // always a drive name): a host path, or "-" for standard input or output. The same
    // checks hold as for drive names. A regular output file is written beside its target
    // and takes its place only at close(number) (TextFile::openReplacing); standard output,
    // a device or a pipe is written as it goes.
    void openHostInput(int number, const std::string& path);
    void openHostOutput(int number, const std::string& path,
                        TextFile::Ending ending = TextFile::Ending::CtrlZ);
    // For a writer that hands a file its finished bytes by path (a workbook): the new file
    // beside the target of a replacing output, which close(number) then puts in place;
    // empty when output `number` is written as it goes. Raises 52 or 54 as a write would.
    const std::string& newFileOf(int number) { return output(number).newFile(); }
    // Closes one file; a failure is raised.
    void close(int number);
    bool atEnd(int number) { return input(number).atEnd(); }
    std::string readLine(int number);
    void readLine(int number, std::string& line);  // the same, reusing the caller's text
    // The same line where it stands in the file's buffer, or in `room`: good until the next
    // read of the file (TextFile::takeLine).
    std::string_view takeLine(int number, std::string& room) {
        return input(number).takeLine(room);
    }
    // Whether the line taken last is known to hold no byte below 32.
    bool takenLinePlain(int number) { return input(number).takenLinePlain(); }
    int readChar(int number) { return input(number).readChar(); }  // 0..255; 62 at the end
    void unreadChar(int number) { input(number).unreadChar(); }
    // For readers that walk the bytes themselves: the buffered bytes, Ctrl-Z bytes and all,
    // taken at once; empty at the physical end (TextFile::takeBuffered). A reader that meets a
    // Ctrl-Z gives the bytes from it on back with untake().
    std::string_view takeBuffered(int number) { return input(number).takeBuffered(); }
    void untake(int number, std::size_t count) { input(number).untake(count); }
    // The character set of input `number`, before it is read (TextFile::setCharacters).
    void setCharacters(int number, const Encoding& encoding) {
        input(number).setCharacters(encoding);
    }
    // Whether the first 64 KiB of input `number` hold UTF-8 letters, once they are read.
    bool holdsUtf8Letters(int number) { return input(number).holdsUtf8Letters(); }
    // For the same readers: whether a line feed alone ends a line (a Unix text file).
    bool lineFeedEndsLine(int number) { return input(number).lineFeedEndsLine(); }
    void writeItem(int number, std::string_view text, After after);
    // A line of output `number` put together in place: room for at most `most` bytes, then
    // the line up to `end` written with its line end, where it then stands returned
    // (TextFile::lineRoom, endLineAt).
    char* lineRoom(int number, std::size_t most) { return output(number).lineRoom(most); }
    std::string_view endLineAt(int number, char* end) { return output(number).endLineAt(end); }
    void endLine(int number);
    void tabTo(int number, int column);
    // Closes every file, each output file after its Ctrl-Z byte. Every file is closed even
    // when one fails; the first failure is raised afterwards. A replacing host file is
    // only closed on its own: here it is dropped, and its target stays as it was.
    void closeAll();
    // Drops every file, writing nothing more (after a failure that ends a run).
    void discardAll();
    // Output file `number` will not be complete (a signal stopped the run that writes it):
    // closed, it keeps every line written but gets no Ctrl-Z, so that it does not look
    // whole. Raises 52 or 54 as a write would.
    void leaveUnfinished(int number) { output(number).setEnding(TextFile::Ending::Plain); }
    bool isOpen(int number) const { return valid(number) && open_[number] != nullptr; }
    // Whether the host file is open under any number, whatever name or link reached it.
    bool holds(const FileIdentity& identity) const { return openElsewhere(identity, false); }

  private:
    static bool valid(int number) { return number >= 1 && number <= kMaxFileNumber; }
    TextFile& input(int number) {
        TextFile* f = valid(number) ? open_[number].get() : nullptr;
        if (f == nullptr || f->mode() != TextFile::Mode::Input) badInput(number);
        return *f;
    }
    TextFile& output(int number) {
        TextFile* f = valid(number) ? open_[number].get() : nullptr;
        if (f == nullptr || f->mode() != TextFile::Mode::Output) badOutput(number);
        return *f;
    }
    [[noreturn]] void badInput(int number) const;
    [[noreturn]] void badOutput(int number) const;
    void checkFree(int number, std::string_view name) const;
    void addOutput(int number, std::unique_ptr<TextFile> opened, std::string_view name);
    bool openElsewhere(const FileIdentity& identity, bool outputOnly) const;

    const DriveSet& drives_;
    HostWait& wait_;
    std::array<std::unique_ptr<TextFile>, kMaxFileNumber + 1> open_;
};

}  // namespace console
