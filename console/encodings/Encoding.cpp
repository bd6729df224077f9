// The encodings: the programs' own single-byte tables and UTF-8, and iconv's sets, each
// looked at once, when it is named, for what its bytes are.
#include "console/encodings/Encoding.h"

#include <array>
#include <cstring>

#include "console/encodings/IconvCharacters.h"
#include "console/screen/ByteScan.h"
#include "console/screen/CodePage437.h"
#include "console/screen/CtrlZ.h"
#include "console/screen/Screen.h"
#include "console/values/CharacterSets.h"
#include "console/values/Utf8.h"

namespace console {

// What each byte of a single-byte set stands for, worked out once.
struct Encoding::Tables {
    std::array<char32_t, 256> character{};  // kNoCharacter: none
    std::array<std::uint8_t, 256> glyph{};
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<std::uint8_t, 256> utf8Length{};  // 0: no character
    bool everyByteValid = true;
};

class Encoding::Definition {
  public:
    std::string name;
    Kind kind = Kind::Cp437;
    Tables tables;                           // Cp437 and SingleByte
    std::unique_ptr<IconvCharacters> iconv;  // MultiByte
};

namespace {

using Step = IconvCharacters::Step;

// The glyph of a character on the PC screen.
std::uint8_t glyphOf(char32_t cp) {
    if (cp < 0x80) return static_cast<std::uint8_t>(cp);
    const int code = unicodeToCp437(cp);
    if (code < 0) return kSubstituteGlyph;
    const char glyph = static_cast<char>(code);
    return showsAsWritten(std::string_view(&glyph, 1)) ? static_cast<std::uint8_t>(code)
                                                       : kSubstituteGlyph;
}

template <class Character>
Encoding::Tables singleByteTables(Character character) {
    Encoding::Tables tables;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const char32_t cp = character(byte);
        tables.character[byte] = cp;
        if (cp == kNoCharacter) {
            tables.glyph[byte] = kSubstituteGlyph;
            tables.everyByteValid = false;
            continue;
        }
        tables.glyph[byte] = glyphOf(cp);
        std::string utf8;
        appendUtf8(utf8, cp);
        std::memcpy(tables.utf8[byte].data(), utf8.data(), utf8.size());
        tables.utf8Length[byte] = static_cast<std::uint8_t>(utf8.size());
    }
    return tables;
}

// The PC screen shows every byte of a code page 437 record as it is.
Encoding::Tables pcTables() {
    Encoding::Tables tables = singleByteTables(cp437Character);
    for (int b = 0; b < 256; ++b)
        tables.glyph[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    return tables;
}

// The end of the run of ASCII bytes from `at` on, looked at sixteen bytes at a time.
std::size_t asciiRun(std::string_view text, std::size_t at) {
    return firstBeyondAscii(reinterpret_cast<const unsigned char*>(text.data()), at, text.size());
}

// The bytes that give a record its structure: no character of several bytes may hold one
// after its first byte, or a line, a quote or a field's blanks would be cut inside it.
constexpr unsigned char kStructureBytes[] = {0x00, 0x0A, 0x0D, kCtrlZ, 0x20, 0x22};

std::string bytesOf(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Whether `bytes` can be completed into one character within four bytes. Some sets of
// iconv call every text shorter than their longest characters incomplete and check its
// bytes only once it is long enough; so a completion is looked for, a byte at a time.
bool completes(const IconvCharacters& set, const std::string& bytes) {
    const Step step = set.first(bytes);
    if (step.kind == Step::Character) return step.length == bytes.size();
    if (step.kind != Step::Incomplete || bytes.size() >= 4) return false;
    for (int b = 0; b < 0x100; ++b) {
        const std::string longer = bytes + static_cast<char>(b);
        const Step next = set.first(longer);
        if (next.kind == Step::Character && next.length == longer.size()) return true;
        if (next.kind == Step::Incomplete && longer.size() < 4 && completes(set, longer))
            return true;
    }
    return false;
}

// Whether a structure byte can follow `prefix` (the start of a longer character) inside
// the character.
bool structureByteMayFollow(const IconvCharacters& set, const std::string& prefix) {
    for (const unsigned char s : kStructureBytes)
        if (completes(set, prefix + static_cast<char>(s))) return true;
    return false;
}

// A byte after `prefix` that leaves the character still incomplete, if any.
bool longerPrefix(const IconvCharacters& set, std::string& prefix) {
    for (int b = 0x21; b < 0x100; ++b) {
        const Step step = set.first(prefix + static_cast<char>(b));
        if (step.kind == Step::Incomplete) {
            prefix += static_cast<char>(b);
            return true;
        }
    }
    return false;
}

[[noreturn]] void refuseAsNotAscii(const std::string& name) {
    throw EncodingRefused("encoding '" + name +
                          "' is not ASCII-compatible: records are lines of ASCII bytes");
}

// Looks at what every byte of an iconv set is alone, and at the bytes that may follow the
// first byte of a longer character (a few of its longer starts, as far as four bytes).
std::shared_ptr<Encoding::Definition> iconvDefinition(const std::string& name) {
    auto set = IconvCharacters::open(name);
    if (!set)
        throw EncodingRefused("unknown encoding '" + name +
                              "' (iconv -l lists the names this system knows)");
    std::array<Step, 256> alone{};
    bool multiByte = false;
    for (int b = 0; b < 256; ++b) {
        const Step step = set->first(bytesOf({static_cast<unsigned char>(b)}));
        alone[static_cast<std::size_t>(b)] = step;
        const bool asItself = step.kind == Step::Character && step.codePoint == char32_t(b);
        if (b < 0x80 && !asItself) refuseAsNotAscii(name);
        if (step.kind == Step::Shift) refuseAsNotAscii(name);
        if (step.kind == Step::Incomplete) multiByte = true;
    }
    auto definition = std::make_shared<Encoding::Definition>();
    definition->name = name;
    if (!multiByte) {
        definition->kind = Encoding::Kind::SingleByte;
        definition->tables = singleByteTables([&](std::uint8_t byte) {
            const Step& step = alone[byte];
            return step.kind == Step::Character ? step.codePoint : kNoCharacter;
        });
        return definition;
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        if (alone[static_cast<std::size_t>(lead)].kind != Step::Incomplete) continue;
        std::string prefix = bytesOf({static_cast<unsigned char>(lead)});
        do {
            if (structureByteMayFollow(*set, prefix)) refuseAsNotAscii(name);
        } while (prefix.size() < 3 && longerPrefix(*set, prefix));
    }
    definition->kind = Encoding::Kind::MultiByte;
    definition->iconv = std::move(set);
    return definition;
}

std::shared_ptr<const Encoding::Definition> pcDefinition() {
    static const auto pc = [] {
        auto definition = std::make_shared<Encoding::Definition>();
        definition->name = "cp437";
        definition->tables = pcTables();
        return definition;
    }();
    return pc;
}

std::shared_ptr<Encoding::Definition> ownDefinition(const CharacterSetInfo& row,
                                                    std::string_view name) {
    auto definition = std::make_shared<Encoding::Definition>();
    definition->name = std::string(name);
    if (row.set == CharacterSet::Cp437) {
        definition->tables = pcTables();
    } else if (row.set == CharacterSet::Utf8) {
        definition->kind = Encoding::Kind::Utf8;
    } else {
        definition->kind = Encoding::Kind::SingleByte;
        definition->tables = singleByteTables(row.byteCharacter);
    }
    return definition;
}

}  // namespace

Encoding::Encoding() : definition_(pcDefinition()), kind_(Kind::Cp437) {}

Encoding::Encoding(std::shared_ptr<const Definition> definition)
    : definition_(std::move(definition)), kind_(definition_->kind) {}

Encoding Encoding::named(std::string_view name) {
    if (const CharacterSetInfo* row = characterSetNamed(name))
        return Encoding(ownDefinition(*row, name));
    return Encoding(iconvDefinition(std::string(name)));
}

const std::string& Encoding::name() const {
    return definition_->name;
}

std::string_view Encoding::byteOrderMark() const {
    return kind() == Kind::Utf8 ? kUtf8ByteOrderMark : std::string_view{};
}

std::optional<std::size_t> Encoding::lengthOfFirstCharacters(std::string_view bytes,
                                                             std::size_t count) const {
    switch (kind()) {
        case Kind::Cp437:
        case Kind::SingleByte:
            if (bytes.size() < count) return std::nullopt;
            return count;
        case Kind::Utf8:
            return utf8LengthOfFirstCharacters(bytes, count);
        case Kind::MultiByte:
            break;
    }
    std::size_t at = 0;
    for (; count > 0; --count) {
        if (at == bytes.size()) return std::nullopt;
        const Step step = definition_->iconv->first(bytes.substr(at));
        if (step.kind == Step::Incomplete) return std::nullopt;
        at += step.kind == Step::Character ? step.length : 1;
    }
    return at;
}

namespace {

// A record in UTF-8. A letter of two bytes, as most are, is checked here; the others as
// utf8CharacterLength has it.
std::size_t mapUtf8(std::string_view record, ColumnMap& map) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.data());
    const std::size_t size = record.size();
    map.startCharacters();
    std::size_t shift = 0;  // the bytes of the characters so far past their columns
    for (std::size_t at = firstBeyondAscii(bytes, 0, size); at < size;) {
        const unsigned char lead = bytes[at];
        std::size_t length;
        if (lead >= 0xC2 && lead <= 0xDF && size - at >= 2 && (bytes[at + 1] & 0xC0) == 0x80) {
            length = 2;
        } else if (length = utf8CharacterLength(record.substr(at)); length == 0) {
            map.finish(at, at - shift);
            return at - shift + 1;
        }
        map.addWide(at - shift, at, length);
        shift += length - 1;
        at = firstBeyondAscii(bytes, at + length, size);
    }
    map.finish(size, size - shift);
    return 0;
}

}  // namespace

