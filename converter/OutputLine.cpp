// Writing the fields of a record in the import format.
#include "converter/OutputLine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "console/screen/AsciiCase.h"
#include "console/screen/ByteScan.h"
#include "console/screen/ShortRuns.h"
#include "console/values/NumberText.h"
#include "console/values/NumericValue.h"

namespace converter {

// Every record passes here: sixteen characters are looked at, and their quotes replaced,
// at once.
int replaceQuotes(std::string& text) {
    return console::replaceByte(reinterpret_cast<unsigned char*>(text.data()), text.size(), '"',
                                '\'');
}

namespace {

using console::Lanes;

constexpr std::uint64_t kBlanks = 0x2020202020202020ull;

// A field of at most 16 characters, blanks after it, as a vector. It is put together in
// registers: a vector read back from bytes stored just before in smaller pieces would wait
// for those stores, once per field.
Lanes paddedField(std::string_view text) {
    const std::size_t n = text.size();
    const std::uint64_t low =
        n >= 8 ? console::shortWord(text.data(), 8, ' ') : console::shortWord(text.data(), n, ' ');
    const std::uint64_t high = n > 8 ? console::shortWord(text.data() + 8, n - 8, ' ') : kBlanks;
    return Lanes::fromWords(low, high);
}

// Sixteen characters that are blanks, digits and at most one point are zero exactly when
// they hold no digit from 1 to 9. Nothing when they hold anything else.
std::optional<bool> plainDigitsAreZero(Lanes v) {
    const Lanes digit = v.within('0', '9');
    const Lanes point = v.equal('.');
    const unsigned known = (digit | v.equal(' ') | point).bits();
    const unsigned points = point.bits();
    if (known != 0xFFFFu || (points & (points - 1)) != 0) return std::nullopt;
    return (digit.bits() & ~v.equal('0').bits()) == 0;
}

// The usual numeric field, at most 16 characters of blanks, digits and at most one point,
// is told at once: it is zero exactly when it holds no digit from 1 to 9. Nothing when the
// field is anything else.
std::optional<bool> plainFieldIsZero(std::string_view text) {
    if (text.size() > 16) return std::nullopt;
    return plainDigitsAreZero(paddedField(text));
}

}  // namespace

// A sign, then digits with at most one point, blanks, tabs and line feeds ignored: with
// no exponent after them and few enough digits that the value can neither overflow nor
// vanish, the value is 0 exactly when no digit is. Anything else (an exponent, &H or &O,
// a long run of digits) is left to numericValue.
bool numericValueIsZero(std::string_view text) {
    if (const auto plain = plainFieldIsZero(text)) return *plain;
    constexpr int kFewDigits = 30;
    bool sign = false;
    bool point = false;
    unsigned nonZeroDigits = 0;
    int digits = 0;
    std::size_t i = 0;
    // Numbers in fixed columns mostly stand right-aligned behind blanks.
    while (i < text.size() && text[i] == ' ')
        ++i;
    for (; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const unsigned digit = ch - static_cast<unsigned>('0');
        if (digit <= 9) {
            nonZeroDigits |= digit;
            ++digits;
        } else if (ch == ' ' || ch == '\t' || ch == '\n') {
            continue;
        } else if (ch == '.' && !point) {
            point = true;
        } else if ((ch == '+' || ch == '-') && !sign && !point && digits == 0) {
            sign = true;
        } else {
            break;
        }
    }
    const char stop = i < text.size() ? console::asciiLower(text[i]) : '\0';
    if (stop == 'e' || stop == 'd' || stop == '&' || digits > kFewDigits)
        return console::numericValue(text) == 0;
    return nonZeroDigits == 0;
}

namespace {

// Loaded at 16 - a and at 32 - (a + n), two windows whose and selects bytes a to a + n - 1
// of sixteen (n at most 16).
constexpr unsigned char kFieldMask[48] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

// numericValueIsZero of the `count` characters of a record from `from` on. Nearly every
// numeric field is short and the record longer than sixteen characters: the sixteen record
// characters around the field are looked at at once, those outside it taken as blanks.
bool fieldIsZero(std::string_view record, std::size_t from, std::size_t count) {
    if (count <= 16 && record.size() >= 16) {
        const std::size_t at = from + 16 <= record.size() ? from : record.size() - 16;
        const std::size_t a = from - at;
        const Lanes v = Lanes::load(record.data() + at);
        const Lanes inField =
            Lanes::load(kFieldMask + 16 - a) & Lanes::load(kFieldMask + 32 - a - count);
        const Lanes field = (inField & v) | andNot(inField, Lanes::splat(' '));
        if (const auto plain = plainDigitsAreZero(field)) return *plain;
    }
    return numericValueIsZero(record.substr(from, count));
}

}  // namespace

// The line is put together in place: its length is bounded by the columns the fields
// cover, two or three characters more for each field, and the record number.
OutputLineBuilder::OutputLineBuilder(const FieldLayout& layout, bool numberLines)
    : numberLines_(numberLines) {
    const auto covered =
        static_cast<std::size_t>(std::max(layout.fieldStart[layout.fieldCount] - 1, 0));
    covered_ = covered;
    longest_ = covered + 3 * static_cast<std::size_t>(layout.fieldCount) + 32;
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        const int start = layout.fieldStart[k - 1];
        fields_[fieldCount_++] = {
            static_cast<std::size_t>(start - 1),
            static_cast<std::size_t>(std::max(layout.fieldStart[k] - start, 0)),
            layout.isNumeric[k]};
    }
}

