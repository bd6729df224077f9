// The listing reader on any bytes read from a file of the console, a window of the file's
// buffer at a time: the items, held ones included, are those of the same bytes held in
// memory, also where an item or its line end straddles a refill of the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/files/TextFile.h"
#include "lister/ConsoleByteSource.h"
#include "lister/ListingReader.h"
#include "lister/TextByteSource.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/TestConsole.h"

using console::TextFile;
using namespace lister;
using fuzzing::require;

namespace {

// Items of filler that bring the fuzzed bytes to a few bytes before the end of the first
// piece the file is read in.
FUZZ_REFERENCE std::string_view fillerUpTo(std::size_t length) {
    static const std::string filler = [] {
        std::string lines;
        while (lines.size() < TextFile::kBufferSize)
            lines.append("A1:").append(97, 'f').append("\r\n");
        return lines;
    }();
    return std::string_view(filler).substr(0, length);
}

testing_support::TestConsole& fuzzConsole() {
    static testing_support::TestConsole t;
    return t;
}

}  // namespace

// The first byte says how often an item is held back and, with its top bit, puts the other
// bytes just before a refill.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (choice & 0x80) bytes.insert(0, fillerUpTo(TextFile::kBufferSize - (choice & 0x3F)));
    const unsigned holdEvery = 2 + (choice >> 6 & 1) * 5;

    auto& t = fuzzConsole();
    t.dir.write("B/FUZZ.PRN", bytes);
    t.con.openInput(1, "B:FUZZ.PRN");
    ConsoleByteSource fromFile(t.con, 1);
    ListingReader fileReader(fromFile);
    TextByteSource fromText(bytes);
    ListingReader textReader(fromText);
    unsigned count = 0;
    bool justHeld = false;
    while (!textReader.finished()) {
        require(!fileReader.finished(), "the file has the items of the text");
        const std::string item(fileReader.nextItem());
        require(item == textReader.nextItem(), "an item read from the file is as from the text");
        // An item is held back as at a break of the batch: never twice in a row.
        if (!justHeld && ++count % holdEvery == 0) {
            fileReader.holdBack(item);
            textReader.holdBack(item);
            justHeld = true;
        } else {
            justHeld = false;
        }
    }
    require(fileReader.finished(), "the file ends where the text does");
    t.con.closeAll();
    return 0;
}
