// The field type screen: the field lines, their colours, the toggles and the refused keys.
#include <gtest/gtest.h>

#include "converter/FieldTypeScreen.h"
#include "tests/converter/FruitDrives.h"

using namespace testing_support;

namespace {

const std::string kDonePrompt =
    "  Press ENTER when you're done or press ESC to redefine field layout.";

void toFieldTypes(SliceupHarness& t, const std::string& keys) {
    writeFruitDrives(t.dir);
    EXPECT_FALSE(t.run(kToFruitTemplate + fruitMarking() + keys));
}

// The line of a field: letter, value from column 3, text from column 15.
std::string fieldLine(char letter, const std::string& value, const std::string& text) {
    std::string line = std::string{letter, ' '} + value;
    line.resize(14, ' ');
    return line + text;
}

}  // namespace

TEST(FieldTypeScreen, TheScreen) {
    SliceupHarness t;
    toFieldTypes(t, "");
    const std::string instructions =
        "Here is the record layout so far.  Now specify for each field whether it should be "
        "considered NUMERIC (BRIGHT), TEXT (DULL), or OMITTED entirely.  Each option  can be "
        "toggled on and off.  Press the HOME key for help...";
    // Rows 1 and 2 are full (their last columns are blanks between words).
    auto fullRow = [&](int r) {
        std::string text = t.row(r);
        text.resize(80, ' ');
        return text;
    };
    EXPECT_EQ(fullRow(1) + fullRow(2) + t.row(3), instructions);
    EXPECT_EQ(t.rowFrom(3, 29), "Press the HOME key for help...");
    EXPECT_EQ(t.row(4), "");
    EXPECT_EQ(t.row(5), fieldLine('a', " 0", "APPLE"));
    EXPECT_EQ(t.row(6), fieldLine('b', " 12.5", "  12.5"));
    EXPECT_EQ(t.row(7), fieldLine('c', " 0", "XYZ"));
    EXPECT_EQ(t.row(8), fieldLine('d', " 7", "  7"));
    EXPECT_EQ(t.row(9), "");
    EXPECT_EQ(t.row(10), kDonePrompt);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{11, 1}));
    // Numeric fields bright, text fields dull; the first prompt bright.
    EXPECT_EQ(t.colourAt(5, 1), 7);
    EXPECT_EQ(t.colourAt(6, 1), 10);
    EXPECT_EQ(t.colourAt(6, 17), 10);
    EXPECT_EQ(t.colourAt(7, 15), 7);
    EXPECT_EQ(t.colourAt(8, 4), 10);
    EXPECT_EQ(t.colourAt(10, 3), 10);
    EXPECT_EQ(t.colourAt(1, 1), 7);
}

TEST(FieldTypeScreen, Toggles) {
    struct Case {
        const char* keys;
        int row;
        std::string line;
        int colour;
    };
    const Case cases[] = {
        // A plain letter (a capital, with Caps Lock on) toggles the numeric flag.
        {"a", 5, fieldLine('a', " 0", "APPLE"), 10},
        {"aa", 5, fieldLine('a', " 0", "APPLE"), 7},
        {"b", 6, fieldLine('b', " 12.5", "  12.5"), 7},
        // Shift with the letter (lower case) omits the field; again brings it back.
        {"B", 6, fieldLine('b', " 0", "* Omit *"), 7},
        {"BB", 6, fieldLine('b', " 12.5", "  12.5"), 10},
        // The plain letter of an omitted field changes nothing that shows, until the
        // omission is taken back.
        {"Bb", 6, fieldLine('b', " 0", "* Omit *"), 7},
        {"BbB", 6, fieldLine('b', " 12.5", "  12.5"), 7},
        // Codes 1 to 26 name fields too (Ctrl+D is field d), and so do extended keys by
        // their scan code: F7 (65) is field a, Ctrl+Left (115) omits field s... here none.
        {"<Ctrl+D>", 8, fieldLine('d', " 7", "  7"), 7},
        {"<F7>", 5, fieldLine('a', " 0", "APPLE"), 10},
        {"<F10>", 8, fieldLine('d', " 7", "  7"), 7},
        // The capital G is field g, not help: there is none, so the key is refused.
        {"g", 5, fieldLine('a', " 0", "APPLE"), 7},
    };
    for (const Case& c : cases) {
        SliceupHarness t;
        toFieldTypes(t, c.keys);
        EXPECT_EQ(t.row(c.row), c.line) << c.keys;
        EXPECT_EQ(t.colourAt(c.row, 1), c.colour) << c.keys;
        EXPECT_EQ(t.colourAt(c.row, 15), c.colour) << c.keys;
    }
}

