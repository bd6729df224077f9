// The import format of a record, without screen or files: quotes, fields and numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "console/values/ConsoleError.h"
#include "console/values/NumericValue.h"
#include "converter/OutputLine.h"
#include "tests/converter/LayoutOf.h"

using namespace converter;
using testing_support::layoutOf;

namespace {

// The four-field layout over a 20-column template: text 1-8, numeric 9-14, omitted
// 15-17, numeric 18-20.
const FieldLayout kFruit = layoutOf({1, 9, 15, 18, 21}, "tnon");

}  // namespace

TEST(OutputLine, TheFourFruitRecordsByteForByte) {
    struct Case {
        std::string record;
        std::string plain;
        std::string numbered;
    };
    const std::vector<Case> cases = {
        {"APPLE     12.5XYZ  7", "\"APPLE   \"   12.5    7 ", "\"APPLE   \"   12.5    7   1"},
        {"PE\"AR     0.00ABC", "\"PE'AR   \" 0  0 ", "\"PE'AR   \" 0  0   2"},
        {"", "\"\" 0  0 ", "\"\" 0  0   3"},
        {"PLUM    -3    QQQ  5EXTRA", "\"PLUM    \" -3        5 ", "\"PLUM    \" -3        5   4"},
    };
    int quotes = 0;
    int zeros = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string& record = cases[i].record;
        quotes += countQuotes(record);
        const auto plain = buildOutputLine(record, kFruit, false, static_cast<int>(i) + 1);
        const auto numbered = buildOutputLine(record, kFruit, true, static_cast<int>(i) + 1);
        EXPECT_EQ(plain.line, cases[i].plain) << "record " << i + 1;
        EXPECT_EQ(numbered.line, cases[i].numbered) << "record " << i + 1;
        EXPECT_EQ(plain.zeroFillCount, numbered.zeroFillCount);
        zeros += plain.zeroFillCount;
    }
    EXPECT_EQ(quotes, 1);
    EXPECT_EQ(zeros, 4);
    // Record 3 as bytes.
    EXPECT_EQ(buildOutputLine("", kFruit, true, 3).line,
              std::string("\x22\x22\x20\x30\x20\x20\x30\x20\x20\x20\x33"));
}

TEST(OutputLine, FieldEdgeCases) {
    struct Case {
        const char* what;
        std::vector<int> starts;
        std::string types;
        std::string record;
        std::string line;
        int zeros;
    };
    const std::vector<Case> cases = {
        // Zero forms of a numeric field are all written as a lone 0.
        {"blanks", {1, 5}, "n", "    ", " 0 ", 1},
        {"zero", {1, 5}, "n", "0   ", " 0 ", 1},
        {"zero point zero zero", {1, 5}, "n", "0.00", " 0 ", 1},
        {"minus zero", {1, 5}, "n", "-0  ", " 0 ", 1},
        {"no number", {1, 5}, "n", "N/A ", " 0 ", 1},
        {"record ends before the field", {1, 3, 7}, "tn", "AB", "\"AB\" 0 ", 1},
        // A number keeps its own characters.
        {"comma stops the value at 1", {1, 6}, "n", "1,234", " 1,234 ", 0},
        {"a small number is not zero", {1, 6}, "n", "0.001", " 0.001 ", 0},
        {"letters after digits", {1, 5}, "n", "12AB", " 12AB ", 0},
        {"leading blanks stay", {1, 7}, "n", "  12.5", "   12.5 ", 0},
        // Text fields.
        {"text of blanks", {1, 4}, "t", "   ", "\"   \"", 0},
        {"text beyond the record", {1, 3, 5}, "tt", "AB", "\"AB\"\"\"", 0},
        {"text cut short by the record", {1, 6}, "t", "ABC", "\"ABC\"", 0},
        // Empty fields (no column) other than the last one.
        {"empty text field", {1, 1, 3}, "tt", "AB", "\"\"\"AB\"", 0},
        {"empty numeric field", {1, 1, 3}, "nt", "AB", " 0 \"AB\"", 1},
        // Omitted fields and columns past the template.
        {"every field omitted", {1, 3, 5}, "oo", "ABCD", "", 0},
        {"past the template is dropped", {1, 3}, "t", "ABCDEF", "\"AB\"", 0},
        {"neighbours touch", {1, 2, 3, 4}, "tnt", "A7B", "\"A\" 7 \"B\"", 0},
    };
    for (const Case& c : cases) {
        const auto out = buildOutputLine(c.record, layoutOf(c.starts, c.types), false, 1);
        EXPECT_EQ(out.line, c.line) << c.what;
        EXPECT_EQ(out.zeroFillCount, c.zeros) << c.what;
    }
}

