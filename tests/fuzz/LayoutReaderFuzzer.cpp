// The layout reader on any bytes, read through a real file line by line as a run from a script
// reads its layout: it takes no line after the one it refuses, never more than its limit
// allows, and a layout it accepts is one the conversion can serve, which reads back the same
// from the file the screens would save for it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "console/files/TextFile.h"
#include "converter/LayoutFile.h"
#include "tests/fuzz/FuzzCheck.h"

using converter::FieldLayout;
using converter::LayoutReading;
using fuzzing::require;

namespace {

int memoryFile() {
    static const int fd = memfd_create("layout-reader-input", 0);
    return fd;
}

// Blank lines that bring the count of the reader's limit to a few bytes short of it.
std::string blankLinesUpTo(std::size_t count) {
    std::string lines;
    lines.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        lines += "\r\n";
    return lines;
}

void requireServable(const converter::LayoutFile& file) {
    const FieldLayout& layout = file.layout;
    require(layout.fieldCount >= 1 && layout.fieldCount <= converter::kMaxFields, "1 to 26 fields");
    require(layout.fieldStart[0] == 1, "the first field starts at column 1");
    for (int k = 1; k <= layout.fieldCount; ++k)
        require(layout.fieldStart[k] >= layout.fieldStart[k - 1], "fields in order");
    const int k = layout.fieldCount;
    require(layout.fieldStart[k] > layout.fieldStart[k - 1], "the last field covers a column");
    require(layout.fieldStart[k] <= converter::kMaxRecordColumns + 1, "within 255 columns");
    for (int bit = 0; bit < 32; ++bit)
        if (file.typesFromFirstRecord & (1u << bit))
            require(bit >= 1 && bit <= k && !layout.isOmitted[bit],
                    "only fields written are typed by the first record");
}

// The file saved for the layout (a field typed by the first record saved as text) reads
// back as the same layout.
void requireReadsBack(const converter::LayoutFile& file) {
    const LayoutReading again =
        converter::readLayoutFile(converter::layoutFileLines(file.layout, file.numberLines));
    require(again.errorLine == 0, "a saved layout reads back");
    const FieldLayout& a = file.layout;
    const FieldLayout& b = again.file.layout;
    require(a.fieldCount == b.fieldCount && a.fieldStart == b.fieldStart &&
                a.isOmitted == b.isOmitted && again.file.numberLines == file.numberLines,
            "the same fields read back");
    for (int k = 1; k <= a.fieldCount; ++k)
        require(a.isOmitted[k] || a.isNumeric[k] == b.isNumeric[k], "the same types read back");
}

}  // namespace

// The first byte's top bit puts the other bytes after blank lines that bring the reader
// within its low six bits of its limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (choice & 0x80)
        bytes.insert(0, blankLinesUpTo(converter::kLongestLayoutFile - (choice & 0x3F)));

    const int fd = memoryFile();
    require(fd >= 0 && ::ftruncate(fd, 0) == 0, "a memory file");
    require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
            "the input written");
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const auto file = console::TextFile::openInput(path, 3, "LAYOUT.CSV");
    std::size_t taken = 0;
    const LayoutReading reading = converter::readLayoutFile([&](std::string& line) {
        if (file->atEnd()) return false;
        file->readLine(line);
        ++taken;
        return true;
    });
    file->close();
    require(taken <= converter::kLongestLayoutFile + 1, "no line past the limit is taken");
    if (reading.errorLine == 0) {
        requireServable(reading.file);
        requireReadsBack(reading.file);
        return 0;
    }
    require(!reading.error.empty(), "a refusal says why");
    require(reading.errorLine >= 1 && static_cast<std::size_t>(reading.errorLine) <= taken + 1,
            "the refused line is one that was read");
    require(static_cast<std::size_t>(reading.errorLine) >= taken,
            "no line is taken after the one refused");
    return 0;
}
