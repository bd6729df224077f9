// The CSV form of a record: the fields of the import form as today's tools read them, the
// header line, and the fast paths proven against the plain rules over random records.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "console/values/ConsoleError.h"
#include "converter/CsvLine.h"
#include "converter/CsvText.h"
#include "converter/NumberForm.h"
#include "converter/OutputLine.h"
#include "converter/RecordLines.h"
#include "tests/converter/LayoutOf.h"

using namespace converter;
using testing_support::layoutOf;

namespace {

std::string csvOf(const std::string& record, const FieldLayout& layout, bool numbered = false,
                  bool keepBlanks = false, int* zeros = nullptr) {
    std::string line;
    const int zeroFills = buildCsvLine(record, layout, numbered, 7, line, keepBlanks);
    if (zeros) *zeros = zeroFills;
    return line;
}

TEST(CsvLine, TheFruitRecords) {
    const FieldLayout fruit = layoutOf({1, 9, 15, 18, 21}, "tnon");
    struct Case {
        std::string record;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"APPLE     12.5XYZ  7", "APPLE,12.5,7"},
        {"PE\"AR     0.00ABC", "\"PE\"\"AR\",0,0"},
        {"", ",0,0"},
        {"PLUM    -3    QQQ  5EXTRA", "PLUM,-3,5"},
    };
    for (const auto& c : cases) {
        int zeros = 0;
        EXPECT_EQ(csvOf(c.record, fruit, false, false, &zeros), c.line);
        // The zero test is the import form's: the same fields are written as 0.
        std::string record = c.record;
        replaceQuotes(record);
        EXPECT_EQ(zeros, buildOutputLine(record, fruit, false, 1).zeroFillCount) << c.record;
    }
    EXPECT_EQ(csvOf("APPLE     12.5XYZ  7", fruit, true), "APPLE,12.5,7,7");
}

// The value a numeric field's text is written as (between quotes: written as text).
TEST(CsvLine, NumericFieldTextsAndTheirValues) {
    struct Case {
        std::string text;
        std::string value;
    };
    const std::vector<Case> cases = {
        // The common form, written plainly.
        {"      12", "12"},
        {"   12.50", "12.50"},
        {"  -1.5E3", "-1.5E3"},
        {"     007", "7"},
        {"    0.25", "0.25"},
        {"      .5", "0.5"},
        {"     -.5", "-0.5"},
        {"      5.", "5"},
        {"      +7", "7"},
        {"   1,234", "1234"},
        {"-1,234,567.5", "-1234567.5"},
        {"     1D3", "1E3"},
        {"  1.5d-2", "1.5E-2"},
        {"   00123", "123"},
        {"    12345678901234567890.5", "12345678901234567890.5"},
        // Other forms the converter reads: their value.
        {"    &H1F", "31"},
        {"    &O17", "15"},
        {"   12 34", "1234"},
        {"     25%", "25"},
        {" 1.5E+00", "1.5E+00"},
        {"   1E-60", "0"},
        // A number followed by other characters: its text.
        {"    12AB", "\"12AB\""},
        {"    1,23", "\"1,23\""},
        {"     3-4", "\"3-4\""},
        {"   1.2.3", "\"1.2.3\""},
        {"  12\"AB", "\"12\"\"AB\""},
        {"   12\x82", "\"12\xC3\xA9\""},
        // No number, or a zero value.
        {"       0", "0"},
        {"    0.00", "0"},
        {"      -0", "0"},
        {"     N/A", "0"},
        {"      $5", "0"},
        {"        ", "0"},
        {"", "0"},
    };
    for (const auto& c : cases) {
        const FieldLayout one = layoutOf({1, static_cast<int>(c.text.size()) + 1}, "n");
        int zeros = 0;
        EXPECT_EQ(csvOf(c.text, one, false, false, &zeros), c.value) << "[" << c.text << "]";
        EXPECT_EQ(zeros, c.value == "0" ? 1 : 0) << "[" << c.text << "]";
    }
    // A field the record leaves empty, and one that covers no column.
    EXPECT_EQ(csvOf("ab", layoutOf({1, 3, 5}, "tn")), "ab,0");
    EXPECT_EQ(csvOf("ab", layoutOf({1, 1, 3}, "nt")), "0,ab");
}