TEST(OutputLine, RecordNumbers) {
    const FieldLayout omitted = layoutOf({1, 3}, "o");
    EXPECT_EQ(buildOutputLine("AB", omitted, true, 1).line, "  1");
    EXPECT_EQ(buildOutputLine("AB", omitted, true, 10000).line, "  10000");
    // Past 32767, the largest 16-bit number, the numbers keep counting.
    EXPECT_EQ(buildOutputLine("AB", omitted, true, 32768).line, "  32768");
    EXPECT_EQ(buildOutputLine("AB", omitted, true, 1000000).line, "  1000000");
}

TEST(OutputLine, ReplacingQuotes) {
    std::string text = "\"A\" and \"B\"\"";
    EXPECT_EQ(countQuotes(text), 5);
    EXPECT_EQ(replaceQuotes(text), 5);
    EXPECT_EQ(text, "'A' and 'B''");
    std::string none = "no quotes";
    EXPECT_EQ(replaceQuotes(none), 0);
    EXPECT_EQ(none, "no quotes");
    // A record of several sixteen-character pieces, with quotes at their edges.
    std::string record(41, '.');
    std::string expected = record;
    for (int at : {0, 15, 16, 31, 32, 40}) {
        record[at] = '"';
        expected[at] = '\'';
    }
    EXPECT_EQ(countQuotes(record), 6);
    EXPECT_EQ(replaceQuotes(record), 6);
    EXPECT_EQ(record, expected);
    // Any number of quotes in a piece is counted, up to all sixteen.
    for (int quotes = 0; quotes <= 16; ++quotes) {
        std::string piece(64, 'x');
        for (int k = 0; k < quotes; ++k)
            piece[16 + (k * 7) % 16] = '"';  // 7 and 16 share no factor: distinct places
        EXPECT_EQ(countQuotes(piece), quotes) << quotes;
        EXPECT_EQ(replaceQuotes(piece), quotes) << quotes;
        EXPECT_EQ(piece.find('"'), std::string::npos);
    }
}

TEST(OutputLine, ANumberBeyondTheRangeIsAnOverflow) {
    const FieldLayout layout = layoutOf({1, 5}, "n");
    try {
        buildOutputLine("1E39", layout, false, 1);
        FAIL() << "no error raised";
    } catch (const console::ConsoleError& error) {
        EXPECT_EQ(error.code(), console::err::Overflow);
    }
    // The same text in a text field is only text.
    EXPECT_EQ(buildOutputLine("1E39", layoutOf({1, 5}, "t"), false, 1).line, "\"1E39\"");
}

TEST(OutputLine, TheLongestLine) {
    // 25 empty numeric fields and a text of 255 columns, numbered with a 7-digit number.
    std::vector<int> starts(26, 1);
    starts.push_back(256);
    const FieldLayout layout = layoutOf(starts, std::string(25, 'n') + "t");
    const auto out = buildOutputLine(std::string(255, '9'), layout, true, 9999999);
    EXPECT_EQ(out.line.size(), 25u * 3 + 257 + 9);
    EXPECT_EQ(out.zeroFillCount, 25);
}

