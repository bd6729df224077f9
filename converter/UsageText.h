// The text of "sliceup --help".
#pragma once

namespace converter {

inline constexpr const char* kUsageText =
    "Usage: sliceup [--help | --version]\n"
    "\n"
    "SLICEUP slices a text file of fixed-length records into a spreadsheet \"Import\n"
    "Numbers\" file. Pick the input and output files, choose a sample record as the\n"
    "template, cut it into up to 26 fields with the cursor keys, mark each field as\n"
    "numeric, text or omitted, and every record becomes one line of the output file.\n"
    "\n"
    "Drives A: to D: are the folders A, B, C and D (either case) in the current\n"
    "directory; file names are DOS names such as A:IRMA.TXT. Input files are DOS text\n"
    "files (CR LF line ends; convert Unix files with unix2dos).\n"
    "\n"
    "Keys: Home shows help, Esc goes back a step. On the template: Right and Left\n"
    "mark columns, Grey+ starts the next field, Grey- backs up a field, PgDn and PgUp\n"
    "pick another sample, Enter is done. On the field list: a letter toggles numeric\n"
    "or text, Shift with the letter omits the field. SLICEUP turns Caps Lock on: plain\n"
    "letter keys type capitals.\n"
    "\n"
    "Everything else is asked on the screen; the program takes no other arguments.\n";

}  // namespace converter
