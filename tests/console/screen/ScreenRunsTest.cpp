// The screen's fast paths against the plain ones: texts put in runs, and the test of whether
// a text shows as written.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "console/screen/Screen.h"
#include "console/screen/ScreenGeometry.h"

// Texts are put in runs; the result must be what writing them one character at a time gives,
// for pieces of every length from 1 to 40 (short runs are copied otherwise than long ones).
TEST(Screen, RunsOfTextMatchCharacterByCharacterWriting) {
    std::string text;
    unsigned seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = seed >> 16;
        // Mostly ordinary and 8-bit characters, now and then a control character.
        text.push_back(pick % 37 == 0 ? "\x07\x0a\x0d\x1c\x1d\x01\x1f"[pick % 7]
                                      : static_cast<char>(32 + pick % 224));
    }
    console::Screen runs;
    console::Screen single;
    runs.setCursor({3, 17});
    single.setCursor({3, 17});
    runs.setForeground(10);
    single.setForeground(10);
    int bells = 0;
    for (std::size_t at = 0, length = 1; at < text.size(); at += length, length = length % 40 + 1) {
        const auto piece = std::string_view(text).substr(at, length);
        bells += runs.putText(piece);
        for (char ch : piece)
            bells -= single.putChar(static_cast<unsigned char>(ch)) ? 1 : 0;
    }
    EXPECT_EQ(bells, 0);
    for (int r = 1; r <= console::kRows; ++r)
        for (int c = 1; c <= console::kColumns; ++c)
            ASSERT_EQ(runs.cellAt(r, c), single.cellAt(r, c)) << r << "," << c;
    EXPECT_EQ(runs.cursor(), single.cursor());
}

// Whether a text holds a character that acts rather than shows is looked at in blocks; it
// must agree with looking at every character, for texts of every length up to a few hundred
// and with the character anywhere in them.
TEST(Screen, ATextShowsAsWrittenWithoutBellsLineEndsAndCursorMoves) {
    constexpr std::string_view kActing("\x07\x0a\x0c\x0d\x1c\x1d", 6);
    std::mt19937 random(32);
    for (int round = 0; round < 20000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 400)(random), ' ');
        for (char& ch : text)
            ch = static_cast<char>(32 + random() % 224);
        // Now and then one or two characters below 32, which only sometimes act.
        const unsigned lows = text.empty() ? 0 : random() % 3;
        for (unsigned i = 0; i < lows; ++i)
            text[random() % text.size()] = static_cast<char>(random() % 32);
        const bool plain = text.find_first_of(kActing) == std::string::npos;
        ASSERT_EQ(console::showsAsWritten(text), plain) << round << ": " << text.size();
    }
}
