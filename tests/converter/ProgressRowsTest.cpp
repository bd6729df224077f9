// The progress rows held back between showings against writing them for every record: every
// showing, key poll and the end must find the screen as writing every record leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/Console.h"
#include "converter/ProgressRows.h"
#include "tests/support/ShowingsBackend.h"

using testing_support::screenPicture;
using testing_support::ShowingsBackend;

namespace {

// Output lines of every length a record can give, now and then with a quote, a tab, a
// bell, a line end or a cursor move in them, and with some of `letters` (characters of an
// encoding, one column each) when it has any.
std::string randomLine(std::mt19937& random, const std::vector<std::string>& letters) {
    const auto length = std::uniform_int_distribution<std::size_t>(0, 339)(random);
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned pick = random() % 4000;
        if (!letters.empty() && pick >= 3600) {
            line += letters[pick % letters.size()];
        } else {
            line += pick < 6    ? "\x07\x0a\x0c\x0d\x1c\x1d"[pick]
                    : pick < 12 ? "\t\x1b\x01\"'\x1f"[pick - 6]
                                : static_cast<char>(32 + pick % 95);
        }
    }
    return line;
}

TEST(ProgressRows, EveryShowingReadsAsWritingEveryRecord) {
    struct Set {
        const char* name;
        std::vector<std::string> letters;  // some with a PC glyph, some without
    };
    const Set sets[] = {
        {"cp437", {}},
        {"utf-8", {"\xC3\x89", "\xC3\x97", "\xE2\x82\xAC", "\xE2\x95\x94", "\xF0\x9F\x98\x80"}},
        {"latin1", {"\xC9", "\xD7", "\xA0"}},
    };
    std::mt19937 random(2024);
    for (const Set& set : sets) {
        for (const int lookEvery : {1, 3, 32}) {
            SCOPED_TRACE(set.name);
            const console::Encoding encoding = console::Encoding::named(set.name);
            ShowingsBackend heldBackend(lookEvery);
            ShowingsBackend plainBackend(1);
            console::Console held(heldBackend);
            console::Console plain(plainBackend);
            for (console::Console* con : {&held, &plain}) {
                con->moveCursor(1, 15);
                con->writeItem("Here goes... SAVING RECORDS TO: B:OUT.PRN",
                               console::After::EndLine);
                con->setColours(10);
            }
            auto rows = std::make_optional<converter::ProgressRows>(held, encoding);
            for (std::int64_t record = 1; record <= 3000; ++record) {
                heldBackend.tick();
                const std::string line = randomLine(random, set.letters);
                held.moveCursor(3, 20);
                plain.moveCursor(3, 20);
                // Now and then the line is said to hold no byte below 32, when it holds none.
                const bool plainLine = std::none_of(line.begin(), line.end(), [](char ch) {
                    return static_cast<unsigned char>(ch) < 32;
                });
                rows->show(record, line, plainLine && random() % 2 == 0);
                converter::writeProgressRows(plain, record, encoding.glyphs(line));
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
            EXPECT_TRUE(screenPicture(held.screen()) == screenPicture(plain.screen())) << lookEvery;
            EXPECT_EQ(heldBackend.beeps(), plainBackend.beeps());

            // Each showing is one that writing every record also shows, in the same order.
            EXPECT_TRUE(heldBackend.showingsAmong(plainBackend.showings)) << lookEvery;
            EXPECT_GT(heldBackend.showings.size(), 3000u / lookEvery / 2);
        }
    }
}

}  // namespace
