// The printer "lpt1:": a byte sink with a count of the printing characters since the last
// carriage return, the zone and tab rules, and a line width of 80 until it is made unlimited.
#pragma once

#include <string>
#include <string_view>

#include "console/printer/ByteSink.h"
#include "console/screen/ScreenGeometry.h"

namespace console {

class Printer {
  public:
    explicit Printer(ByteSink& sink) : sink_(sink), passOnAt_(sink.bufferSize()) { preparePiece(); }
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Text may hold control bytes (below 32): they are passed on and take no column.
    void writeItem(std::string_view text, After after = After::Stay);
    // For a caller that puts its lines together in place: `length` blanks, printed as if
    // written by writeItem, handed back to be written over until the next call on the
    // printer. Without a line width they stand among the gathered bytes themselves, so that
    // a line is never copied; with one they are printed as an item at the next call.
    char* lineRoom(std::size_t length);
    // The room handed out last keeps only its first `length` bytes: the rest is not printed.
    // Called before any other call on the printer.
    void keepRoom(std::size_t length);
    void endLine();
    void tabTo(int column);
    void setWidthUnlimited();
    int column() {
        printRoom();
        return count() + 1;
    }
    // Passes every gathered byte on to the sink.
    void flush();
    // Hands what is gathered to the sink now, without waiting for the sink to write it:
    // for a program about to wait, between its calls on the printer.
    void passOnPrinted() {
        printRoom();
        passOn();
    }

    // A piece is passed on once it holds bufferSize() bytes, so it has room for one text
    // more than that without growing.
    static constexpr std::size_t kTextRoom = 64 * 1024;

  private:
    // The printing characters since the last carriage return.
    int count() const;
    void putText(std::string_view text);
    void printRoom();
    void putByte(char byte);
    void putLineEnd();
    void zoneAdvance();
    void passOnWhenFull();
    std::size_t pieceCapacity() const { return passOnAt_ + kTextRoom; }
    // The first pieces are made before the sink has memory to give back, in memory touched
    // for the first time, which the host charges for page by page: they are small.
    static constexpr std::size_t kFirstPiece = 128 * 1024;
    void passOn();
    // Gives the piece now gathered its room and the size at which it is passed on.
    void preparePiece();

    ByteSink& sink_;
    const std::size_t passOnAt_;  // the sink's buffer size, asked once
    std::size_t passOnThis_ = 0;  // the size at which the piece gathered now is passed on
    std::string pending_;         // bytes gathered for the sink
    // count_ holds for the bytes of pending_ before counted_; the rest are counted when
    // the count is needed.
    mutable int count_ = 0;
    mutable std::size_t counted_ = 0;
    int width_ = 80;              // 0 = unlimited
    std::string room_;            // a line room handed out while there is a width, not printed yet
    std::size_t roomLength_ = 0;  // of the room handed out last
};

}  // namespace console
