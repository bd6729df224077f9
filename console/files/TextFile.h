// One open text file: an input file with its read position and one byte of look-back, or an
// output file with its current column. Input comes in pieces of 256 KiB, which a regular
// file reads ahead of the program; output is gathered into pieces of 1 MiB, which a
// regular file writes behind it. A pipe, a FIFO or a device is opened without waiting for
// its partner and used without blocking: where it has nothing to give or no room, the host
// wait the file was opened with takes over. The byte-by-byte and write paths are inline;
// the descriptor, the threads and the new file of a replacing output are the file's host
// side (TextFileHost.h), which the programs never see.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/encodings/Encoding.h"
#include "console/files/HostWait.h"
#include "console/files/LineEnds.h"
#include "console/screen/CtrlZ.h"
#include "console/values/ErrorCode.h"
#include "console/values/Utf8.h"

namespace console {

struct FileIdentity;

class TextFile {
  public:
    enum class Mode { Input, Output };
    // How an output file ends: with the Ctrl-Z byte of DOS text files, or with its last
    // line end (files meant for today's tools).
    enum class Ending { CtrlZ, Plain };
    static constexpr std::size_t kBufferSize = 256 * 1024;  // an input piece
    static constexpr std::size_t kPieceSize = 1 << 20;
    // Lines put together in place are handed over in pieces that leave this much room: a
    // line's room is then always there without handing a piece over first.
    static constexpr std::size_t kLineRoom = 64 * 1024;
    static constexpr unsigned char kEndOfFile = kCtrlZ;
    static constexpr std::size_t kMaxLine = 255;
    // In a set of several bytes a character, a line of 255 characters takes at most this
    // many bytes; more are bytes that are no characters, and end the line all the same.
    static constexpr std::size_t kMaxLineBytes = 4 * kMaxLine;
    // A line that has dropped this many NUL bytes is no text: the device sends nothing but
    // NULs (a link to /dev/zero), and reading fails as a device error rather than for ever.
    static constexpr std::size_t kMaxDroppedNuls = 64 * 1024;
    // An output file at least this long is emptied behind the program (empty()).
    static constexpr std::int64_t kEmptiedBehind = 8 << 20;

    // `number` and `name` only name the file in the reports of its failures. A FIFO with no
    // writer yet opens at once, and its first read waits for one.
    static std::unique_ptr<TextFile> openInput(const std::string& path, int number,
                                               std::string_view name,
                                               HostWait& wait = HostWait::plain());
    // Opens (creating when missing) without emptying, so that the caller can look at the
    // identity first; empty() then truncates it. A FIFO with no reader yet is waited for
    // (a wait that gives up is a time-out, 24).
    static std::unique_ptr<TextFile> openOutput(const std::string& path, int number,
                                                std::string_view name,
                                                HostWait& wait = HostWait::plain());
    // A descriptor the caller already has (a copy of standard input or output), as it is:
    // output is written from where the descriptor stands, nothing is emptied.
    static std::unique_ptr<TextFile> adopt(int fd, Mode mode, int number, std::string_view name,
                                           HostWait& wait = HostWait::plain());
    // Output that takes the place of the host file `target` only once it is complete: the
    // bytes go to a new file beside it, which close() renames over the target after every
    // byte went out and was synced. Closed any other way (discard(), the destructor, or a
    // failure), the new file is removed and the target stays as it was. A target the user
    // may not write is refused (70). An existing target's permission bits are kept, and its
    // owner and group as far as the user may give them; a link is followed to the file it
    // names.
    static std::unique_ptr<TextFile> openReplacing(const std::string& target, int number,
                                                   std::string_view name,
                                                   HostWait& wait = HostWait::plain());
    // A file still open is closed as close() would, failures unreported.
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    Mode mode() const { return mode_; }
    void setEnding(Ending ending) { ending_ = ending; }
    bool replacing() const;
    // The new file a replacing output writes, beside its target; empty for any other.
    const std::string& newFile() const;
    // Which host file this is, whatever name or link reached it.
    const FileIdentity& identity() const;