TEST(CsvLine, TextFields) {
    struct Case {
        const char* what;
        std::string text;
        std::string field;
        std::string withBlanks;
    };
    const std::vector<Case> cases = {
        {"blanks around go", "  a b  ", "a b", "  a b  "},
        {"only blanks", "    ", "", "    "},
        {"a comma quotes", " a,b ", "\"a,b\"", "\" a,b \""},
        {"quotes are doubled", "say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"a line feed quotes", "a\nb", "\"a\nb\"", "\"a\nb\""},
        {"an = text is as it is", "=1+2 ", "=1+2", "=1+2 "},
        {"texts that look like numbers", "00123", "00123", "00123"},
        {"code page 437 letters in UTF-8", "\x82t\x84 ", "\xC3\xA9t\xC3\xA4", "\xC3\xA9t\xC3\xA4 "},
        {"box lines", "\xC4\xB3", "\xE2\x94\x80\xE2\x94\x82", "\xE2\x94\x80\xE2\x94\x82"},
        {"255 is a no-break space", "\xFF", "\xC2\xA0", "\xC2\xA0"},
        {"a control byte is itself", "a\tb", "a\tb", "a\tb"},
        {"twenty characters", "  ALPHA BRAVO CHARL ", "ALPHA BRAVO CHARL", "  ALPHA BRAVO CHARL "},
        {"a comma in the last of twenty", "  ALPHA BRAVO CHAR, ", "\"ALPHA BRAVO CHAR,\"",
         "\"  ALPHA BRAVO CHAR, \""},
        {"forty characters", std::string(30, 'x') + "    y     ", std::string(30, 'x') + "    y",
         std::string(30, 'x') + "    y     "},
        {"a quote at 63", std::string(62, ' ') + "\"x", "\"\"\"x\"",
         "\"" + std::string(62, ' ') + "\"\"x\""},
        {"a hundred characters", " " + std::string(98, 'z') + " ", std::string(98, 'z'),
         " " + std::string(98, 'z') + " "},
    };
    for (const auto& c : cases) {
        const FieldLayout one = layoutOf({1, static_cast<int>(c.text.size()) + 1}, "t");
        // The field between two others, so that its neighbours in the record are not blanks.
        const FieldLayout three = layoutOf(
            {1, 2, static_cast<int>(c.text.size()) + 2, static_cast<int>(c.text.size()) + 3},
            "ttt");
        const std::string field = c.field.empty() ? "\"\"" : c.field;
        EXPECT_EQ(csvOf(c.text, one), field) << c.what;
        EXPECT_EQ(csvOf(c.text, one, false, true), c.withBlanks.empty() ? "\"\"" : c.withBlanks)
            << c.what;
        EXPECT_EQ(csvOf("Q" + c.text + "Q", three), "Q," + c.field + ",Q") << c.what;
    }
    // A text beyond the record is empty; a line of one empty field is "", not an empty line.
    EXPECT_EQ(csvOf("ab", layoutOf({1, 3, 5}, "tt")), "ab,");
    EXPECT_EQ(csvOf("", layoutOf({1, 3}, "t")), "\"\"");
    EXPECT_EQ(csvOf("", layoutOf({1, 3}, "t"), true), ",7");
    EXPECT_EQ(csvOf("ab", layoutOf({1, 2, 3}, "oo"), true), "7");
}

TEST(CsvLine, TheHeaderLine) {
    FieldLayout layout = layoutOf({1, 3, 5, 7, 9}, "tont");
    EXPECT_EQ(csvHeaderLine(layout, false), "a,c,d");
    layout.name[1] = "first name";
    layout.name[4] = "size, in KiB";
    EXPECT_EQ(csvHeaderLine(layout, true), "first name,c,\"size, in KiB\",record");
}

// The letters of the input, in any of its character sets, are written in UTF-8; in UTF-8
// the fields are cut at characters, a letter at a field's edge kept whole.
TEST(CsvLine, TheInputsLettersInUtf8) {
    const FieldLayout two = layoutOf({1, 4, 6}, "tt");
    struct Case {
        const char* encoding;
        std::string record;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"cp437", "\x82t\xC4\xFFx", "\xC3\xA9t\xE2\x94\x80,\xC2\xA0x,3"},
        {"latin1", "\xE9t \xFCx", "\xC3\xA9t,\xC3\xBCx,3"},
        {"utf-8", "ab\xC3\xA9\xE2\x82\xAC ", "ab\xC3\xA9,\xE2\x82\xAC,3"},
        {"utf-8", "abcde", "abc,de,3"},
    };
    // The screens show each letter as its PC glyph (the small square where the PC has none).
    const std::vector<std::string> shown = {"\x82t\xC4,\xFFx,3", "\x82t,\x81x,3", "ab\x82,\xFE,3",
                                            "abc,de,3"};
    for (const auto& c : cases) {
        SliceupOptions csv;
        csv.outputForm = OutputForm::Csv;
        csv.encoding = console::Encoding::named(c.encoding);
        RecordLines lines(two, true, csv);
        console::ColumnMap columns;
        ASSERT_EQ(csv.encoding.mapColumns(c.record, columns), 0u) << c.encoding;
        std::string room(lines.longest(c.record, columns), '\0');
        const BuiltLine built = lines.put(c.record, columns, 3, room.data());
        const std::string line(room.data(), built.end);
        EXPECT_EQ(line, c.line) << c.encoding;
        const RecordLines::Shown glyphs = lines.shown(line, built.wideBytes);
        const std::string& expected = shown[static_cast<std::size_t>(&c - cases.data())];
        EXPECT_EQ(glyphs.text, expected) << c.encoding;
        EXPECT_EQ(glyphs.width, expected.size()) << c.encoding;
    }
}

