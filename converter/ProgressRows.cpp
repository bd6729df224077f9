// Writing the progress rows, and holding them back between showings.
#include "converter/ProgressRows.h"

#include <algorithm>

#include "console/values/NumberText.h"

namespace converter {

using console::After;

namespace {

constexpr int kLineRow = 5;

// The label and the record number as a number item (sign blank, digits, one blank). From
// kProgressPlace both always fit on its row, so writing them as one text puts the same
// characters in the same cells as writing them as two items.
std::string_view progressText(std::int64_t recordCount, char (&text)[64]) {
    constexpr std::string_view kLabel = "PROCESSING RECORD NUMBER: ";
    char* end = std::copy(kLabel.begin(), kLabel.end(), text);
    end = console::putNumberItem(end, recordCount);
    return {text, static_cast<std::size_t>(end - text)};
}

}  // namespace

void writeProgressRows(console::Console& con, std::int64_t recordCount, std::string_view line) {
    char text[64];
    con.writeItem(progressText(recordCount, text), After::EndLine);
    con.moveCursor(kLineRow, 1);
    con.writeItem(line, After::EndLine);
}

// A line the screen shows character for character lands in the cells after row 5, column 1
// in order, so a later line simply covers an earlier one. One with a bell, a line end or a
// cursor move in it, or too long to hold, is written as it comes, after what is held.
// The glyph of a character beyond ASCII is never one the screen takes as a control, so a
// line shows as written exactly when its bytes do.
void ProgressRows::show(std::int64_t recordCount, std::string_view line, std::size_t width,
                        bool plain) {
    const console::Screen& screen = con_.screen();
    if (width > kHeldWidth || line.size() > kHeldBytes ||
        !(plain || console::showsAsWritten(line)) ||
        (held_ && (screen.foreground() != foreground_ || screen.background() != background_))) {
        hold_.writeHeld();
        writeProgressRows(con_, recordCount, encoding_.screenText(line, glyphs_));
        return;
    }
    if (!held_) {
        foreground_ = screen.foreground();
        background_ = screen.background();
        held_ = true;
    }
    if (encoding_.columnsAreBytes()) {
        std::copy(line.begin(), line.end(), rows_.begin());
    } else {
        wait(line, width);
    }
    heldLength_ = std::max(heldLength_, width);
    recordCount_ = recordCount;
    // Where the line and its line end leave the cursor: the row after the line's last.
    con_.moveCursor(kLineRow + 1 + static_cast<int>(width) / console::kColumns, 1);
    hold_.heldChanged();
}

void ProgressRows::wait(std::string_view line, std::size_t width) {
    while (waitingCount_ > 0 && waiting_[waitingCount_ - 1].width <= width)
        --waitingCount_;
    if (waitingCount_ == kWaiting) {
        glyphsOf(waiting_.front());
        std::rotate(waiting_.begin(), waiting_.begin() + 1, waiting_.end());
        --waitingCount_;
    }
    Waiting& last = waiting_[waitingCount_++];
    std::copy(line.begin(), line.end(), last.bytes.begin());
    last.size = line.size();
    last.width = width;
}

void ProgressRows::glyphsOf(const Waiting& line) {
    const std::string_view bytes(line.bytes.data(), line.size);
    const std::string_view glyphs = encoding_.screenText(bytes, glyphs_);
    std::copy(glyphs.begin(), glyphs.end(), rows_.begin());
}

void ProgressRows::glyphsOfWaiting() {
    for (std::size_t i = 0; i < waitingCount_; ++i)
        glyphsOf(waiting_[i]);
    waitingCount_ = 0;
}

// In the colours the rows were held in; the console puts the cursor and colours back.
void ProgressRows::write(console::Console& con) {
    if (!held_) return;
    glyphsOfWaiting();
    con.screen().setForeground(foreground_);
    con.screen().setBackground(background_);
    char text[64];
    con.moveCursor(kProgressPlace.row, kProgressPlace.column);
    con.writeItem(progressText(recordCount_, text));
    con.moveCursor(kLineRow, 1);
    const std::string_view rows(rows_.data(), heldLength_);
    con.writeItem(encoding_.columnsAreBytes() ? encoding_.screenText(rows, glyphs_) : rows);
    held_ = false;
    heldLength_ = 0;
}

}  // namespace converter