    // True when the next byte is a Ctrl-Z or there is none.
    bool atEnd() {
        if (pos_ == end_ && !refill()) return true;
        return buffer_[pos_] == kEndOfFile;
    }
    // The next byte, 0..255; raises 62 at the end (a Ctrl-Z is the end).
    int readChar() {
        if (pos_ < end_ && buffer_[pos_] != kEndOfFile) {
            lookBack_ = true;
            return buffer_[pos_++];
        }
        return readCharSlow();
    }
    // Gives back the byte just taken by readChar. There is one byte of look-back: with no
    // byte just taken (a second call, or after a line or a failed read) it does nothing.
    void unreadChar() {
        if (lookBack_) --pos_;
        lookBack_ = false;
    }
    // Every buffered byte, Ctrl-Z bytes and all, taken at once (refilling when none is left);
    // empty at the physical end. The bytes stay valid until the next read of this file. A
    // reader that meets a Ctrl-Z among them gives back the bytes from it on with untake().
    std::string_view takeBuffered() {
        if (pos_ == end_ && !refill()) return {};
        const auto* start = buffer_ + pos_;
        const std::size_t count = end_ - pos_;
        pos_ = end_;
        lookBack_ = false;
        return {reinterpret_cast<const char*>(start), count};
    }
    // The last `count` bytes taken by takeBuffered() are the file's next bytes again.
    void untake(std::size_t count) { pos_ -= count; }
    // The next text line, into a text whose memory is reused; raises 62 at the end.
    void readLine(std::string& line);
    // The same line without a copy where it stands whole in the buffer, as nearly every
    // line does; any other is read into `room`. Good until the next read of this file
    // (atEnd() too may read).
    std::string_view takeLine(std::string& room) {
        lookBack_ = false;
        if (pos_ < end_ && buffer_[pos_] != kEndOfFile) {
            const auto* const start = reinterpret_cast<const char*>(buffer_ + pos_);
            if (const std::size_t length = takePlainLine(); length != std::string_view::npos)
                return {start, length};
        }
        return takeLineSlowly(room);
    }
    // Whether the line taken last is known to hold no byte below 32, as the look for its end
    // tells of nearly every line.
    bool takenLinePlain() const { return takenPlain_; }
    // The character set of an input file, set before it is read: its lines hold at most 255
    // of its characters, never cutting one, and the mark that may open a file in it (UTF-8's
    // byte-order mark) is dropped when it stands at the start. Code page 437 by default.
    void setCharacters(const Encoding& encoding);
    // Whether the file's first 64 KiB hold UTF-8 letters (console/values/Utf8.h), once they
    // have been read; false before.
    bool holdsUtf8Letters() const { return utf8Letters_.holdsLetters(); }
    // Whether a line feed alone ends a line: true for a Unix text file (LineEnds.h). Asked
    // by readers that walk the bytes themselves, when they meet a line feed.
    bool lineFeedEndsLine() { return lineEnds_.lineFeedEndsLine(); }

    void write(std::string_view text) {
        column_ += text.size();
        if (!failure_ && text.size() <= pending_.size() - used_) {
            std::memcpy(pending_.data() + used_, text.data(), text.size());
            used_ += text.size();
        } else {
            writeSlow(text);
        }
    }
    void endLine() {
        write("\r\n");
        column_ = 0;
    }
    // Room at the end of the output for a line of at most `most` bytes, to be put together
    // there in place and ended with endLineAt(): a line is then written without a copy.
    char* lineRoom(std::size_t most) {
        if (most + 2 > pending_.size() - used_) prepareRoom(most + 2);
        return pending_.data() + used_;
    }
    // Writes the line put together from lineRoom() up to `end`, and its line end, as
    // write() and endLine() would. Returns the line as it stands, good until the next
    // write of this file.
    std::string_view endLineAt(char* end) {
        char* const line = pending_.data() + used_;
        const auto length = static_cast<std::size_t>(end - line);
        if (failure_ || used_ + length + 2 > kPieceSize - kLineRoom) return endLineSlow(length);
        end[0] = '\r';
        end[1] = '\n';
        used_ += length + 2;
        column_ = 0;
        return {line, length};
    }
    // Blanks up to the next multiple of 14 characters from the start of the line.
    void advanceZone();
    // Blanks up to a column (counted from 1), after a line end when the line is past it.
    void tabTo(int column);
    // Characters written since the last line end.
    std::size_t column() const { return column_; }

    // Empties a regular output file before anything is written to it; one at least
    // kEmptiedBehind long is emptied on a thread of its own, which the first write, the close
    // and discard() wait for (a failure is then raised as the failure to open).
    void empty();
    // Closes the host file. An output file first gets its Ctrl-Z byte (unless its ending
    // is plain) and everything buffered, and is synced; a replacing file then takes its
    // target's place. Any failure is raised, with the descriptor closed anyway.
    void close();
    // Closes the descriptor writing nothing (an output file that is not to be used); a
    // replacing file is removed.
    void discard();

  private:
    struct Host;
    TextFile(std::unique_ptr<Host> host, Mode mode, int number, std::string_view name,
             HostWait& wait);
    bool refill();
    std::size_t takePlainLine();
    std::string_view takeLineSlowly(std::string& room);
    void readLineByTheRules(std::string& line);
    bool charactersFull(std::string& line);
    void dropMark();
    void raiseIfNotEmptied();
    int readCharSlow();
    void writeSlow(std::string_view text);
    void prepareRoom(std::size_t bytes);
    std::string_view endLineSlow(std::size_t length);
    void writeBlanks(std::size_t count);
    void flush();
    int finishOutput();
    [[noreturn]] void failWrite(int error);
    std::string where(const char* doing) const;

    std::unique_ptr<Host> host_;
    Mode mode_;
    int number_;
    std::string name_;
    // Input: the bytes of the current piece are buffer_[pos_..end_). buffer_[0] keeps the
    // byte before them, so that a byte taken just before a refill can still be given back.
    unsigned char* buffer_ = nullptr;
    std::size_t pos_ = 1;
    std::size_t end_ = 1;
    bool lookBack_ = false;
    bool takenPlain_ = false;
    bool physicalEnd_ = false;
    LineEndProbe lineEnds_;
    Utf8Probe utf8Letters_;
    Encoding characters_;
    bool multiByte_ = false;  // a character may take several bytes
    // The first piece has been looked at for the mark of the encoding.
    bool markLooked_ = false;
    // Output: the bytes not yet handed to the writer, pending_[0..used_), and after them
    // the room prepared for the next ones (prepareRoom).
    std::string pending_;
    std::size_t used_ = 0;
    std::string lastLine_;  // the line endLineAt() ended with a hand-over
    std::size_t column_ = 0;
    Ending ending_ = Ending::CtrlZ;
    // The code of a write failure already raised: nothing more goes out.
    std::optional<ErrorCode> failure_;
};

}  // namespace console