TEST(OutputLine, TellingAZeroValueAgreesWithTheNumericValue) {
    // Every text of up to five characters from an alphabet of number pieces, and a few
    // longer ones, is zero exactly when its numeric value is (or both overflow).
    const std::string alphabet = " 0 1.+-Ed&H%,A\t";
    std::vector<std::string> texts = {"",
                                      std::string(40, '9'),
                                      "0." + std::string(60, '0') + "1",
                                      "1" + std::string(29, '0'),
                                      "  -0012.500  ",
                                      "1E39",
                                      "12E-60",
                                      "&H10",
                                      "-&O7",
                                      "12%E5"};
    // Fields of every length up to 20, of the characters of plain numbers: mostly zeros and
    // blanks, so that a single digit 1 or 9 anywhere decides, and now and then a sign or E.
    unsigned seed = 11;
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        seed = seed * 1103515245u + 12345u;
        const unsigned length = (seed >> 16) % 21;
        const char* const alphabet = i % 4 == 0 ? " 0000.123456789+-E" : "  00000000.19";
        const unsigned letters = i % 4 == 0 ? 18 : 13;
        for (unsigned j = 0; j < length; ++j) {
            seed = seed * 1103515245u + 12345u;
            text.push_back(alphabet[(seed >> 16) % letters]);
        }
        texts.push_back(text);
    }
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> next;
        for (const auto& text : level)
            for (char ch : alphabet)
                next.push_back(text + ch);
        texts.insert(texts.end(), next.begin(), next.end());
        level = std::move(next);
    }
    for (const auto& text : texts) {
        bool expectedZero = false;
        bool expectedOverflow = false;
        try {
            expectedZero = console::numericValue(text) == 0;
        } catch (const console::ConsoleError&) {
            expectedOverflow = true;
        }
        try {
            EXPECT_EQ(numericValueIsZero(text), expectedZero) << "[" << text << "]";
            EXPECT_FALSE(expectedOverflow) << "[" << text << "]";
        } catch (const console::ConsoleError& error) {
            EXPECT_TRUE(expectedOverflow) << "[" << text << "]";
            EXPECT_EQ(error.code(), console::err::Overflow);
        }
    }
}

namespace {

// The output line by the plain rules: the record's double quotes made apostrophes first,
// then each field's characters as far as the record reaches, a text field between quotes, a
// numeric one between blanks or as a lone 0 when its numeric value is zero, omitted fields
// left out, then two blanks and the record number.
// A column is a character of the record (`characters`, one or more bytes each).
std::string referenceLine(std::vector<std::string> characters, const FieldLayout& layout,
                          bool numbered, std::int64_t number, int& zeros) {
    for (std::string& ch : characters)
        if (ch == "\"") ch = "'";
    std::string line;
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        std::string text;
        for (int column = layout.fieldStart[k - 1]; column < layout.fieldStart[k]; ++column)
            if (column <= static_cast<int>(characters.size())) text += characters[column - 1];
        if (!layout.isNumeric[k]) {
            line += "\"" + text + "\"";
        } else if (console::numericValue(text) == 0) {
            line += " 0 ";
            ++zeros;
        } else {
            line += " " + text + " ";
        }
    }
    if (numbered) line += " " + std::string(number >= 0 ? " " : "") + std::to_string(number);
    return line;
}

// The same for a record whose columns are its bytes.
std::string referenceLine(const std::string& record, const FieldLayout& layout, bool numbered,
                          std::int64_t number, int& zeros) {
    std::vector<std::string> bytes;
    for (const char ch : record)
        bytes.emplace_back(1, ch);
    return referenceLine(bytes, layout, numbered, number, zeros);
}

// A random layout of up to `most` fields over `width` columns, of every type.
FieldLayout randomLayout(std::mt19937& random, int most, int width) {
    const auto upTo = [&](int n) { return static_cast<int>(random() % (n + 1)); };
    FieldLayout layout;
    layout.fieldCount = 1 + upTo(most - 1);
    layout.fieldStart[0] = 1;
    for (int k = 1; k < layout.fieldCount; ++k)
        layout.fieldStart[k] = std::min(width, layout.fieldStart[k - 1] + upTo(20));
    layout.fieldStart[layout.fieldCount] = width + 1;
    for (int k = 1; k <= layout.fieldCount; ++k) {
        const int type = upTo(5);
        layout.isNumeric[k] = type >= 2;
        layout.isOmitted[k] = type == 5;
    }
    return layout;
}

}  // namespace

