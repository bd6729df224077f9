// The character set of an input file: what its bytes stand for, where its characters (the
// columns of a record) start and end, how a record's text shows on the PC screen, and the
// same text in UTF-8 for the outputs of today's tools. Code page 437 is the default and
// takes every byte as one character, as the programs always did.
//
// For the writers of UTF-8 outputs (CSV, XLSX), one call per field:
//     session.options.encoding.appendUtf8(fieldText, line);
// appends the field's characters as UTF-8: code page 437 and the other single-byte sets by
// a table of 256 entries, UTF-8 as it is (mapColumns has checked the record), any other set
// by iconv. The field must be cut from a record that mapColumns accepted, at its columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/values/Utf8.h"

namespace console {

// A name that no character set goes by, or one whose records cannot be read as lines of
// ASCII bytes. what() is the message for the user.
struct EncodingRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes that stand for no character of the encoding, `offset` bytes into a text.
struct InvalidBytes {
    std::size_t offset;
};

// The glyph a character without one of code page 437 shows as: the small black square.
inline constexpr std::uint8_t kSubstituteGlyph = 254;

class Encoding {
  public:
    enum class Kind {
        Cp437,       // the PC's own: every byte a character, shown as it is
        SingleByte,  // every byte a character (or none, as 0x81 in cp1252)
        Utf8,
        MultiByte,  // another set of iconv with characters of more than one byte
    };

    // Code page 437.
    Encoding();
    // The set a name stands for: the programs' own names first (console/values/
    // CharacterSets.h), then any name iconv knows, compared as iconv compares them. A set
    // in which the ASCII bytes are not themselves, or in which a line end, a NUL, a Ctrl-Z,
    // a blank or a double quote can be part of a longer character (UTF-16, UTF-32, UTF-7,
    // the ISO-2022 sets), is refused: records are lines of ASCII-controlled bytes.
    static Encoding named(std::string_view name);

    // The name it was asked by ("cp437" for the default).
    const std::string& name() const;
    Kind kind() const { return kind_; }
    bool isCp437() const { return kind() == Kind::Cp437; }
    // Whether a column is always one byte.
    bool columnsAreBytes() const { return kind() == Kind::Cp437 || kind() == Kind::SingleByte; }

    // Reading records. The mark that may open a file in this encoding and is no part of
    // its text (UTF-8's byte-order mark); empty for the others.
    std::string_view byteOrderMark() const;
    // The line reader's limit: the bytes of the first `count` characters of `bytes` once
    // they hold them whole, nothing while they hold fewer (or the last is cut short). A
    // character is never cut; bytes that are no character count one each.
    std::optional<std::size_t> lengthOfFirstCharacters(std::string_view bytes,
                                                       std::size_t count) const;
    // Maps the columns of a record into `map`. Returns 0 when every byte belongs to a
    // character of the encoding, otherwise the column (counted from 1) at which the first
    // bytes that are none stand; `map` then holds the columns before it.
    std::size_t mapColumns(std::string_view record, ColumnMap& map) const {
        if (kind_ != Kind::Cp437) return mapCharacters(record, map);
        map.setBytes(record.size());
        return 0;
    }

    // The screen: one PC character per character of `text`, its code page 437 glyph where
    // it has one, kSubstituteGlyph where it has none (or where its glyph is one that the
    // screen takes as a control: bell, line end, form feed, cursor moves). ASCII and the
    // control bytes stand for themselves, as in code page 437.
    void appendGlyphs(std::string_view text, std::string& out) const;
    std::string glyphs(std::string_view text) const;
    // The number of characters of `text`, the cells its glyphs take.
    std::size_t width(std::string_view text) const {
        if (columnsAreBytes()) return text.size();
        return kind_ == Kind::Utf8 ? utf8CharacterCount(text) : widthOfCharacters(text);
    }
    // The same for a text shown again and again (a line of the conversion): the text itself
    // where it shows as it is (code page 437, ASCII alone), else its glyphs in `buffer`.
    std::string_view screenText(std::string_view text, std::string& buffer) const;

    // The outputs in UTF-8 (see above); raises InvalidBytes at bytes that stand for no
    // character of a single-byte or iconv set.
    void appendUtf8(std::string_view field, std::string& out) const;

    struct Tables;
    class Definition;

  private:
    explicit Encoding(std::shared_ptr<const Definition> definition);
    std::size_t mapCharacters(std::string_view record, ColumnMap& map) const;
    std::size_t widthOfCharacters(std::string_view text) const;

    std::shared_ptr<const Definition> definition_;
    Kind kind_;  // the definition's, at hand for every record
};

}  // namespace console
