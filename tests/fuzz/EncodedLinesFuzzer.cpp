// The records of an input in UTF-8 or in a single-byte set (cp1252, which leaves five bytes
// unused) on any bytes, through a real file, read as a conversion reads them: each line is
// what the byte rules give (255 characters at most, none of them cut, the byte-order mark
// dropped at the start of the file only, NULs dropped), and a record's columns are refused
// exactly where a plain decoder of the set finds its first byte that is no character, with
// the error naming that record and column.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/encodings/Encoding.h"
#include "console/files/TextFile.h"
#include "converter/RecordColumns.h"
#include "tests/fuzz/ReferenceLines.h"

using console::TextFile;
using fuzzing::ReferenceReader;
using fuzzing::require;

namespace {

// The bytes after `lead` that RFC 3629 allows as the second of a character, and its length.
struct Form {
    unsigned char low, high;
    std::size_t length;
};

FUZZ_REFERENCE Form formOf(unsigned char lead) {
    if (lead < 0x80) return {0, 0, 1};
    if (lead >= 0xC2 && lead <= 0xDF) return {0x80, 0xBF, 2};
    if (lead == 0xE0) return {0xA0, 0xBF, 3};
    if (lead == 0xED) return {0x80, 0x9F, 3};
    if (lead >= 0xE1 && lead <= 0xEF) return {0x80, 0xBF, 3};
    if (lead == 0xF0) return {0x90, 0xBF, 4};
    if (lead == 0xF4) return {0x80, 0x8F, 4};
    if (lead >= 0xF1 && lead <= 0xF3) return {0x80, 0xBF, 4};
    return {0, 0, 0};
}

// The column (from 1) of the first bytes of a UTF-8 text that are no character; 0 when
// there are none.
FUZZ_REFERENCE std::size_t firstBadUtf8(std::string_view text) {
    std::size_t column = 1;
    for (std::size_t at = 0; at < text.size(); ++column) {
        const Form form = formOf(static_cast<unsigned char>(text[at]));
        if (form.length == 0 || at + form.length > text.size()) return column;
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            const bool fits =
                i == 1 ? byte >= form.low && byte <= form.high : byte >= 0x80 && byte <= 0xBF;
            if (!fits) return column;
        }
        at += form.length;
    }
    return 0;
}

// The same for cp1252, in which 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for nothing.
FUZZ_REFERENCE std::size_t firstBadCp1252(std::string_view text) {
    const auto at = text.find_first_of(std::string_view("\x81\x8D\x8F\x90\x9D"));
    return at == std::string_view::npos ? 0 : at + 1;
}

// The bytes the lines of a file are cut from: the text before its Ctrl-Z, NULs dropped,
// without its byte-order mark.
FUZZ_REFERENCE std::string textOf(std::string_view bytes, bool utf8) {
    bytes = bytes.substr(0, bytes.find('\x1a'));
    if (utf8 && bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::string text;
    text.reserve(bytes.size());
    for (const char ch : bytes)
        if (ch != '\0') text.push_back(ch);
    return text;
}

// The column at which mapping the record's columns fails, 0 when it does not; the error
// must name the file, the record and that column.
std::size_t refusedColumn(const console::Encoding& encoding, const std::string& record,
                          std::int64_t number) {
    console::ColumnMap columns;
    try {
        converter::mapRecordColumns(encoding, record, number, 1, "FUZZ.TXT", columns);
    } catch (const console::ConsoleError& e) {
        require(e.code() == console::err::BadCharacter && e.file().number == 1 &&
                    e.file().name == "FUZZ.TXT",
                "bytes that are no character raise 59 for the file");
        const std::string prefix = "record " + std::to_string(number) + ", column ";
        require(e.where().starts_with(prefix), "the error names the record");
        return std::stoul(e.where().substr(prefix.size()));
    }
    return 0;
}

}  // namespace

// The first byte chooses the order of operations; its bit 0x40 reads cp1252 in place of
// UTF-8; its top bit puts the other bytes just before a refill, so that characters, lines
// and line ends straddle one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const bool utf8 = (choice & 0x40) == 0;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (choice & 0x80)
        bytes.insert(0, fuzzing::fillerUpTo(TextFile::kBufferSize - (choice & 0x3F)));
    static const console::Encoding kUtf8 = console::Encoding::named("utf-8");
    static const console::Encoding kCp1252 = console::Encoding::named("cp1252");
    const console::Encoding& encoding = utf8 ? kUtf8 : kCp1252;
    const auto firstBad = utf8 ? firstBadUtf8 : firstBadCp1252;
    // Where the whole text is characters, no line may be cut inside one: asked once a line
    // is refused, since most are not.
    const auto everyByteACharacter = [&] { return firstBad(textOf(bytes, utf8)) == 0; };

    const auto file = TextFile::openInput(fuzzing::memoryFileOf(bytes), 1, "FUZZ.TXT");
    file->setCharacters(encoding);
    ReferenceReader reference(
        bytes, utf8 ? ReferenceReader::Characters::Utf8 : ReferenceReader::Characters::Bytes);
    std::int64_t record = 0;
    fuzzing::compareReaders(*file, reference, choice, bytes.size(), true, [&](const auto& line) {
        const std::size_t column = refusedColumn(encoding, line, ++record);
        require(column == firstBad(line), "refused at the first byte that is no character");
        require(column == 0 || !everyByteACharacter(), "no character cut by the end of a line");
        require(encoding.width(line) <= TextFile::kMaxLine, "no line over 255 characters");
    });
    file->close();
    return 0;
}
