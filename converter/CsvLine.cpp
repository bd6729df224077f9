// Writing a record's fields as one CSV line. Every record passes here: each field is looked
// at sixteen characters at a time, once, for its blanks and for anything that asks for
// more than a copy (a comma, a quote, a line end, a letter beyond ASCII); the usual field,
// a plain text or a plain number, is then copied without its blanks.
#include "converter/CsvLine.h"

#include <algorithm>
#include <bit>

#include "console/screen/ShortRuns.h"
#include "converter/CsvText.h"
#include "converter/NumberForm.h"

namespace converter {

namespace {

using console::Lanes;

// Bit j stands for character j of a field.
struct TextBits {
    std::uint64_t nonBlank = 0;
    std::uint64_t quoting = 0;  // a comma, a quote, CR or LF
    std::uint64_t high = 0;     // a byte of 128 or more: more than ASCII
};

[[gnu::always_inline]] inline TextBits bitsOf(Lanes v) {
    const Lanes quoting = v.equal(',') | v.equal('"') | v.equal('\r') | v.equal('\n');
    return {~v.equal(' ').bits() & 0xFFFFu, quoting.bits(), v.atLeast(0x80).bits()};
}

TextBits shifted(const TextBits& bits, std::size_t by) {
    return {bits.nonBlank >> by, bits.quoting >> by, bits.high >> by};
}

TextBits joined(const TextBits& low, const TextBits& high, std::size_t at) {
    return {low.nonBlank | high.nonBlank << at, low.quoting | high.quoting << at,
            low.high | high.high << at};
}

// A field of up to 64 characters is looked at sixteen at a time, the last piece
// overlapping the one before; nothing for a longer one.
[[gnu::always_inline]] inline std::optional<TextBits> textBits(const FieldText& field) {
    if (const auto window = field_lanes::windowOf(field))
        return shifted(bitsOf(window->lanes), field.from - window->at);
    if (field.count <= 32)
        return joined(bitsOf(Lanes::load(field.data())),
                      bitsOf(Lanes::load(field.data() + field.count - 16)), field.count - 16);
    if (field.count > 64) return std::nullopt;
    TextBits all;
    for (std::size_t piece = 0; piece < field.count; piece += 16) {
        const std::size_t at = std::min(piece, field.count - 16);
        all = joined(all, bitsOf(Lanes::load(field.data() + at)), at);
    }
    return all;
}

// The usual text field, at most 32 characters of which none but its blanks is below the
// comma or beyond ASCII (so no comma, quote or line end, nothing to transcode), told with
// two comparisons a piece: the bits of its characters that are not blanks. Nothing for any
// other field. A short field is looked at in the sixteen characters from its first, or, near
// the record's end, in its window (blanks around it).
[[gnu::always_inline]] inline std::optional<std::uint64_t> plainTextBits(const FieldText& field) {
    auto lookAt = [](Lanes v, unsigned& nonBlank) {
        const unsigned blanks = v.equal(' ').bits();
        nonBlank = ~blanks & 0xFFFFu;
        return (v.atMost(',') | v.atLeast(0x80)).bits() & ~blanks;
    };
    auto look = [&](const char* at, unsigned& nonBlank) {
        return lookAt(Lanes::load(at), nonBlank);
    };
    unsigned low = 0;
    if (field.count <= 16) {
        if (field.from + 16 > field.record.size()) {
            const auto window = field_lanes::windowOf(field);
            if (lookAt(window->lanes, low) != 0) return std::nullopt;
            return low >> (field.from - window->at);
        }
        const unsigned inField = (1u << field.count) - 1;
        if ((look(field.data(), low) & inField) != 0) return std::nullopt;
        return low & inField;
    }
    if (field.count > 32) return std::nullopt;
    unsigned high = 0;
    const std::size_t at = field.count - 16;
    if ((look(field.data(), low) | look(field.data() + at, high)) != 0) return std::nullopt;
    return low | static_cast<std::uint64_t>(high) << at;
}

char* putCopy(const char* from, std::size_t count, char* out) {
    console::copyShort(out, from, count);
    return out + count;
}

// What the slower ways of writing a field need besides its place: whether its blanks stay,
// the record's characters, and room for a text in UTF-8.
struct CsvTexts {
    bool keepBlanks;
    const console::Encoding& encoding;
    std::string& utf8;
};

// A field put into a line: where it ends, and whether it held more than ASCII.
struct PutField {
    char* end;
    bool beyondAscii;
};

// The usual text, ASCII and nothing to quote, is copied as it is.
PutField putText(const CsvTexts& texts, std::string_view bytes, bool quoted, bool beyondAscii,
                 char* out) {
    if (!quoted && !beyondAscii) return {putCopy(bytes.data(), bytes.size(), out), false};
    if (beyondAscii) {
        texts.utf8.clear();
        texts.encoding.appendUtf8(bytes, texts.utf8);
        bytes = texts.utf8;
    }
    return {putCsvField(bytes, quoted, out), beyondAscii};
}

// A text field that is not the usual one: it needs quotes, or letters beyond ASCII, or it is
// longer than 32 characters.
PutField putAnyText(const CsvTexts& texts, const FieldText& field, char* out) {
    const auto bits = textBits(field);
    if (!bits) {
        const std::string_view text =
            texts.keepBlanks ? field.text() : withoutBlanksAround(field.text());
        return putText(texts, text, csvNeedsQuotes(text), true, out);
    }
    if (texts.keepBlanks)
        return putText(texts, field.text(), bits->quoting != 0, bits->high != 0, out);
    if (bits->nonBlank == 0) return {out, false};
    const int first = std::countr_zero(bits->nonBlank);
    const int last = 63 - std::countl_zero(bits->nonBlank);
    const auto count = static_cast<std::size_t>(last - first + 1);
    return putText(texts, {field.data() + first, count}, bits->quoting != 0, bits->high != 0, out);
}

// A numeric field as its number in the common form, its value, or its text.
PutField putAnyNumber(const CsvTexts& texts, const FieldText& field, char* out) {
    const NumberForm form = numberForm(field.text(), out);
    if (form.kind == NumberForm::Kind::Plain) return {form.plainEnd, false};
    if (form.kind == NumberForm::Kind::Value) return {putDecimal(form.value, out), false};
    // No tool reads it as the number it starts with: it is written as text.
    const bool ascii = std::all_of(form.text.begin(), form.text.end(),
                                   [](char ch) { return static_cast<signed char>(ch) >= 0; });
    return putText(texts, form.text, true, !ascii, out);
}

// The CSV form of each field, put together in place, each followed by a comma. The usual
// fields are written here; the others by the functions above, which are handed the place
// and give it back, so that the place stays in a register through the walk.
struct CsvForm {
    char* out;
    const CsvTexts& texts;
    bool beyondAscii = false;  // whether a field held more than ASCII

