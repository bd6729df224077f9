// STUB: to be written (printer column count, zones, tabs).
#include "console/Printer.h"

namespace console {

void Printer::writeItem(std::string_view text, After) { sink_.write(text); }
void Printer::endLine() { sink_.write("\r\n"); }
void Printer::tabTo(int) {}
void Printer::setWidthUnlimited() { width_ = 0; }
void Printer::flush() { sink_.flush(); }
void Printer::putByte(char) {}

}  // namespace console