TEST(CsvLine, ANumberBeyondTheRangeRaisesOverflow) {
    // The converter reads 1,234E39 as 1: written as the common form's 1234E39, no overflow.
    EXPECT_EQ(csvOf("  1,234E39", layoutOf({1, 11}, "n")), "1234E39");
    for (const char* text : {"1E39", " -1D39", "&H100000000"}) {
        std::string line;
        try {
            buildCsvLine(text, layoutOf({1, 13}, "n"), false, 1, line);
            ADD_FAILURE() << text;
        } catch (const console::ConsoleError& e) {
            EXPECT_EQ(e.code(), console::err::Overflow) << text;
        }
    }
}

// The plain rules, field by field, with none of the builder's shortcuts.
std::string plainCsvLine(const std::string& record, const FieldLayout& layout, bool keepBlanks) {
    std::string line;
    bool first = true;
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        if (!first) line.push_back(',');
        first = false;
        std::string_view text = fieldPart(record, layout, k);
        const auto from = text.find_first_not_of(' ');
        const std::string_view trimmed =
            from == text.npos ? std::string_view()
                              : text.substr(from, text.find_last_not_of(' ') - from + 1);
        std::string utf8;
        if (!layout.isNumeric[k]) {
            console::Encoding().appendUtf8(keepBlanks ? text : trimmed, utf8);
            appendCsvField(line, utf8);
        } else if (numericValueIsZero(text)) {
            line.push_back('0');
        } else {
            std::string plain(8 * text.size() + 32, '\0');
            const NumberForm form = numberForm(text, plain.data());
            if (form.kind == NumberForm::Kind::Plain) {
                line.append(plain.data(), form.plainEnd);
            } else if (form.kind == NumberForm::Kind::Value) {
                line.append(plain.data(), putDecimal(form.value, plain.data()));
            } else {
                console::Encoding().appendUtf8(form.text, utf8);
                line.append(plain.data(), putCsvField(utf8, true, plain.data()));
            }
        }
    }
    if (line.empty() && !first) line = "\"\"";
    return line;
}

// Random records of the characters that steer the shortcuts, cut by random layouts of
// short and long fields, every field at every place of a record (its start and end too).
TEST(CsvLine, TheBuilderWritesWhatThePlainRulesWrite) {
    std::mt19937 random(26);
    const std::string alphabet = "      0000123456789..,,\"\"\r\nA-+E\x82\xC4";
    for (int round = 0; round < 3000; ++round) {
        const int width = 1 + static_cast<int>(random() % 100);
        std::vector<int> starts{1};
        std::string types;
        while (starts.back() <= width && types.size() < 26) {
            const int span = static_cast<int>(random() % (random() % 4 == 0 ? 40 : 18));
            starts.push_back(std::min(starts.back() + span, width + 1));
            types.push_back("tnno"[random() % 4]);
        }
        if (starts.back() != width + 1) {
            starts.back() = width + 1;
        }
        if (starts[starts.size() - 2] == starts.back()) continue;  // the last field is empty
        const FieldLayout layout = layoutOf(starts, types);
        std::string record(random() % (width + 8), ' ');
        for (char& ch : record)
            ch = alphabet[random() % alphabet.size()];
        const bool keepBlanks = random() % 2 == 0;
        std::string line;
        try {
            buildCsvLine(record, layout, false, 1, line, keepBlanks);
        } catch (const console::ConsoleError&) {
            continue;  // a number beyond the range, as the plain rules would find too
        }
        ASSERT_EQ(line, plainCsvLine(record, layout, keepBlanks))
            << "record [" << record << "], types " << types;
    }
}

}  // namespace