// Records of today are mostly ASCII: the runs of ASCII are passed over sixteen bytes at a
// time, and only the characters of more than one byte are looked at, and kept.
std::size_t Encoding::mapCharacters(std::string_view record, ColumnMap& map) const {
    const Tables& tables = definition_->tables;
    switch (kind()) {
        case Kind::Cp437:
            map.setBytes(record.size());
            return 0;
        case Kind::SingleByte:
            map.setBytes(record.size());
            if (tables.everyByteValid) return 0;
            for (std::size_t i = asciiRun(record, 0); i < record.size();
                 i = asciiRun(record, i + 1)) {
                if (tables.utf8Length[static_cast<unsigned char>(record[i])] != 0) continue;
                map.setBytes(i);
                return i + 1;
            }
            return 0;
        case Kind::Utf8:
            return mapUtf8(record, map);
        case Kind::MultiByte:
            break;
    }
    map.startCharacters();
    std::size_t at = 0;
    std::size_t column = 0;
    for (;;) {
        const std::size_t run = asciiRun(record, at);
        column += run - at;
        at = run;
        if (at == record.size()) break;
        const std::string_view rest = record.substr(at);
        std::size_t length = 0;
        if (const Step step = definition_->iconv->first(rest); step.kind == Step::Character)
            length = step.length;
        if (length == 0) {
            map.finish(at, column);
            return column + 1;
        }
        if (length > 1) map.addWide(column, at, length);
        column += 1;
        at += length;
    }
    map.finish(record.size(), column);
    return 0;
}

