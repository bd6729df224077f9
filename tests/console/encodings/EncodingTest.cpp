// The encodings of input files: names, the checking and columns of records, their glyphs on
// the screen and their text in UTF-8, with the sets of iconv where the system has them.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "console/encodings/IconvCharacters.h"

using namespace console;

namespace {

// An encoding of iconv, or none when this system lacks it (the test then skips).
std::optional<Encoding> iconvSet(const char* name) {
    if (!IconvCharacters::open(name)) return std::nullopt;
    return Encoding::named(name);
}

std::string refusal(const char* name) {
    try {
        Encoding::named(name);
    } catch (const EncodingRefused& refused) {
        return refused.what();
    }
    return {};
}

}  // namespace

TEST(Encoding, NamesAreTakenAsIconvTakesThem) {
    EXPECT_EQ(Encoding().kind(), Encoding::Kind::Cp437);
    EXPECT_EQ(Encoding().name(), "cp437");
    const struct {
        const char* name;
        Encoding::Kind kind;
    } cases[] = {
        {"cp437", Encoding::Kind::Cp437},
        {"IBM437", Encoding::Kind::Cp437},
        {"437", Encoding::Kind::Cp437},
        {"utf-8", Encoding::Kind::Utf8},
        {"UTF8", Encoding::Kind::Utf8},
        {"Utf-8", Encoding::Kind::Utf8},
        {"latin1", Encoding::Kind::SingleByte},
        {"ISO-8859-1", Encoding::Kind::SingleByte},
        {"iso8859-1", Encoding::Kind::SingleByte},
        {"cp1252", Encoding::Kind::SingleByte},
        {"Windows-1252", Encoding::Kind::SingleByte},
        {"cp850", Encoding::Kind::SingleByte},
        {"IBM850", Encoding::Kind::SingleByte},
    };
    for (const auto& c : cases) {
        const Encoding encoding = Encoding::named(c.name);
        EXPECT_EQ(encoding.kind(), c.kind) << c.name;
        EXPECT_EQ(encoding.name(), c.name);
    }
    EXPECT_NE(refusal("no-such-set").find("unknown encoding 'no-such-set'"), std::string::npos);
}

TEST(Encoding, TheSetsOfIconv) {
    if (!iconvSet("CP866")) GTEST_SKIP() << "this system's iconv has no CP866";
    EXPECT_EQ(iconvSet("cp866")->kind(), Encoding::Kind::SingleByte);
    for (const char* name : {"EUC-JP", "GB18030", "GBK", "BIG5", "EUC-KR"}) {
        if (const auto set = iconvSet(name)) {
            EXPECT_EQ(set->kind(), Encoding::Kind::MultiByte) << name;
        }
    }
    // Sets whose records are no lines of ASCII bytes: units of two or four bytes, shifts
    // and escapes, and the Shift-JIS of iconv, which reads 0x5C as the yen sign.
    for (const char* name :
         {"UTF-16", "UTF-16LE", "UTF-32", "UCS-2", "UTF-7", "ISO-2022-JP", "SJIS"}) {
        if (!IconvCharacters::open(name)) continue;
        EXPECT_NE(refusal(name).find("is not ASCII-compatible"), std::string::npos) << name;
    }
}

// A column is a character: the map gives each field whole characters, and the first bytes
// that are no character are found by their column.
TEST(Encoding, RecordsAreCheckedAndMappedByCharacters) {
    const struct {
        const char* encoding;
        std::string_view record;
        std::size_t invalidColumn;  // 0: valid
        std::size_t width;
    } cases[] = {
        {"utf-8",
         "ABCDEFG\xC3\x89"
         "45      x",
         0, 17},
        {"utf-8", "plain", 0, 5},
        {"utf-8", "\xE2\x82\xAC\xF0\x9F\x98\x80", 0, 2},
        {"utf-8",
         "AB\xFF"
         "CD",
         3, 2},
        {"utf-8", "\xC3\xA9\x80", 2, 1},  // a stray continuation byte
        {"utf-8", "AB\xC3", 3, 2},        // a letter the line's end cuts short
        {"utf-8", "\xED\xA0\x80", 1, 0},  // a surrogate
        {"utf-8", "\xC0\xAF", 1, 0},      // an overlong slash
        {"latin1", "\xC3\x89", 0, 2},     // every byte is a letter
        {"cp850", "\x9B\xFF", 0, 2},
        {"cp1252", "\x80 5", 0, 3},
        {"cp1252", "A\x81", 2, 1},  // a byte cp1252 leaves unused
        {"cp437", "\xFF\x81\xC3", 0, 3},
    };
    for (const auto& c : cases) {
        ColumnMap map;
        EXPECT_EQ(Encoding::named(c.encoding).mapColumns(c.record, map), c.invalidColumn)
            << c.encoding << " " << testing::PrintToString(c.record);
        EXPECT_EQ(map.width(), c.width) << c.encoding << " " << testing::PrintToString(c.record);
    }
}

