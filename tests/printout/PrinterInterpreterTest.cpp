// The carriage and paper feed, as a table of printer bytes and the sheets they print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/PrinterInterpreter.h"

namespace printout {
namespace {

// A run as "line x pitch text": x in units (171 a normal character, 100 a condensed one,
// doubled when expanded), pitch n, c, e or ce.
std::string describe(const TextRun& run) {
    // Condensed comes first, so both together read "ce". The std::string around the first part is
    // needed because two character pointers cannot be added.
    std::string pitch =
        std::string(run.pitch.condensed ? "c" : "") + (run.pitch.expanded ? "e" : "");
    return std::to_string(run.line) + " " + std::to_string(run.x) + " " +
           (pitch.empty() ? "n" : pitch) + " " + run.text;
}

using Sheets = std::vector<std::vector<std::string>>;

Sheets describe(const Printout& printout) {
    Sheets sheets;
    for (const Sheet& sheet : printout.sheets) {
        // Added before the runs are read, so that a sheet without runs stays in the result as an
        // empty list. That is how the table tells a blank sheet, {}, from no sheet at all.
        sheets.emplace_back();
        for (const TextRun& run : sheet.runs)
            sheets.back().push_back(describe(run));
    }
    return sheets;
}

struct Case {
    const char* what;
    std::string bytes;
    Sheets sheets;
};

std::string lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// The runs of lines(66): "line 1" to "line 66" on the sheet's lines 0 to 65.
std::vector<std::string> fullSheet() {
    std::vector<std::string> runs;
    for (int i = 1; i <= linesPerSheet; ++i)
        runs.push_back(std::to_string(i - 1) + " 0 n line " + std::to_string(i));
    return runs;
}

// Positions add up the widths before a run: in "\x0e" "ab\x14" "cd" two expanded characters take 2
// * 342 units, so "cd" starts at 684. A literal is split after a hex escape when the next letter
// is a hex digit, since "\x0eab" would be read as one escape. A line feed ends expanded print but
// a carriage return alone does not, which is why "d" is still expanded after its return. After 66
// full lines the paper is already on a fresh sheet, so the form feed there adds none.
const std::vector<Case> cases = {
    {"lines at six per inch", "one\r\ntwo\r\n", {{"0 0 n one", "1 0 n two"}}},
    {"a line feed alone keeps the carriage where it is", "ab\ncd", {{"0 0 n ab", "1 342 n cd"}}},
    {"blanks move the head and leave no run", "  a  b  \r\n", {{"0 342 n a  b"}}},
    {"a carriage return alone overprints the line",
     "Total\r_____\r\n",
     {{"0 0 n Total", "0 0 n _____"}}},
    {"a form feed starts a new sheet", "one\r\n\fthree\r\n", {{"0 0 n one"}, {"0 0 n three"}}},
    {"a form feed on a fresh sheet makes no empty page",
     "\f\fone\r\n\f\ftwo",
     {{"0 0 n one"}, {"0 0 n two"}}},
    {"blank lines before a form feed are a blank sheet",
     "one\f\r\n\fthree",
     {{"0 0 n one"}, {}, {"0 0 n three"}}},
    {"paper with nothing on it at the end is no sheet", "one\r\n\f\r\n\r\n\f", {{"0 0 n one"}}},
    {"a form feed also returns the carriage", "abc\fdef", {{"0 0 n abc"}, {"0 0 n def"}}},
    {"the 67th line is the top of the next sheet", lines(67), {fullSheet(), {"0 0 n line 67"}}},
    {"a form feed right after a full sheet makes no empty page",
     lines(66) + "\fnext",
     {fullSheet(), {"0 0 n next"}}},
    {"condensed print until cancelled",
     "\x0f"
     "ab\r\ncd\x12"
     "ef",
     {{"0 0 c ab", "1 0 c cd", "1 200 n ef"}}},
    {"expanded print for the rest of the line",
     "a\x0e"
     "bc\rd\r\nef",
     {{"0 0 n a", "0 171 e bc", "0 0 e d", "1 0 n ef"}}},
    {"expanded print cancelled on the line",
     "\x0e"
     "ab\x14"
     "cd",
     {{"0 0 e ab", "0 684 n cd"}}},
    {"expanded on condensed is double the condensed width",
     "\x0f\x0e"
     "ab\x14"
     "c",
     {{"0 0 ce ab", "0 400 c c"}}},
    {"a form feed ends expanded print but not condensed",
     "\x0f\x0e"
     "a\fb",
     {{"0 0 ce a"}, {"0 0 c b"}}},
    {"other control bytes print nothing and take no column",
     std::string("a\x01\x07\x1b\x7f\tb", 7),
     {{"0 0 n ab"}}},
    {"bytes 128 to 255 are printed as they are",
     "\xc9\xcd\xbb \x80",
     {{"0 0 n \xc9\xcd\xbb \x80"}}},
    {"nothing printed at all is no sheet", "\r\n\f\r\n", {}},
};

TEST(PrinterInterpreter, PrintsEachCaseAsAPrinterWould) {
    // Both sides are nested lists of strings, so a mismatch prints the runs in readable form
    // beside the case's name.
    for (const Case& c : cases)
        EXPECT_EQ(describe(interpretPrinterBytes(c.bytes)), c.sheets) << c.what;
}

TEST(PrinterInterpreter, WidestLineCountsBlanksInItsPitch) {
    // A GRIDLOG heading: 14 blanks and 132 characters in condensed print, 146 in all.
    std::string heading =
        "\x0f" + std::string(14, ' ') + "Col[width]" + std::string(122, ' ') + "\r\n";
    // The 122 blanks after the text leave no run, yet they count towards the width.
    EXPECT_EQ(interpretPrinterBytes(heading).widestLine, 146 * 100);
    // The first line has more characters, but its five normal ones take 5 * 171 = 855 units and
    // the three expanded ones 3 * 342 = 1026, so the second line is the widest.
    EXPECT_EQ(interpretPrinterBytes("ab   \r\n\x0e"
                                    "abc")
                  .widestLine,
              3 * 342);
}

}  // namespace
}  // namespace printout
