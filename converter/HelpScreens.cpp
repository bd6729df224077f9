// The help screens and their texts. Each text is written as one item: the console wraps it
// at column 80, and the runs of blanks inside the texts make every break fall between
// words. The texts are split below at those same columns, one literal per screen row.
#include "converter/HelpScreens.h"

#include <span>
#include <string_view>

#include "converter/ScreenRoutines.h"

namespace converter {

namespace {

struct HelpLine {
    std::string_view text;  // empty: a line end alone
    bool fromZone = false;  // written after a zone advance, so from column 15
};

// Help screen 1, page 1: the program, its limits (19 rows with the pause).
constexpr HelpLine kFileHelpPage1[] = {
    {"SLICEUP is a compiled basic program designed to convert a simple text (ASCII)   "
     " file of FIXED LENGTH records into a second ASCII file, split into fields       "
     " recognizable by the LOTUS 1-2-3 `file import numbers' command.  For example, a"},
    {" file list from a bulletin board or a mainframe computer can be quickly turned  "
     " into a spreadsheet database, with numeric values preserved and fields properly "
     " split into separate columns."},
    {},
    {" Since the file is sliced vertically into fields, records should line up        "
     " vertically.  But don't worry about a few lines of junk if most of the file is  "
     " usable -- take what's available and edit the rest in LOTUS."},
    {},
    {"LIMITS:  This release supports drives A: through D: and file sizes up to the    "
     " capacity of your output disk.  Installed memory determines how big a file can  "
     " be read into LOTUS.  Records can be up to about 160 characters wide."},
    {},
    {" For best performance, use different drives for input and output files."},
    {},
};

// Help screen 1, page 2: the five steps (23 rows).
constexpr HelpLine kFileHelpPage2[] = {
    {"OPERATION:  The program operates in 5 steps:"},
    {},
    {"1.  Select a TEXT file from any drive.  IRMA.TXT is assumed if you don't enter a"
     "filename, but you must specify a disk drive.  Path names are currently not sup- "
     "ported."},
    {},
    {"2.  Select a disk drive and a file name to receive your formatted output.       "
     "SLICEUP.PRN is assumed as a default filename if you don't supply one."},
    {},
    {"3.  Using the cursor control keys (described in another HELP screen), divide a  "
     "sample record into fields that will become columns in LOTUS 1-2-3."},
    {},
    {"4.  Specify which fields should be considered text and which should be treated  "
     "as numbers.  Unneeded fields can be omitted from your output file.  See your    "
     "LOTUS documentation for a discussion of the FILE IMPORT NUMBERS command."},
    {},
    {"5.  Process your files:  Records from your input file are read, processed       "
     "and then written to your output file, one at a time.  Processing continues      "
     "until the last input record is handled, terminating the program."},
    {},
    {"Press ESC at any time to retreat to the preceding step.", true},
};

// Help screen 2: the keys of the template screen (20 rows).
constexpr HelpLine kTemplateHelp[] = {
    {"SELECT A SAMPLE RECORD AND SECTION IT INTO FIELDS:  Use the following cursor    "
     "control keys to select a representative record to serve as a template and then  "
     "divide the template into fields.  Each field you specify will become a separate"},
    {"column when you load the file into Lotus 1-2-3."},
    {},
    {"A line of '^^^' characters means the record selected is blank; press PgDn to    "
     "select another."},
    {},
    {" HOME   -- Redisplay this help screen"},
    {" ESC    -- Return to the output file selection screen"},
    {" RIGHT> -- Include this character in the current field"},
    {" <LEFT  -- Back space one character"},
    {" PgDn   -- Select the next record as a template"},
    {" PgUp   -- Select the previous record as a template"},
    {" END    -- Restart the template marking screen"},
    {" Grey+  -- Accept the current field and start the next field"},
    {" Grey-  -- Back up to the start of the previous field"},
    {" RETURN -- ALL DONE.  Proceed to the text/numeric selection screen"},
};

// Help screen 3: the field types (23 rows).
constexpr HelpLine kFieldTypeHelp[] = {
    {"SPECIFY HOW FIELDS SHOULD BE HANDLED DURING PROCESSING:  Now that fields have   "
     "been identified, decide whether you want them passed to Lotus as TEXT, NUMBERS, "
     "or OMITTED entirely."},
    {},
    {"TEXT fields (shown DULL on the screen) will be separated from adjacent fields by"
     "a double quote character  on either side.  Lotus will recognize it as text. Note"
     "that quote characters already present in your file will be replaced with"},
    {"single quote characters.  Otherwise, Lotus would be fooled into thinking a new  "
     "column had started, whether you use SLICEUP or not."},
    {},
    {"NUMERIC fields (shown BRIGHT on the screen) will be delimited by blanks instead "
     "of quote characters. You can switch back and forth by entering the field letter"},
    {"shown in the first column of each line.  Fields that evaluate numerically to    "
     "zero will be zero-filled to keep things lined up correctly."},
    {},
    {"A new feature:  you can now specify OMISSION of any field by pressing either    "
     "SHIFT key and entering the field letter.  To omit the first field, press SHIFT  "
     "and the 'A' key at the same time.  Do it again to switch it back."},
    {},
    {"Press ENTER when you're done.  Here you can specify that you want each record   "
     "NUMBERED during processing -- very handy for sorting once you're in Lotus."},
};
// Every line ends at the bottom of the working area and scrolls it, so the page builds
// up from the bottom and ends, with the pause, just above the status line.
void showPage(Session& session, std::span<const HelpLine> lines) {
    console::Console& con = session.con;
    showHeader(session);
    for (const HelpLine& line : lines) {
        if (line.fromZone) con.writeItem("", console::After::Zone);
        con.writeItem(line.text, console::After::EndLine);
    }
    pressAKeyToContinue(session);
}

}  // namespace

void showFileHelp(Session& session) {
    showPage(session, kFileHelpPage1);
    showPage(session, kFileHelpPage2);
}

void showTemplateHelp(Session& session) {
    showPage(session, kTemplateHelp);
}

void showFieldTypeHelp(Session& session) {
    showPage(session, kFieldTypeHelp);
}

}  // namespace converter