TEST(Encoding, FieldsAreCutAtCharacters) {
    const std::string_view record =
        "ABCDEFG\xC3\x89"
        "45      x";
    ColumnMap map;
    ASSERT_EQ(Encoding::named("utf-8").mapColumns(record, map), 0u);
    EXPECT_EQ(map.part(record, 1, 8), "ABCDEFG\xC3\x89");
    EXPECT_EQ(map.part(record, 9, 8), "45      ");
    EXPECT_EQ(map.part(record, 17, 10), "x");
    EXPECT_EQ(map.part(record, 1, 7), "ABCDEFG");   // the field's edge before the letter
    EXPECT_EQ(map.part(record, 8, 1), "\xC3\x89");  // and after it
    EXPECT_EQ(map.part(record, 30, 5), "");
    EXPECT_EQ(map.part(record, 5, 0), "");
    ASSERT_EQ(Encoding().mapColumns(record, map), 0u);
    EXPECT_EQ(map.part(record, 1, 8), "ABCDEFG\xC3");  // code page 437: a byte a column
}

// The line reader takes a line of 255 characters once the 255th is whole.
TEST(Encoding, TheLineReaderNeverCutsACharacter) {
    constexpr auto none = std::nullopt;
    const struct {
        const char* encoding;
        std::string_view bytes;
        std::size_t count;
        std::optional<std::size_t> length;
    } cases[] = {
        {"utf-8",
         "A\xC3\x89"
         "B",
         2, 3},
        {"utf-8", "A\xC3\x89", 2, 3},
        {"utf-8", "A\xC3", 2, none},  // the second letter is not whole yet
        {"utf-8", "A\xC3\x89", 3, none},
        {"utf-8", "\xE2\x82\xAC\xE2\x82\xAC", 1, 3},
        {"utf-8", "\xFF\xFF", 1, 1},  // bytes that are no character count one each
        // Continuation bytes past a whole last character go with the next line, as they do
        // when a NUL or the end of a piece stands between.
        {"utf-8", "A\xC3\x89\x80\x80", 2, 3},
        {"utf-8",
         "\xC3"
         "AB",
         1, 1},  // cut short by the next character
        {"utf-8",
         "\x80\x80"
         "A",
         1, 3},  // continuation bytes at the start start none
        {"cp437",
         "A\xC3\x89"
         "B",
         2, 2},
        {"cp437", "A", 2, none},
        {"latin1", "abc", 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encoding::named(c.encoding).lengthOfFirstCharacters(c.bytes, c.count), c.length)
            << c.encoding << " " << testing::PrintToString(c.bytes);
    if (const auto eucJp = iconvSet("EUC-JP")) {
        EXPECT_EQ(eucJp->lengthOfFirstCharacters("\xA4\xA2"
                                                 "a\x8F\xB0\xA1"
                                                 "b",
                                                 3),
                  6u);
        EXPECT_EQ(eucJp->lengthOfFirstCharacters("\xA4\xA2"
                                                 "a\x8F\xB0",
                                                 3),
                  none);
        ColumnMap map;
        EXPECT_EQ(eucJp->mapColumns("\xA4\xA2"
                                    "a\x8F\xB0\xA1",
                                    map),
                  0u);
        EXPECT_EQ(map.width(), 3u);
        EXPECT_EQ(eucJp->mapColumns("a\xA4", map), 2u);
    }
}

TEST(Encoding, TextInUtf8) {
    const struct {
        const char* encoding;
        std::string_view field;
        std::string_view utf8;
    } cases[] = {
        {"cp437", "caf\x82 \xC9\xCD\xBB \x9B", "caf\u00E9 \u2554\u2550\u2557 \u00A2"},
        {"cp437", "tab\tand\x7F\xFF", "tab\tand\x7F\u00A0"},  // controls are data, not glyphs
        {"latin1", "caf\xE9 \xD7", "caf\u00E9 \u00D7"},
        {"cp1252", "\x80 5 \x93q\x94", "\u20AC 5 \u201Cq\u201D"},
        {"cp850", "\x9B\xD5", "\u00F8\u0131"},
        {"utf-8", "\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},
        {"utf-8", "", ""},
    };
    for (const auto& c : cases) {
        std::string out = "before,";
        Encoding::named(c.encoding).appendUtf8(c.field, out);
        EXPECT_EQ(out, "before," + std::string(c.utf8)) << c.encoding;
    }
    std::string out;
    try {
        Encoding::named("cp1252").appendUtf8("ab\x81", out);
        ADD_FAILURE() << "no InvalidBytes";
    } catch (const InvalidBytes& invalid) {
        EXPECT_EQ(invalid.offset, 2u);
    }
    if (const auto cyrillic = iconvSet("CP866")) {
        out.clear();
        cyrillic->appendUtf8("\x8F\xE0\xA8 1", out);
        EXPECT_EQ(out, "\u041F\u0440\u0438 1");
    }
    if (const auto eucJp = iconvSet("EUC-JP")) {
        out.clear();
        eucJp->appendUtf8(
            "\xA4\xA2"
            "a",
            out);
        EXPECT_EQ(out, "\u3042a");
    }
}

// The programs' own tables are the ones iconv has under the same names.
TEST(Encoding, OwnTablesAgreeWithIconv) {
    for (const char* name : {"IBM437", "ISO-8859-1", "CP1252", "IBM850"}) {
        const auto iconv = IconvCharacters::open(name);
        if (!iconv) {
            std::cout << "  (this system's iconv has no " << name << ")\n";
            continue;
        }
        const Encoding own = Encoding::named(name);
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            std::string expected;
            std::size_t stopped = 0;
            const bool valid = iconv->appendUtf8(byte, expected, stopped);
            std::string got;
            try {
                own.appendUtf8(byte, got);
                EXPECT_TRUE(valid) << name << " byte " << b << " is no character in iconv";
            } catch (const InvalidBytes&) {
                EXPECT_FALSE(valid) << name << " byte " << b << " is a character in iconv";
            }
            EXPECT_EQ(got, expected) << name << " byte " << b;
        }
    }
}

TEST(Encoding, GlyphsOnTheScreen) {
    const char substitute = static_cast<char>(kSubstituteGlyph);
    const struct {
        const char* encoding;
        std::string_view text;
        std::string glyphs;
    } cases[] = {
        {"cp437", "\x82\xFF\x07", "\x82\xFF\x07"},                    // as it always was
        {"utf-8", "A\xC3\x89 \xC3\xA9", "A\x90 \x82"},                // É and é
        {"utf-8", "\xE2\x95\x94\xE2\x98\xBA", "\xC9\x01"},            // ╔ and ☺ of the PC
        {"utf-8", "\xC3\x97\xE2\x82\xAC", {substitute, substitute}},  // × and € it lacks
        // The glyph of ◙ is the screen's line end: it shows as the substitute.
        {"utf-8", "\xE2\x97\x99", {substitute}},
        {"utf-8", "\x07", "\x07"},  // the control as in cp437
        {"latin1", "\xE9\xD7", "\x82" + std::string{substitute}},
        {"cp1252", "\x80\x81", {substitute, substitute}},
        {"cp850", "\x82\x9B", "\x82" + std::string{substitute}},  // é, and ø the PC lacks
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encoding::named(c.encoding).glyphs(c.text), c.glyphs)
            << c.encoding << " " << testing::PrintToString(c.text);
}

// The map keeps only the characters of more than one byte: every column's offset is the one
// a walk character by character gives, over records of every mix, looked up alone or in
// order.
TEST(Encoding, TheColumnMapAgreesWithAWalkByCharacters) {
    const std::string_view pieces[] = {
        "a", " ", "7", "\xC3\x89", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    const Encoding utf8 = Encoding::named("utf-8");
    std::mt19937 random(437);
    for (int round = 0; round < 2000; ++round) {
        std::string record;
        std::vector<std::size_t> starts;
        const std::size_t length = random() % 90;
        const unsigned mix = random() % 4;  // from ASCII alone to letters alone
        for (std::size_t i = 0; i < length; ++i) {
            starts.push_back(record.size());
            const unsigned pick = random() % 6;
            record += pieces[pick < 3 || random() % 4 >= mix ? pick % 3 : pick];
        }
        ColumnMap map;
        ASSERT_EQ(utf8.mapColumns(record, map), 0u) << testing::PrintToString(record);
        ASSERT_EQ(map.width(), starts.size());
        // offset() for any column, and Offsets for columns in order, some asked again.
        ColumnMap::Offsets inOrder(map);
        for (std::size_t column = 0; column < starts.size() + 3; column += random() % 3) {
            const std::size_t expected = column < starts.size() ? starts[column] : record.size();
            ASSERT_EQ(map.offset(column), expected)
                << testing::PrintToString(record) << " column " << column;
            ASSERT_EQ(inOrder(column), expected)
                << testing::PrintToString(record) << " column " << column;
            if (column <= starts.size()) {
                ASSERT_EQ(inOrder.within(column), expected);
            }
        }
    }
}
