// The text of "gridlog --help".
#pragma once

namespace lister {

// Holds the whole help text as one string: the compiler joins the adjacent literals, so each
// source line must bring its own "\n", and a lone "\n" makes an empty line. The last literal ends
// with a line feed too, so the text is complete as it stands. Ranges and defaults, such as 5 to
// 100 and 15 for the cell width, are typed in by hand; nothing here ties them to the code that
// applies them, so a changed limit has to be changed here as well. Lines stay below 80 columns,
// with option descriptions aligned by spaces. Being inline, the constant can be included from
// several sources.
inline constexpr const char* kUsageText =
    "Usage: gridlog\n"
    "       gridlog [--cell-width N] [--page-width N] [--rows N]\n"
    "               LISTING [PRINTER-FILE]\n"
    "       gridlog --help | --version\n"
    "\n"
    "GRIDLOG reads a spreadsheet's cell listing (a .prn print file with one cell per\n"
    "line: address, colon, contents) and prints it as documentation pages: a header\n"
    "with the date and page number, column headings with each column's widest text,\n"
    "and one line per worksheet row with every cell's text in its column.\n"
    "\n"
    "Started alone, it asks for the cell width, the page width and the rows per page\n"
    "(Enter takes the default shown), lists the .prn files of drive B: and asks for\n"
    "the name. Drives A: to D: are the folders A, B, C and D (either case) in the\n"
    "current directory. The pages go to the printer lpt1:, which appends to the file\n"
    "lpt1.out in the current directory. Esc ends the run while the listing is read.\n"
    "\n"
    "Given a LISTING (a file, or - for standard input), it asks nothing: the answers\n"
    "are options, and the pages, the bytes an interactive run with the same answers\n"
    "prints, are appended to PRINTER-FILE (lpt1.out in the current directory when\n"
    "not given; - for standard output). The pages name the listing as it is given.\n"
    "A failed run leaves PRINTER-FILE as it was.\n"
    "\n"
    "Options:\n"
    "  --cell-width N  printed width of one worksheet column, 5 to 100 (15)\n"
    "  --page-width N  printed width of a line, at least 4 (132)\n"
    "  --rows N        worksheet rows per page, 1 to 59 (40)\n"
    "  -h, --help      show this text and exit\n"
    "  --version       show the version and the licence and exit\n"
    "As with the questions, 0 takes the default, and a value beyond a limit is\n"
    "taken as that limit.\n"
    "\n"
    "lptpdf draws the printer file as a PDF:  gridlog LIST.PRN && lptpdf\n"
    "\n"
    "Exit status: 0 at the end of the listing or after Esc; 130 after Ctrl+C in an\n"
    "answer; 1 when the run fails (the error is reported) or the screens have no\n"
    "terminal; 2 for wrong arguments.\n"
    "\n"
    "See the manual pages gridlog(1) and lptpdf(1).\n";

}  // namespace lister
