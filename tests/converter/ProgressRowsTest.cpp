// The progress rows held back between showings against writing them for every record: every
// showing, key poll and the end must find the screen as writing every record leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/memory/MemoryBackend.h"
#include "converter/ProgressRows.h"

namespace {

// Characters, colours and the cursor of a screen.
std::string picture(const console::Screen& screen) {
    std::string bytes;
    for (int r = 1; r <= console::kRows; ++r)
        for (int c = 1; c <= console::kColumns; ++c) {
            const console::Cell cell = screen.cellAt(r, c);
            bytes += static_cast<char>(cell.ch);
            bytes += static_cast<char>(cell.foreground | cell.background << 4);
        }
    bytes += static_cast<char>(screen.cursor().row);
    bytes += static_cast<char>(screen.cursor().column);
    return bytes;
}

// Keeps every screen it is handed; passes changes and polls on only every few calls, as the
// terminal does.
struct ShowingsBackend : console::MemoryBackend {
    explicit ShowingsBackend(int callsPerCheck) : callsPerCheck_(callsPerCheck) {}
    void screenChanged(const console::Screen& screen) override {
        showings.push_back(picture(screen));
    }
    int callsPerCheck() const override { return callsPerCheck_; }
    std::vector<std::string> showings;

  private:
    int callsPerCheck_;
};

// Output lines of every length a record can give, now and then with a quote, a tab, a
// bell, a line end or a cursor move in them.
std::string randomLine(std::mt19937& random) {
    const auto length = std::uniform_int_distribution<std::size_t>(0, 339)(random);
    std::string line(length, ' ');
    for (char& ch : line) {
        const unsigned pick = random() % 4000;
        ch = pick < 6    ? "\x07\x0a\x0c\x0d\x1c\x1d"[pick]
             : pick < 12 ? "\t\x1b\x01\"'\x1f"[pick - 6]
                         : static_cast<char>(32 + pick % 95);
    }
    return line;
}

TEST(ProgressRows, EveryShowingReadsAsWritingEveryRecord) {
    std::mt19937 random(2024);
    for (const int callsPerCheck : {1, 3, 32}) {
        ShowingsBackend heldBackend(callsPerCheck);
        ShowingsBackend plainBackend(1);
        console::Console held(heldBackend);
        console::Console plain(plainBackend);
        for (console::Console* con : {&held, &plain}) {
            con->moveCursor(1, 15);
            con->writeItem("Here goes... SAVING RECORDS TO: B:OUT.PRN", console::After::EndLine);
            con->setColours(10);
        }
        auto rows = std::make_optional<converter::ProgressRows>(held);
        for (std::int64_t record = 1; record <= 3000; ++record) {
            const std::string line = randomLine(random);
            held.moveCursor(3, 20);
            plain.moveCursor(3, 20);
            rows->show(record, line);
            converter::writeProgressRows(plain, record, line);
            if (random() % 50 == 0) {
                held.pollKey();  // a key poll sees the screen too
                plain.pollKey();
            }
        }
        // A failure on the way to the screen (the write of the next line): the rows written
        // so far stand, with the cursor where the failure left it.
        held.moveCursor(3, 20);
        plain.moveCursor(3, 20);
        rows.reset();
        EXPECT_EQ(picture(held.screen()), picture(plain.screen())) << callsPerCheck;
        EXPECT_EQ(heldBackend.beeps(), plainBackend.beeps());

        // Each showing is one that writing every record also shows, in the same order.
        auto next = plainBackend.showings.begin();
        for (const std::string& showing : heldBackend.showings) {
            next = std::find(next, plainBackend.showings.end(), showing);
            ASSERT_NE(next, plainBackend.showings.end()) << callsPerCheck;
        }
        EXPECT_GT(heldBackend.showings.size(), 3000u / callsPerCheck / 2);
    }
}

}  // namespace
