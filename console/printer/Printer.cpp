// The printer's column count, line ends, zones, tabs and line width, and the gathering of
// its bytes into large pieces for the sink.
#include "console/printer/Printer.h"

#include <algorithm>

#include "console/values/ConsoleError.h"

namespace console {

namespace {
constexpr int kWidestTab = 255;
}  // namespace

Printer::~Printer() {
    try {
        flush();
    } catch (const ConsoleError&) {
        // The run is over; a printer that fails now has nobody left to tell.
    }
}

void Printer::writeItem(std::string_view text, After after) {
    printRoom();
    putText(text);
    if (after == After::Zone) zoneAdvance();
    if (after == After::EndLine) putLineEnd();
    passOnWhenFull();
}

char* Printer::lineRoom(std::size_t length) {
    printRoom();
    roomLength_ = length;
    if (width_ != 0) {
        room_.assign(length, ' ');
        return room_.data();
    }
    // Passed on before it is handed out, so that the room stays where it is while it is
    // written; the bytes are counted when the count is needed, as written items are.
    passOnWhenFull();
    pending_.append(length, ' ');
    return pending_.data() + pending_.size() - length;
}

void Printer::keepRoom(std::size_t length) {
    if (length >= roomLength_) return;
    if (width_ != 0) {
        room_.resize(length);
    } else {
        pending_.resize(pending_.size() - (roomLength_ - length));
    }
    roomLength_ = length;
}

void Printer::endLine() {
    printRoom();
    putLineEnd();
    passOnWhenFull();
}

void Printer::putText(std::string_view text) {
    if (width_ == 0) {
        // With no line width nothing can end a line early: the text goes on whole, and the
        // count is brought up to date only when it is asked for.
        pending_.append(text);
    } else {
        for (char byte : text)
            putByte(byte);
    }
}

// A room handed out under a line width has been written by now; its bytes meet the width
// as an item's do.
void Printer::printRoom() {
    if (room_.empty()) return;
    putText(room_);
    room_.clear();
    passOnWhenFull();
}

// A column beyond 255 wraps round; one the line has passed is reached on the next line.
// With a line width the column wraps at that width too, since no line can reach beyond it.
void Printer::tabTo(int column) {
    printRoom();
    if (column < 1) column = 1;
    if (column > kWidestTab) column = (column - 1) % kWidestTab + 1;
    if (width_ > 0 && column > width_) column = (column - 1) % width_ + 1;
    if (count() > column - 1) putLineEnd();
    const int blanks = column - 1 - count_;
    if (blanks > 0 && (width_ == 0 || count_ + blanks < width_)) {
        // No line end can come among them: the blanks go on at once.
        pending_.append(static_cast<std::size_t>(blanks), ' ');
        count_ += blanks;
        counted_ = pending_.size();
    }
    while (count_ < column - 1)
        putByte(' ');
    passOnWhenFull();
}

void Printer::setWidthUnlimited() {
    printRoom();
    width_ = 0;
}

void Printer::flush() {
    printRoom();
    count();
    counted_ = 0;
    sink_.finish(pending_);
    preparePiece();
}

// Only what stands after the last carriage return counts, so the new bytes are looked at
// from the end back to it: a whole line ended by CR LF costs nothing.
int Printer::count() const {
    if (counted_ < pending_.size()) {
        std::string_view fresh(pending_.data() + counted_, pending_.size() - counted_);
        if (const auto cr = fresh.rfind('\r'); cr != std::string_view::npos) {
            count_ = 0;
            fresh.remove_prefix(cr + 1);
        }
        count_ += static_cast<int>(std::count_if(fresh.begin(), fresh.end(), [](char byte) {
            return static_cast<unsigned char>(byte) >= 32;
        }));
        counted_ = pending_.size();
    }
    return count_;
}

// Only printing characters take a column; a carriage return starts the count again. At the
// width the printer ends the line by itself, right after the last character that fits.
void Printer::putByte(char byte) {
    count();
    pending_.push_back(byte);
    counted_ = pending_.size();
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\r') {
        count_ = 0;
    } else if (code >= 32 && ++count_ == width_) {
        putLineEnd();
    }
}

void Printer::putLineEnd() {
    pending_ += "\r\n";
    count_ = 0;
    counted_ = pending_.size();
}

// Blanks up to the next multiple of 14 of the count: 14 of them at the start of a line.
// Within a line width, as on the screen, a zone that would leave fewer than 14 columns
// is not used: the line ends instead.
void Printer::zoneAdvance() {
    const int blanks = kZoneWidth - count() % kZoneWidth;
    if (width_ > 0 && count_ + blanks > width_ - kZoneWidth) {
        putLineEnd();
        return;
    }
    for (int i = 0; i < blanks; ++i)
        putByte(' ');
}

void Printer::passOnWhenFull() {
    if (pending_.size() >= passOnThis_) passOn();
}

// The bytes leave the buffer whether or not the sink takes them: when it fails they are lost
// with the device, and a later flush does not send them a second time.
void Printer::passOn() {
    if (pending_.empty()) return;
    count();
    counted_ = 0;
    sink_.take(pending_);
    preparePiece();
}

void Printer::preparePiece() {
    if (pending_.capacity() < pieceCapacity())
        pending_.reserve(std::min(pieceCapacity(), kFirstPiece + kTextRoom));
    passOnThis_ = std::min(passOnAt_, pending_.capacity() - kTextRoom);
}

}  // namespace console