void Encoding::appendGlyphs(std::string_view text, std::string& out) const {
    const Tables& tables = definition_->tables;
    switch (kind()) {
        case Kind::Cp437:
            out.append(text);
            return;
        case Kind::SingleByte:
            for (const char byte : text)
                out.push_back(static_cast<char>(tables.glyph[static_cast<unsigned char>(byte)]));
            return;
        case Kind::Utf8:
        case Kind::MultiByte:
            break;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t run = asciiRun(text, at);
        out.append(text.substr(at, run - at));
        if (run == text.size()) return;
        const std::string_view rest = text.substr(run);
        std::size_t length = 0;
        char32_t cp = 0;
        if (kind() == Kind::Utf8) {
            length = utf8CharacterLength(rest);
            if (length > 0) cp = utf8CodePoint(rest, length);
        } else if (const Step step = definition_->iconv->first(rest);
                   step.kind == Step::Character) {
            length = step.length;
            cp = step.codePoint;
        }
        out.push_back(static_cast<char>(length > 0 ? glyphOf(cp) : kSubstituteGlyph));
        at = run + (length > 0 ? length : 1);
    }
}

std::string Encoding::glyphs(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    appendGlyphs(text, out);
    return out;
}

std::size_t Encoding::widthOfCharacters(std::string_view text) const {
    switch (kind()) {
        case Kind::Cp437:
        case Kind::SingleByte:
            return text.size();
        case Kind::Utf8:
            return utf8CharacterCount(text);
        case Kind::MultiByte:
            break;
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const Step step = definition_->iconv->first(text.substr(at));
        at += step.kind == Step::Character ? step.length : 1;
    }
    return count;
}

std::string_view Encoding::screenText(std::string_view text, std::string& buffer) const {
    if (isCp437() || asciiRun(text, 0) == text.size()) return text;
    buffer.clear();
    appendGlyphs(text, buffer);
    return buffer;
}

void Encoding::appendUtf8(std::string_view field, std::string& out) const {
    const Tables& tables = definition_->tables;
    switch (kind()) {
        case Kind::Utf8:
            out.append(field);
            return;
        case Kind::MultiByte: {
            std::size_t stopped = 0;
            if (!definition_->iconv->appendUtf8(field, out, stopped)) throw InvalidBytes{stopped};
            return;
        }
        case Kind::Cp437:
        case Kind::SingleByte:
            break;
    }
    std::size_t at = 0;
    while (at < field.size()) {
        // Runs of ASCII go out as they are.
        const std::size_t run = asciiRun(field, at);
        out.append(field.substr(at, run - at));
        if (run == field.size()) return;
        const auto byte = static_cast<unsigned char>(field[run]);
        const std::size_t length = tables.utf8Length[byte];
        if (length == 0) throw InvalidBytes{run};
        out.append(tables.utf8[byte].data(), length);
        at = run + 1;
    }
}

}  // namespace console
