// The line reader on any bytes, through a real file: lines, single bytes with their look-back
// and end tests, mixed in any order, give exactly what the byte-by-byte rules give, and no
// line holds more than 255 characters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/files/TextFile.h"
#include "tests/fuzz/ReferenceLines.h"

using console::TextFile;

// The first byte chooses the order of operations and, with its top bit, puts the other bytes
// just before a refill, so that lines, line ends and look-back straddle one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (choice & 0x80)
        bytes.insert(0, fuzzing::fillerUpTo(TextFile::kBufferSize - (choice & 0x3F)));

    const auto file = TextFile::openInput(fuzzing::memoryFileOf(bytes), 1, "FUZZ.TXT");
    fuzzing::ReferenceReader reference(bytes);
    fuzzing::compareReaders(*file, reference, choice, bytes.size());
    file->close();
    return 0;
}