TEST(FieldTypeScreen, RefusedKeysBeepAndAddAPrompt) {
    SliceupHarness t;
    // Field e does not exist, in either case; Backspace is field h; 5 and F1 are no field.
    toFieldTypes(t, "eE<Backspace>5<F1>");
    EXPECT_EQ(t.backend.beeps(), 5);
    for (int r = 11; r <= 15; ++r) {
        EXPECT_EQ(t.row(r), kDonePrompt) << "row " << r;
        EXPECT_EQ(t.colourAt(r, 3), 7) << "row " << r;
    }
    EXPECT_EQ(t.colourAt(10, 3), 10);
    EXPECT_EQ(t.row(5), fieldLine('a', " 0", "APPLE"));
}

TEST(FieldTypeScreen, HelpScreenThreeKeepsTheFlags) {
    SliceupHarness help;
    toFieldTypes(help, "aB<Home>");
    EXPECT_EQ(help.row(1),
              "SPECIFY HOW FIELDS SHOULD BE HANDLED DURING PROCESSING:  Now that fields have");
    EXPECT_EQ(help.row(8),
              "single quote characters.  Otherwise, Lotus would be fooled into thinking a new");
    EXPECT_EQ(help.row(21),
              "NUMBERED during processing -- very handy for sorting once you're in Lotus.");
    EXPECT_EQ(help.row(23), "Press a key to continue...");
    SliceupHarness after;
    toFieldTypes(after, "aB<Home>x");
    EXPECT_EQ(after.row(5), fieldLine('a', " 0", "APPLE"));
    EXPECT_EQ(after.colourAt(5, 1), 10);
    EXPECT_EQ(after.row(6), fieldLine('b', " 0", "* Omit *"));
}

TEST(FieldTypeScreen, EscGoesBackToAnEmptyTemplate) {
    SliceupHarness t;
    toFieldTypes(t, "a<Esc>");
    EXPECT_EQ(t.row(2), "Record number 1 is serving as your template:");
    EXPECT_EQ(t.row(3), "APPLE     12.5XYZ  7");
}

TEST(FieldTypeScreen, TwentySixFieldsScroll) {
    SliceupHarness t;
    t.dir.write("A/WIDE.TXT", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\r\n");
    t.dir.write("B/KEEP.TXT", "x");
    std::string marking;
    for (int i = 0; i < 25; ++i)
        marking += "+";  // a empty, b to y one column each
    // Grey+ after 25 fields does nothing.
    EXPECT_FALSE(t.run("awide.txt<Enter>b<Enter>" + marking + "+<Enter>"));
    EXPECT_EQ(t.row(1), fieldLine('f', " 0", "E"));
    EXPECT_EQ(t.row(21), fieldLine('z', " 0", "YZ0123"));
    EXPECT_EQ(t.row(22), "");
    EXPECT_EQ(t.row(23), kDonePrompt);
    EXPECT_EQ(t.row(24), "");
    EXPECT_EQ(t.colourAt(21, 1), 7);  // "YZ0123" is worth 0: a text field
}

TEST(FieldTypeScreen, FieldNumbersOfCodes) {
    EXPECT_EQ(converter::fieldNumberOfCode('A'), 1);
    EXPECT_EQ(converter::fieldNumberOfCode('Z'), 26);
    EXPECT_EQ(converter::fieldNumberOfCode(8), 8);
    EXPECT_EQ(converter::fieldNumberOfCode(77), 13);
    EXPECT_GT(converter::fieldNumberOfCode('5'), 26);
    EXPECT_GT(converter::fieldNumberOfCode('['), 26);
    EXPECT_GT(converter::fieldNumberOfCode(123), 26);
}

// Values are shown in double precision, as read: all the digits of a long number, and a
// decimal fraction as it was typed.
TEST(FieldTypeScreen, ValuesShowAsTheTemplateHoldsThem) {
    SliceupHarness t;
    t.dir.write("A/VALUES.TXT", "0123456789 99.99\r\n");
    t.dir.write("B/KEEP.TXT", "x");
    EXPECT_FALSE(t.run("avalues.txt<Enter>bvalues.prn<Enter><Right*10>+<Enter>"));
    EXPECT_EQ(t.row(5), fieldLine('a', " 123456789", "0123456789"));
    EXPECT_EQ(t.row(6), fieldLine('b', " 99.99", " 99.99"));
}
