// The layout guess on small files whose true layout is known: the fields it finds, their
// types and names, and what it says about the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "converter/LayoutFile.h"
#include "converter/LayoutGuess.h"

using namespace converter;

namespace {

LayoutGuess guessOf(const std::vector<std::string>& lines,
                    const console::Encoding& encoding = console::Encoding(),
                    std::int64_t skipped = 0) {
    LayoutGuesser guesser(skipped);
    // One map serves all the lines. It is filled anew for each, so a line must be added before the
    // next one is mapped.
    console::ColumnMap columns;
    for (const std::string& line : lines) {
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot stand in a function that
        // returns a value. A line that does not map fails the test but is still added.
        EXPECT_EQ(encoding.mapColumns(line, columns), 0u) << line;
        guesser.add(line, columns);
    }
    return guesser.finish();
}

// The layout's rows without the header, one a line.
std::string rowsOf(const LayoutGuess& guess) {
    std::string rows;
    // False leaves out the record-number row, so the rows hold fields only. Starts count from 0
    // here, while fieldStart counts from 1: a field from 1 up to 13 is written as 0,12.
    const auto lines = layoutFileLines(guess.layout, false);
    // Row 0 is the header, column,start,length,type.
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows += lines[i] + "\n";
    return rows;
}

// Joins the notes with a line end after each, so one comparison checks their wording, order and
// number, and a guess without notes gives an empty string.
std::string notesOf(const LayoutGuess& guess) {
    std::string notes;
    for (const auto& note : guess.notes)
        notes += note + "\n";
    return notes;
}

struct Case {
    const char* what;
    std::vector<std::string> lines;
    // The exact text expected from rowsOf, with a line end after each row, the last included.
    const char* rows;
    // The exact text expected from notesOf; an empty string means the guess must have nothing to
    // say.
    const char* notes;
};

// In the expected rows the fields leave no gap: each starts where the one before it ends, so
// blanks before a value belong to the field on its left, and those before the first value to the
// first field. In the right-aligned case 1234.00 begins at 12 and 100 at 22, which gives 12,10 and
// 22,3. Fields without a title are named a, b, c and so on; a title gives its name with blanks
// turned to underscores, as in Item_name.
const Case kCases[] = {
    {"touching fields split where digits turn to letters",
     {"00123ABC  2024", "04567XYZ  2023", "99999QRS  1999"},
     "a,0,5,number\nb,5,5,text\nc,10,4,number\n",
     ""},
    {"a mark that opens a value cuts where digits meet letters; others join them",
     {"  12\"RUSH\" pts/1", "1000STAND  pts/22", "   7\"SLOW\" tty/3"},
     "a,0,4,number\nb,4,7,text\nc,11,6,text\n",
     ""},
    {"sparse columns: a column blank in most records still starts a field",
     {"ALPHA     12", "BETA                X", "GAMMA     7", "DELTA          300",
      "EPSILON             Y"},
     "a,0,10,text\nb,10,5,number\nc,15,5,number\nd,20,1,text\n",
     ""},
    {"values with blanks inside are one value",
     {"NEW YORK      8336817", "LOS ANGELES   3979576", "BOSTON         675647",
      "SAN DIEGO     1386932", "ST. LOUIS      301578"},
     "a,0,14,text\nb,14,7,number\n",
     ""},
    {"right-aligned numbers start where the widest one does",
     {"WIDGET        12.50     3", "GADGET      1234.00    12", "GIZMO          0.75   100"},
     "a,0,12,text\nb,12,10,number\nc,22,3,number\n",
     ""},
    {"dates, times and decimals are not split at their punctuation",
     {"03-12-84 12:30 1,234.50 1.5E3", "11-01-85 09:05   765.00 2.0D-4",
      "07-04-86 23:59 9,999.99 7E10"},
     "a,0,9,text\nb,9,6,text\nc,15,9,number\nd,24,6,number\n",
     ""},
    {"a header line names the columns and is left out",
     {"NAME          PRICE   QTY", "WIDGET        12.50     3", "GADGET      1234.00    12",
      "GIZMO          0.75   100"},
     "NAME,0,12,text\nPRICE,12,10,number\nQTY,22,3,number\n",
     "line 1 names the columns: leave it out of the conversion with --skip 1\n"},
    {"a header with a rule under it: both are skipped; titles of two words",
     {"Item name     Unit price  Qty", "------------  ----------  ---",
      "WIDGET             12.50    3", "GADGET           1234.00   12"},
     "Item_name,0,17,text\nUnit_price,17,10,number\nQty,27,2,number\n",
     "line 1 names the columns: leave it out of the conversion with --skip 2\n"},
    {"titles one blank apart over fields of their own",
     {"    PID TTY          TIME CMD", "   4711 pts/0    00:00:01 bash",
      "     12 pts/1    01:10:00 ps"},
     "PID,0,8,number\nTTY,8,9,text\nTIME,17,9,text\nCMD,26,4,text\n",
     "line 1 names the columns: leave it out of the conversion with --skip 1\n"},
    {"a footer is left out of the guess",
     {"WIDGET        12.50     3", "GADGET      1234.00    12", "GIZMO          0.75   100",
      "DOOHICKEY      7.00     8", "THINGAMAJIG    1.25    44", "Total: 5 items, 167 pieces"},
     "a,0,12,text\nb,12,10,number\nc,22,3,number\n",
     "the last line (line 6) does not fit the columns of the lines before it: it is left out "
     "of the guess\n"},
    {"a wider value in the last line moves a field's start: no footer",
     {"WIDGET        12.50     3", "GADGET      1234.00    12", "GIZMO          0.75   100",
      "DOOHICKEY      7.00     8", "THINGAMAJIG    1.25  1044"},
     "a,0,12,text\nb,12,9,number\nc,21,4,number\n",
     ""},
    {"header, detail and trailer records: the detail records' layout, the code first",
     {"H20240105BATCH7", "D0001WIDGET    00012", "D0002GADGET    00340", "D0003GIZMO     01000",
      "D0004DOOHICKEY 00007", "T0004"},
     "a,0,1,text\nb,1,4,number\nc,5,10,text\nd,15,5,number\n",
     "line 1 does not fit the columns of the lines after it: it is left out of the guess "
     "(--skip 1 leaves it out of the conversion too)\n"},
    {"two record types mixed: the columns both have",
     {"A 12345 RED", "B GREEN 77", "A 00042 BLUE", "B WHITE 1"},
     "a,0,2,text\nb,2,6,text\nc,8,4,text\n",
     ""},
    {"a value that is no number makes its field text",
     {"X  12", "Y  N/A", "Z  7"},
     "a,0,3,text\nb,3,3,text\n",
     ""},
    {"two values in a field make it text",
     {"AB  12 34", "CD    5678", "EF  9"},
     "a,0,4,text\nb,4,6,text\n",
     ""},
    {"prose has no columns",
     {"It was a dark and stormy night; the rain fell in torrents, except",
      "at occasional intervals, when it was checked by a violent gust of",
      "wind which swept up the streets (for it is in London that our scene",
      "lies), rattling along the housetops, and fiercely agitating the",
      "scanty flame of the lamps that struggled against the darkness.",
      "Through one of the obscurest quarters of London, and among haunts",
      "little loved by the gentlemen of the police, a man, evidently of",
      "the lowest orders, was wending his solitary way."},
     "a,0,67,text\n",
     "no columns found: the layout is one field\n"},
    {"what one record alone has past the others is one field",
     {"AB 1", "CD 2", "EF 3  a long remark  in words"},
     "a,0,3,text\nb,3,26,text\n",
     ""},
    {"empty lines hold no values",
     {"", "AB 1", "", "CD 2", "   "},
     "a,0,3,text\nb,3,1,number\n",
     ""},
};

TEST(LayoutGuess, FindsTheTrueLayouts) {
    for (const Case& c : kCases) {
        const LayoutGuess guess = guessOf(c.lines);
        EXPECT_EQ(rowsOf(guess), c.rows) << c.what;
        EXPECT_EQ(notesOf(guess), c.notes) << c.what;
    }
}

TEST(LayoutGuess, ColumnsAreCharactersOfTheEncoding) {
    // The literals are broken after \x89 because a hex escape takes in every hex digit that
    // follows, and the C of COLE and the E after it would be read as part of it.
    const std::vector<std::string> lines{
        "\xC3\x89"
        "COLE    12 Z\xC3\xBC"
        "rich",
        "MUS\xC3\x89"
        "E   345 Gen\xC3\xA8"
        "ve",
        "PARC      6 Bern"};
    const LayoutGuess guess = guessOf(lines, console::Encoding::named("utf-8"));
    // Counted in characters, 345 starts at 8 and the six letters of the longest town end the last
    // field at 18. Counted in bytes, the two-byte letters would push 345 to 9 and make that town
    // seven wide.
    EXPECT_EQ(rowsOf(guess), "a,0,8,text\nb,8,4,number\nc,12,6,text\n");
}

TEST(LayoutGuess, MoreColumnsThanFieldsJoinTheNarrowestGaps) {
    std::string line;
    // Makes 28 values with 27 gaps between them. The gaps before values 7, 14 and 21 are three
    // blanks wide, the other 24 a single blank. 26 fields have room for 25 boundaries, so two of
    // the single-blank gaps must give way.
    for (int i = 0; i < 28; ++i)
        line += std::string(i % 7 == 0 ? 3 : 1, ' ') + "X";
    const LayoutGuess guess = guessOf({line, line});
    EXPECT_EQ(guess.layout.fieldCount, 26);
    EXPECT_EQ(notesOf(guess),
              "the records hold more columns than 26 fields: 2 boundaries after the narrowest "
              "blank columns are left out\n");
}

TEST(LayoutGuess, NotesCountTheSkippedLines) {
    const LayoutGuess guess =
        guessOf({"NAME  QTY", "AB      1", "CD     22"}, console::Encoding(), 3);
    // Three lines skipped already and the title line itself make --skip 4: the advice counts from
    // the start of the file, not from the first line given.
    EXPECT_EQ(notesOf(guess),
              "line 4 names the columns: leave it out of the conversion with --skip 4\n");
    // The title QTY begins at 6, but its field begins at 7, where the widest value, 22, does. The
    // title still names the field it overlaps.
    EXPECT_EQ(rowsOf(guess), "NAME,0,7,text\nQTY,7,2,number\n");
}

TEST(LayoutGuess, TheRestOfALongLineIsNoRecord) {
    // The reader gives a line of 300 characters as one of 255 and one of 45: the second
    // would otherwise fill column 3, which is blank in every record.
    const std::string full = "EF 3 " + std::string(250, 'x');
    // The third line is 5 + 250 = 255 characters, the full length of a record, and that marks the
    // line after it as its rest. GH 4 is a record again.
    const LayoutGuess guess = guessOf({"AB 1", "CD 2", full, "yyyyyyyyyy", "GH 4"});
    // The second field runs from 3 to the end of the full record, 3 + 252 = 255, and the letters
    // in it make it text.
    EXPECT_EQ(rowsOf(guess), "a,0,3,text\nb,3,252,text\n");
    EXPECT_EQ(notesOf(guess),
              "1 line is longer than 255 characters: the guess leaves out the rest of each, "
              "which the conversion reads as a record of its own\n");
}

TEST(LayoutGuess, NoValueNoField) {
    EXPECT_EQ(guessOf({}).layout.fieldCount, 0);
    // A line of dashes alone counts as a rule, not as a value, so it makes no field either.
    EXPECT_EQ(guessOf({"", "   ", "-----"}).layout.fieldCount, 0);
    // A single record is enough for a field and its type.
    EXPECT_EQ(rowsOf(guessOf({"42"})), "a,0,2,number\n");
}

}  // namespace
