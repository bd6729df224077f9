// STUB: to be written (file numbers, DOS text lines, Ctrl-Z end).
#include "console/TextFiles.h"

#include "console/ConsoleError.h"
#include "console/TextFile.h"

namespace console {

TextFiles::TextFiles(const DriveSet& drives) : drives_(drives) {}
TextFiles::~TextFiles() = default;
TextFile& TextFiles::file(int) { throw ConsoleError(52); }
void TextFiles::openInput(int, std::string_view) { throw ConsoleError(53); }
void TextFiles::openOutput(int, std::string_view) { throw ConsoleError(71); }
bool TextFiles::atEnd(int) { throw ConsoleError(52); }
std::string TextFiles::readLine(int) { throw ConsoleError(52); }
void TextFiles::readLine(int, std::string&) { throw ConsoleError(52); }
int TextFiles::readChar(int) { throw ConsoleError(52); }
void TextFiles::unreadChar(int) { throw ConsoleError(52); }
void TextFiles::writeItem(int, std::string_view, After) { throw ConsoleError(52); }
void TextFiles::endLine(int) { throw ConsoleError(52); }
void TextFiles::tabTo(int, int) { throw ConsoleError(52); }
void TextFiles::closeAll() { open_.clear(); }
std::vector<std::string> TextFiles::listEntries(std::string_view) const { throw ConsoleError(53); }

}  // namespace console