int OutputLineBuilder::build(std::string_view recordText, std::int64_t recordNumber,
                             std::string& line) {
    return buildFields(recordText, fields_, longest_, recordNumber, line);
}

// Where the columns are characters of more than one byte, the fields' columns become the
// bytes of this record's characters; the fields together take at most the record's bytes.
int OutputLineBuilder::build(std::string_view recordText, const console::ColumnMap& columns,
                             std::int64_t recordNumber, std::string& line) {
    if (columns.columnsAreBytes()) return build(recordText, recordNumber, line);
    Fields bytes;
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        const Field& field = fields_[i];
        const std::size_t from = columns.offset(field.from);
        bytes[i] = {from, columns.offset(field.from + field.columns) - from, field.numeric};
    }
    return buildFields(recordText, bytes, recordText.size() + longest_ - covered_, recordNumber,
                       line);
}

// Every record passes here: each field is cut from the record as offsets, as fieldPart cuts
// it, and its characters are copied inline.
int OutputLineBuilder::buildFields(std::string_view recordText, const Fields& fields,
                                   std::size_t longest, std::int64_t recordNumber,
                                   std::string& line) {
    line.resize(longest);
    char* out = line.data();
    const std::size_t size = recordText.size();
    int zeroFills = 0;
    for (std::size_t i = 0, written = fieldCount_; i < written; ++i) {
        const Field field = fields[i];
        const std::size_t count =
            field.from < size ? std::min(field.columns, size - field.from) : 0;
        const char* const text = count > 0 ? recordText.data() + field.from : recordText.data();
        if (!field.numeric) {
            *out++ = '"';
            console::copyShort(out, text, count);
            out += count;
            *out++ = '"';
        } else if (!fieldIsZero(recordText, count > 0 ? field.from : 0, count)) {
            // A number keeps its own characters, blanks and all, not its value.
            *out++ = ' ';
            console::copyShort(out, text, count);
            out += count;
            *out++ = ' ';
        } else {
            // A zero (or no number at all) becomes a lone 0, so the columns stay in line.
            std::memcpy(out, " 0 ", 3);
            out += 3;
            ++zeroFills;
        }
    }
    if (numberLines_) out = putRecordNumber(out, recordNumber);
    line.resize(static_cast<std::size_t>(out - line.data()));
    return zeroFills;
}

// The number text of a positive record number is a blank and its digits. Numbers go up by
// one from record to record: the digits of the last one are counted on in place.
char* OutputLineBuilder::putRecordNumber(char* out, std::int64_t recordNumber) {
    if (recordNumber != lastNumber_ + 1 || lastNumber_ < 0 ||
        !console::countOnInPlace(numberText_.data() + 1, numberLength_ - 1)) {
        char* end = numberText_.data();
        *end++ = ' ';
        end = console::putNumberText(end, recordNumber);
        numberLength_ = static_cast<std::size_t>(end - numberText_.data());
    }
    lastNumber_ = recordNumber;
    console::copyShort(out, numberText_.data(), numberLength_);
    return out + numberLength_;
}

int buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                    std::int64_t recordNumber, std::string& line) {
    return OutputLineBuilder(layout, numberLines).build(recordText, recordNumber, line);
}

OutputLine buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                           std::int64_t recordNumber) {
    OutputLine result;
    result.zeroFillCount =
        buildOutputLine(recordText, layout, numberLines, recordNumber, result.line);
    return result;
}

}  // namespace converter
