// The text of "gridlog --help".
#pragma once

namespace lister {

inline constexpr const char* kUsageText =
    "Usage: gridlog [--help | --version]\n"
    "\n"
    "GRIDLOG reads a spreadsheet's cell listing (a .prn print file with one cell per\n"
    "line: address, colon, contents) and prints it as documentation pages: a header\n"
    "with the date and page number, column headings with each column's widest text,\n"
    "and one line per worksheet row with every cell's text in its column.\n"
    "\n"
    "It asks for the cell width, the page width and the rows per page (Enter takes\n"
    "the default shown), lists the .prn files of drive B: and asks for the name.\n"
    "Drives A: to D: are the folders A, B, C and D (either case) in the current\n"
    "directory. The pages go to the printer lpt1:, which appends to the file\n"
    "lpt1.out in the current directory. Esc ends the run while the listing is read.\n"
    "\n"
    "Everything else is asked on the screen; the program takes no other arguments.\n";

}  // namespace lister
