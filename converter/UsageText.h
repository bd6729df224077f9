// The text of "sliceup --help".
#pragma once

namespace converter {

// Holds the whole help text as one string constant: the compiler joins the adjacent literals into
// a single literal, so each line needs its own \n, and leaving one out would run two printed lines
// together. The text is plain data that nothing here checks against the option handling, so a
// changed option, key or exit status has to be changed here by hand as well. No line is wider than
// 80 columns (the one starting "mark columns" fills all 80), and option descriptions start at
// column 23, after "  --save-layout FILE" and two blanks. Being inline, the constant can be
// included from several sources without duplicate definitions.
inline constexpr const char* kUsageText =
    "Usage: sliceup [--csv] [--save-layout FILE]\n"
    "       sliceup --layout FILE [--csv] [--numbered] INPUT OUTPUT\n"
    "       sliceup --help | --version\n"
    "\n"
    "SLICEUP slices a text file of fixed-length records into a spreadsheet \"Import\n"
    "Numbers\" file. Pick the input and output files, choose a sample record as the\n"
    "template, cut it into up to 26 fields with the cursor keys, mark each field as\n"
    "numeric, text or omitted, and every record becomes one line of the output file.\n"
    "\n"
    "Drives A: to D: are the folders A, B, C and D (either case) in the current\n"
    "directory; file names are DOS names such as A:IRMA.TXT. Input files are DOS or\n"
    "Unix text files: a file whose first 64 KiB hold a line feed and no carriage\n"
    "return has its lines ended by line feeds.\n"
    "\n"
    "Keys: Home shows help, Esc goes back a step. On the template: Right and Left\n"
    "mark columns, Grey+ starts the next field, Grey- backs up a field, PgDn and PgUp\n"
    "pick another sample, Enter is done. On the field list: a letter toggles numeric\n"
    "or text, Shift with the letter omits the field. SLICEUP turns Caps Lock on:\n"
    "plain letter keys type capitals.\n"
    "\n"
    "Options:\n"
    "  --csv               write CSV (RFC 4180) that today's spreadsheets open as it\n"
    "                      is: the same fields, comma-separated, text in double\n"
    "                      quotes, CR LF line ends, no Ctrl-Z\n"
    "  --save-layout FILE  with the screens: when a conversion starts, write its\n"
    "                      layout to FILE, a CSV schema (column,start,length,type)\n"
    "  --layout FILE       no screens: convert INPUT into OUTPUT with the layout in\n"
    "                      FILE (saved, or written by hand as column,start,length);\n"
    "                      - is standard input or output; the counts go to standard\n"
    "                      error; OUTPUT takes its place only when complete\n"
    "  --numbered          with --layout: end every line with its record number\n"
    "  -h, --help          show this text and exit\n"
    "  --version           show the version and the licence and exit\n"
    "\n"
    "Exit status: 0 when done; 1 when a run fails (a message names the file and\n"
    "the cause) or the screens have no terminal; 2 for wrong arguments.\n"
    "\n"
    "See the manual page sliceup(1).\n";

}  // namespace converter
