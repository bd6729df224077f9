// Golden screens: rows 1 to 25 of the in-memory screen against a multi-line text, the rows
// as the terminal shows them (each PC character as its Unicode glyph, in UTF-8) with their
// trailing blanks stripped; a failure names every row that differs and shows the whole
// screen, ready to be pasted as the new golden text.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/CodePage437.h"
#include "console/screen/Screen.h"
#include "console/screen/ScreenGeometry.h"

namespace testing_support {

// A row as the terminal shows it, trailing blanks stripped. Codes 0 and 255 show as blanks.
inline std::string shownRow(const console::Screen& screen, int row) {
    std::string text;
    for (int c = 1; c <= console::kColumns; ++c)
        console::appendUtf8(text, console::cp437ToUnicode(screen.cellAt(row, c).ch));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The rows of a text, from row 1: one a line, trailing blanks stripped; a line break at the
// very end ends the last row.
inline std::vector<std::string> textRows(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<std::string> rows;
    if (text.empty()) return rows;
    for (std::size_t at = 0;;) {
        const auto end = text.find('\n', at);
        std::string row(text.substr(at, end - at));
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
        if (end == std::string_view::npos) return rows;
        at = end + 1;
    }
}

// Succeeds when the screen shows these rows from row 1 on, and every row past them is empty.
inline testing::AssertionResult screenShowsRows(const console::Screen& screen,
                                                const std::vector<std::string>& expected) {
    if (expected.size() > static_cast<std::size_t>(console::kRows))
        return testing::AssertionFailure() << "the golden text has " << expected.size()
                                           << " rows; the screen has " << console::kRows;
    std::ostringstream differences;
    std::vector<std::string> shown;
    for (int r = 1; r <= console::kRows; ++r) {
        shown.push_back(shownRow(screen, r));
        const std::string& want =
            r <= static_cast<int>(expected.size()) ? expected[r - 1] : std::string();
        if (shown.back() != want)
            differences << "row " << r << ":\n  golden \"" << want << "\"\n  shown  \""
                        << shown.back() << "\"\n";
    }
    if (differences.str().empty()) return testing::AssertionSuccess();
    while (!shown.empty() && shown.back().empty())
        shown.pop_back();
    std::ostringstream picture;
    for (const auto& row : shown)
        picture << row << "\n";
    return testing::AssertionFailure() << "the screen differs from the golden text in\n"
                                       << differences.str() << "the screen shows:\nR\"(\n"
                                       << picture.str() << ")\"";
}

// The same for a golden text written as a raw literal: the line break right after its R"(
// starts it and is no row, so that row 1 is the literal's first line.
inline testing::AssertionResult screenShows(const console::Screen& screen,
                                            std::string_view golden) {
    if (golden.starts_with('\n')) golden.remove_prefix(1);
    return screenShowsRows(screen, textRows(golden));
}

}  // namespace testing_support
