// A printer file is text with a few control bytes; binary data is full of other ones.
#include "printout/PrinterFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "console/cli/base/Messages.h"

namespace printout {
namespace {

// Control bytes a text printer file may hold: the ones the printer obeys, and the backspace,
// tabs, escape (of printer commands) and end-of-file marker that text files of the time held.
bool isPrinterControl(unsigned char byte) {
    constexpr std::string_view controls = "\b\t\n\v\f\r\x0e\x0f\x12\x14\x1a\x1b";
    return byte != 0 && controls.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool isForeign(unsigned char byte) {
    return (byte < 32 && !isPrinterControl(byte)) || byte == 127;
}

bool leavesInk(unsigned char byte) {
    return byte > 32 && byte != 127 && byte != 255;
}

}  // namespace

std::size_t foreignByteCount(std::string_view bytes) {
    return static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
        return isForeign(static_cast<unsigned char>(c));
    }));
}

// A stray byte may come from a printer command's parameter; binary data has them everywhere
// (a NUL or other control byte in more than one byte out of a hundred).
bool isBinaryData(std::size_t foreign, std::size_t size) {
    return foreign * 100 > size;
}

std::optional<std::string> whyNotPrinterOutput(std::string_view bytes) {
    if (bytes.empty()) return "the file is empty";
    auto asByte = [](char c) { return static_cast<unsigned char>(c); };
    std::size_t foreign = foreignByteCount(bytes);
    if (isBinaryData(foreign, bytes.size()))
        return "this is not printer output (binary data: " +
               console::counted(static_cast<std::int64_t>(foreign), "byte that is",
                                "bytes that are") +
               " neither text nor printer control)";
    if (std::none_of(bytes.begin(), bytes.end(), [&](char c) { return leavesInk(asByte(c)); }))
        return "the file holds no printable text";
    return std::nullopt;
}

std::optional<std::string> whyNotPrintable(const Printout& printout, std::string_view bytes) {
    if (printout.sheets.empty()) return "the file holds no printable text";
    auto inches = (printout.widestLine + unitsPerInch - 1) / unitsPerInch;
    if (inches <= widestPrintableInches) return std::nullopt;
    std::string reason = "a line is " + std::to_string(inches) + " inches wide, wider than the " +
                         std::to_string(widestPrintableInches) + " inches a page can be";
    // A line feed alone moves the paper, not the carriage, so Unix text runs off to the right.
    if (bytes.find('\n') != std::string_view::npos && bytes.find('\r') == std::string_view::npos)
        reason += " (its lines end in a line feed alone; unix2dos gives them CR LF)";
    return reason;
}

}  // namespace printout
