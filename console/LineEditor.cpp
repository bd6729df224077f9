// Editing one entry line in place: overtype or insert, the cursor keys within the entry,
// deleting and erasing, a beep for keys without a meaning here, Ctrl+C ends the run.
#include "console/LineEditor.h"

#include <algorithm>

#include "console/Console.h"

namespace console {

namespace {
// The longest entry: the most a line of text may hold (255 characters).
constexpr int kLongestEntry = 255;

// Shows the cursor at the editing position while the entry is open, also on the graphics
// screen, and puts its visibility back however the entry ends.
class CursorShownWhileEditing {
  public:
    explicit CursorShownWhileEditing(Screen& screen)
        : screen_(screen), shownBefore_(screen.cursorShown()) {
        screen_.setCursorShown(true);
    }
    ~CursorShownWhileEditing() { screen_.setCursorShown(shownBefore_); }
    CursorShownWhileEditing(const CursorShownWhileEditing&) = delete;
    CursorShownWhileEditing& operator=(const CursorShownWhileEditing&) = delete;

  private:
    Screen& screen_;
    bool shownBefore_;
};
}  // namespace

LineEditor::LineEditor(Console& console)
    : console_(console), screen_(console.screen()), start_(console.screen().cursor()) {
    // The entry wraps onto the rows below and scrolls the screen when it reaches past row
    // 24; on the fixed row 25 there is nothing below, so the entry must stay on that row.
    limit_ = start_.row == kRows ? kColumns - start_.column : kLongestEntry;
}

std::string LineEditor::edit() {
    const CursorShownWhileEditing cursorShown(screen_);
    show();
    for (;;) {
        const std::string raw = console_.pollKey();
        if (raw.empty()) {
            console_.waitForKey();
            continue;
        }
        if (apply(keyEventFrom(raw))) break;
        show();
    }
    screen_.setCursor(positionOf(static_cast<int>(text_.size())));
    console_.endLine();
    return text_;
}

bool LineEditor::apply(const KeyEvent& key) {
    if (key.extended()) {
        applyExtended(key.code);
        return false;
    }
    return applyCharacter(key.code);
}

bool LineEditor::applyCharacter(int code) {
    switch (code) {
        case key::CtrlC:
            console_.breakRun();
        case key::Enter:
            return true;
        case key::Backspace:
            if (cursor_ > 0) text_.erase(--cursor_, 1);
            return false;
        case key::Esc:
            text_.clear();
            cursor_ = 0;
            return false;
        default:
            break;
    }
    if (code >= 32 && code != 127) {
        type(static_cast<char>(code));
    } else {
        console_.beep();
    }
    return false;
}

void LineEditor::applyExtended(int code) {
    const int length = static_cast<int>(text_.size());
    switch (code) {
        case key::Left:
            cursor_ = std::max(cursor_ - 1, 0);
            break;
        case key::Right:
            cursor_ = std::min(cursor_ + 1, length);
            break;
        case key::Home:
            cursor_ = 0;
            break;
        case key::End:
            cursor_ = length;
            break;
        case key::CtrlEnd:
            text_.erase(cursor_);
            break;
        case key::Ins:
            insert_ = !insert_;
            break;
        case key::Del:
            if (cursor_ < length) text_.erase(cursor_, 1);
            break;
        default:
            console_.beep();
            break;
    }
}

void LineEditor::type(char ch) {
    const bool overtype = !insert_ && cursor_ < static_cast<int>(text_.size());
    if (!overtype && static_cast<int>(text_.size()) >= limit_) {
        console_.beep();
        return;
    }
    if (overtype) {
        text_[cursor_] = ch;
    } else {
        text_.insert(text_.begin() + cursor_, ch);
    }
    ++cursor_;
}

// Repaints the entry from its start, blanks the cells of characters it no longer has and
// puts the cursor where the editing happens.
void LineEditor::show() {
    const int length = static_cast<int>(text_.size());
    makeRoom(length);
    for (int i = 0; i < std::max(length, shown_); ++i) {
        screen_.setCursor(positionOf(i));
        screen_.putChar(i < length ? static_cast<unsigned char>(text_[i]) : ' ');
    }
    shown_ = length;
    screen_.setCursor(positionOf(cursor_));
}

// Scrolls rows 1..24 until the cell after the entry's last character is on them, so that
// painting never wraps past row 24 and the cursor always has a cell to stand on.
void LineEditor::makeRoom(int length) {
    while (start_.row > 1 && start_.row <= kScrollRows && positionOf(length).row > kScrollRows) {
        screen_.scrollUp();
        --start_.row;
    }
}

ScreenPos LineEditor::positionOf(int index) const {
    const int offset = start_.column - 1 + index;
    return {start_.row + offset / kColumns, offset % kColumns + 1};
}

}  // namespace console