    [[gnu::always_inline]] void text(std::size_t, const FieldText& field) {
        if (const auto nonBlank = plainTextBits(field)) {
            if (texts.keepBlanks) {
                out = putCopy(field.data(), field.count, out);
            } else if (*nonBlank != 0) {
                const int first = std::countr_zero(*nonBlank);
                const int last = 63 - std::countl_zero(*nonBlank);
                out =
                    putCopy(field.data() + first, static_cast<std::size_t>(last - first + 1), out);
            }
        } else {
            took(putAnyText(texts, field, out));
        }
        *out++ = ',';
    }
    // Digits with at most one point: without their blanks and plainly (no leading zeros, a
    // 0 before a lone point, no point without a fraction), unless a blank stands inside.
    [[gnu::always_inline]] void plainNumber(std::size_t i, const FieldText& field,
                                            PlainNumber plain) {
        const int first = std::countr_zero(plain.nonBlank);
        const unsigned run = plain.nonBlank >> first;
        if ((run & (run + 1)) != 0) return number(i, field);
        const char* digits = plain.lane0 + first;
        auto count = static_cast<std::size_t>(std::bit_width(run));
        while (count > 1 && digits[0] == '0' && digits[1] != '.') {
            ++digits;
            --count;
        }
        if (count > 1 && digits[count - 1] == '.') --count;
        if (digits[0] == '.') *out++ = '0';
        out = putCopy(digits, count, out);
        *out++ = ',';
    }
    [[gnu::always_inline]] void number(std::size_t, const FieldText& field) {
        took(putAnyNumber(texts, field, out));
        *out++ = ',';
    }
    [[gnu::always_inline]] void zero(std::size_t) {
        *out++ = '0';
        *out++ = ',';
    }
    void took(PutField put) {
        out = put.end;
        beyondAscii = beyondAscii || put.beyondAscii;
    }
};

}  // namespace

// The line is put together in place: a field of n characters takes at most 6n + 2 (each
// character three bytes of UTF-8, each quote doubled) or 24 for a value, and a comma.
CsvLineBuilder::CsvLineBuilder(const FieldLayout& layout, bool numberLines, bool keepBlanks,
                               const console::Encoding& encoding)
    : fields_(layout),
      longest_(6 * fields_.covered() + 27 * fields_.size() + kNumberRoom),
      numberLines_(numberLines),
      keepBlanks_(keepBlanks),
      encoding_(encoding) {}

int CsvLineBuilder::build(std::string_view record, std::int64_t number, std::string& line) {
    return buildInto(*this, record, number, line);
}

int CsvLineBuilder::build(std::string_view record, const console::ColumnMap& columns,
                          std::int64_t number, std::string& line) {
    return buildInto(*this, record, columns, number, line);
}

BuiltLine CsvLineBuilder::put(std::string_view record, const console::ColumnMap& columns,
                              std::int64_t number, char* out) {
    const CsvTexts texts{keepBlanks_, encoding_, utf8_};
    auto walked = fields_.walk(record, columns, CsvForm{out, texts});
    CsvForm& form = walked.form;
    const int zeros = walked.zeros;
    if (numberLines_) {
        form.out = numberText_.put(number, form.out, false);
    } else if (fields_.size() > 0) {
        --form.out;  // the comma after the last field
    }
    // A line of one empty field is "", as an empty line is no row to the tools.
    if (form.out == out && fields_.size() == 1) form.out = putCopy("\"\"", 2, form.out);
    beyondAscii_ = form.beyondAscii;
    return {form.out, zeros};
}

int buildCsvLine(std::string_view record, const FieldLayout& layout, bool numberLines,
                 std::int64_t number, std::string& line, bool keepBlanks) {
    return CsvLineBuilder(layout, numberLines, keepBlanks).build(record, number, line);
}

std::string csvHeaderLine(const FieldLayout& layout, bool numberLines) {
    std::string line;
    bool first = true;
    auto add = [&](std::string_view name) {
        if (!first) line.push_back(',');
        first = false;
        appendCsvField(line, name);
    };
    for (int k = 1; k <= layout.fieldCount; ++k)
        if (!layout.isOmitted[k]) add(fieldName(layout, k));
    if (numberLines) add(kRecordNumberName);
    if (line.empty() && !first) line = "\"\"";
    return line;
}

}  // namespace converter