// Long random records cut by random layouts, numbers of every form among letters, quotes and
// control bytes, fields short and long, inside and beyond the record, and record numbers
// counting on across every number of digits: the lines built for a whole conversion are
// those of the plain rules, and a number beyond the range fails in both.
TEST(OutputLine, LinesReadAsThePlainRulesMakeThem) {
    std::mt19937 random(62);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    const std::string pieces = "0000000123456789   ..+-E&HO,'\"xA\t\x01";
    std::string line;
    for (int round = 0; round < 2000; ++round) {
        const int width = 1 + upTo(round % 3 == 0 ? 254 : 60);
        const FieldLayout layout = randomLayout(random, round % 5 == 0 ? 26 : 7, width);
        const bool numbered = upTo(1) == 0;
        OutputLineBuilder builder(layout, numbered);
        // Just below 1, 10, 100, ... as often as anywhere else, and now and then a jump.
        std::int64_t number = upTo(3) == 0 ? -upTo(50) : upTo(2) == 0 ? upTo(20000000) : 1;
        for (int i = 0; i < upTo(3); ++i)
            number = number * 10 + 9;
        for (int record = 0; record < 10; ++record, ++number) {
            if (upTo(9) == 0) number += upTo(1000);
            std::string text(static_cast<std::size_t>(upTo(width + 20)), ' ');
            for (char& ch : text)
                ch = pieces[random() % pieces.size()];
            int expectedZeros = 0;
            std::string expected;
            bool overflow = false;
            try {
                expected = referenceLine(text, layout, numbered, number, expectedZeros);
            } catch (const console::ConsoleError&) {
                overflow = true;
            }
            try {
                const int zeros = builder.build(text, number, line);
                ASSERT_FALSE(overflow) << "round " << round << ": [" << text << "]";
                ASSERT_EQ(line, expected) << "round " << round << ": [" << text << "]";
                ASSERT_EQ(zeros, expectedZeros) << "round " << round;
                ASSERT_EQ(buildOutputLine(text, layout, numbered, number).line, expected);
            } catch (const console::ConsoleError& error) {
                ASSERT_TRUE(overflow) << "round " << round << ": [" << text << "]";
                ASSERT_EQ(error.code(), console::err::Overflow);
            }
        }
    }
}

namespace {

// The bytes of a record's characters, and their count.
struct Utf8Record {
    std::string bytes;
    std::vector<std::string> characters;
};

Utf8Record randomUtf8Record(std::mt19937& random, int width) {
    // Letters of two, three and four bytes among the characters that steer the fields.
    const std::vector<std::string> pieces = {"0",
                                             "7",
                                             " ",
                                             ".",
                                             "-",
                                             "\"",
                                             "x",
                                             "\xC3\x89",
                                             "\xC3\xBC",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80"};
    const unsigned letters = 1 + random() % 4;  // how often a letter comes
    Utf8Record record;
    const auto length = random() % static_cast<unsigned>(width + 20);
    for (unsigned i = 0; i < length; ++i) {
        const std::size_t pick = random() % 8 < letters ? 7 + random() % 4 : random() % 7;
        record.characters.push_back(pieces[pick]);
        record.bytes += pieces[pick];
    }
    return record;
}

}  // namespace

// UTF-8 records cut by random layouts: each field takes whole characters, the numbers among
// them read as in any record, and the line's width in characters is its length less the
// bytes its letters take past their first.
TEST(OutputLine, Utf8RecordsAreCutAtTheirCharacters) {
    std::mt19937 random(8);
    const console::Encoding utf8 = console::Encoding::named("utf-8");
    for (int round = 0; round < 2000; ++round) {
        const int width = 1 + static_cast<int>(random() % (round % 3 == 0 ? 254 : 60));
        const FieldLayout layout = randomLayout(random, round % 5 == 0 ? 26 : 7, width);
        const bool numbered = random() % 2 == 0;
        OutputLineBuilder builder(layout, numbered);
        for (int record = 1; record <= 5; ++record) {
            const Utf8Record text = randomUtf8Record(random, width);
            console::ColumnMap columns;
            ASSERT_EQ(utf8.mapColumns(text.bytes, columns), 0u);
            int expectedZeros = 0;
            const std::string expected =
                referenceLine(text.characters, layout, numbered, record, expectedZeros);
            std::string room(builder.longest(text.bytes.size(), columns), '\0');
            const BuiltLine built = builder.put(text.bytes, columns, record, room.data());
            const std::string line(room.data(), built.end);
            ASSERT_EQ(line, expected) << "round " << round << ": [" << text.bytes << "]";
            ASSERT_EQ(built.zeroFills, expectedZeros) << "round " << round;
            ASSERT_EQ(line.size() - static_cast<std::size_t>(built.wideBytes), utf8.width(line))
                << "round " << round << ": [" << text.bytes << "]";
        }
    }
}
