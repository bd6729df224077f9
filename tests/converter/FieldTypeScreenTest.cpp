// The field type screen: the field lines, their colours, the toggles and the refused keys.
#include <gtest/gtest.h>

#include "converter/FieldTypeScreen.h"
#include "tests/converter/FruitDrives.h"
#include "tests/support/GoldenScreen.h"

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
    // The instructions fill rows 1 and 2 (their last columns are blanks between words);
    // each field line has its value from column 3 and its text from column 15.
    EXPECT_TRUE(screenShows(t.con.screen(), R"(
Here is the record layout so far.  Now specify for each field whether it should
be considered NUMERIC (BRIGHT), TEXT (DULL), or OMITTED entirely.  Each option
can be toggled on and off.  Press the HOME key for help...

a  0          APPLE
b  12.5         12.5
c  0          XYZ
d  7            7

  Press ENTER when you're done or press ESC to redefine field layout.














Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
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
    EXPECT_TRUE(screenShows(help.con.screen(), R"(
SPECIFY HOW FIELDS SHOULD BE HANDLED DURING PROCESSING:  Now that fields have
been identified, decide whether you want them passed to Lotus as TEXT, NUMBERS,
or OMITTED entirely.

TEXT fields (shown DULL on the screen) will be separated from adjacent fields by
a double quote character  on either side.  Lotus will recognize it as text. Note
that quote characters already present in your file will be replaced with
single quote characters.  Otherwise, Lotus would be fooled into thinking a new
column had started, whether you use SLICEUP or not.

NUMERIC fields (shown BRIGHT on the screen) will be delimited by blanks instead
of quote characters. You can switch back and forth by entering the field letter
shown in the first column of each line.  Fields that evaluate numerically to
zero will be zero-filled to keep things lined up correctly.

A new feature:  you can now specify OMISSION of any field by pressing either
SHIFT key and entering the field letter.  To omit the first field, press SHIFT
and the 'A' key at the same time.  Do it again to switch it back.

Press ENTER when you're done.  Here you can specify that you want each record
NUMBERED during processing -- very handy for sorting once you're in Lotus.

Press a key to continue...

Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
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
    t.dir.makeListableDrive('B');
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
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("avalues.txt<Enter>bvalues.prn<Enter><Right*10>+<Enter>"));
    EXPECT_EQ(t.row(5), fieldLine('a', " 123456789", "0123456789"));
    EXPECT_EQ(t.row(6), fieldLine('b', " 99.99", " 99.99"));
}
