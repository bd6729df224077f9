// The conversion every output form shares: the fields a layout writes, worked out once as
// offsets into a record; each record's fields cut at them as far as the record reaches; a
// numeric field tested for zero. The forms differ only in how they write what the walk
// hands them (OutputLine.h, CsvLine.h, WorkbookRows.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/screen/ByteLanes.h"
#include "console/screen/ShortRuns.h"
#include "converter/FieldLayout.h"

namespace converter {

// Whether the numeric value of a text is 0, as numericValue tells it (and raising code 6
// where it does), but without building the value for the plain texts most fields hold.
bool numericValueIsZero(std::string_view text);

// One field of a record as the conversion cuts it: its `count` characters from `from`
// (counted from 0), as far as the record reaches; `from` is 0 when there are none.
struct FieldText {
    std::string_view record;
    std::size_t from;
    std::size_t count;
    const char* data() const { return record.data() + from; }
    std::string_view text() const { return {data(), count}; }
};

// A field's text without the blanks around it.
inline std::string_view withoutBlanksAround(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace field_lanes {

using console::Lanes;

inline constexpr std::uint64_t kBlanks = 0x2020202020202020ull;

// A text of at most 16 characters, blanks after it, as a vector. It is put together in
// registers: a vector read back from bytes stored just before in smaller pieces would wait
// for those stores, once per field.
inline Lanes paddedText(std::string_view text) {
    const std::size_t n = text.size();
    const std::uint64_t low =
        n >= 8 ? console::shortWord(text.data(), 8, ' ') : console::shortWord(text.data(), n, ' ');
    const std::uint64_t high = n > 8 ? console::shortWord(text.data() + 8, n - 8, ' ') : kBlanks;
    return Lanes::fromWords(low, high);
}

// Loaded at 16 - a and at 32 - (a + n), two windows whose and selects bytes a to a + n - 1
// of sixteen (n at most 16).
inline constexpr unsigned char kFieldMask[48] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

// A field of at most 16 characters as sixteen lanes, the ones outside it blanks: lane j
// holds the record's character at + j.
struct Window {
    Lanes lanes;
    std::size_t at;
};

// Nearly every field is short and the record longer than sixteen characters: the sixteen
// record characters around the field are loaded at once, those outside it made blanks.
[[gnu::always_inline]] inline std::optional<Window> windowOf(const FieldText& field) {
    if (field.count > 16) return std::nullopt;
    const std::string_view record = field.record;
    if (record.size() < 16) return Window{paddedText(field.text()), field.from};
    const std::size_t at = field.from + 16 <= record.size() ? field.from : record.size() - 16;
    const std::size_t a = field.from - at;
    const Lanes v = Lanes::load(record.data() + at);
    const Lanes inField =
        Lanes::load(kFieldMask + 16 - a) & Lanes::load(kFieldMask + 32 - a - field.count);
    return Window{(inField & v) | andNot(inField, Lanes::splat(' ')), at};
}

// What sixteen characters of blanks, digits and at most one point hold: whether they are
// zero (no digit from 1 to 9) and which are not blanks. Nothing when they hold anything else.
struct PlainDigits {
    bool zero;
    unsigned nonBlank;  // bit j for lane j
};

[[gnu::always_inline]] inline std::optional<PlainDigits> plainDigitsOf(Lanes v) {
    const Lanes digit = v.within('0', '9');
    const Lanes point = v.equal('.');
    const unsigned blanks = v.equal(' ').bits();
    const unsigned known = digit.bits() | blanks | point.bits();
    const unsigned points = point.bits();
    if (known != 0xFFFFu || (points & (points - 1)) != 0) return std::nullopt;
    return PlainDigits{(digit.bits() & ~v.equal('0').bits()) == 0, ~blanks & 0xFFFFu};
}

}  // namespace field_lanes

// The usual numeric field, at most 16 characters of blanks, digits and at most one point,
// in its window: where its characters stand and which of them are not blanks.
struct PlainNumber {
    const char* lane0;  // the record character in lane 0 of the window
    unsigned nonBlank;  // bit j for lane j
};

// A line put together in place: where it ends, how many of its numeric fields were written
// as zero, and, in the import form, the bytes its characters of more than one byte take
// past their first (the line's width in characters is its length less these). Two words,
// so that it comes back in registers: a record of 255 characters takes at most 1020 bytes.
struct BuiltLine {
    char* end;
    int zeroFills;
    int wideBytes = 0;
};

// The fields of a layout that are written (the omitted ones left out), in order, as offsets.
class RecordFields {
  public:
    struct Field {
        std::size_t from;     // its first record column, counted from 0
        std::size_t columns;  // how many it covers, 0 or more
        bool numeric;
        int k;  // the field of the layout, 1..fieldCount
    };

    explicit RecordFields(const FieldLayout& layout);
    std::size_t size() const { return count_; }
    const Field& operator[](std::size_t i) const { return fields_[i]; }
    // The record columns the layout covers, omitted fields included.
    std::size_t covered() const { return covered_; }

    // How a walk over a record's fields left its form, how many of them were zero, and the
    // bytes their characters of more than one byte take past their first in the texts
    // handed on.
    template <class Form>
    struct Walked {
        int zeros;
        Form form;
        std::size_t wideBytes;
    };

    // Hands every written field of `record` (its columns the characters `columns` maps,
    // its fields cut at this record's bytes of those characters, never inside one) to a
    // copy of `form`, in order, i counting the written fields from 0: a text field to
    // form.text(i, field); a numeric one whose value (as numericValue reads it) is 0 to
    // form.zero(i); the usual numeric field, a plain number, to form.plainNumber(i, field,
    // plain), looked at once for both; any other numeric one to form.number(i, field).
    // Returns the form as the fields left it, how many were zero, and the bytes that the
    // characters of more than one byte of the texts handed on take past their first; raises
    // code 6 for a number beyond the number range. The form is a copy of the caller's, whose
    // state stays in registers: a form that writes bytes through a pointer it holds keeps that
    // pointer there, where the caller's form might be what any byte written changes, as the
    // compiler sees it.
    template <class Form>
    [[gnu::always_inline]] Walked<Form> walk(std::string_view record,
                                             const console::ColumnMap& columns,
                                             const Form& form) const {
        if (columns.columnsAreBytes()) {
            const auto asBytes = [](const Field& field) {
                return Span{field.from, field.columns, 0};
            };
            // Nearly every record holds every field whole.
            if (record.size() >= covered_) return walkFields<true>(record, asBytes, form);
            return walkFields<false>(record, asBytes, form);
        }
        // The fields stand in order of their columns, as in every layout: their bytes are
        // found in one pass over the wide characters, by a copy of the offsets that the walk
        // keeps in registers.
        const console::ColumnMap::Offsets offsets(columns);
        const std::size_t width = columns.width();
        if (width >= covered_) {
            const auto whole = [offset = offsets](const Field& field) mutable {
                const std::size_t from = offset.within(field.from);
                const std::size_t count = offset.within(field.from + field.columns) - from;
                return Span{from, count, count - field.columns};
            };
            return walkFields<true>(record, whole, form);
        }
        // As far as the record reaches.
        const auto passed = [offset = offsets, width](const Field& field) mutable {
            const std::size_t from = offset(field.from);
            const std::size_t count = offset(field.from + field.columns) - from;
            const std::size_t characters =
                std::min(field.from + field.columns, width) - std::min(field.from, width);
            return Span{from, count, count - characters};
        };
        return walkFields<false>(record, passed, form);
    }

  private:
    using Fields = std::array<Field, kMaxFields>;
    // Where a field stands among a record's bytes, as far as its columns reach, and the
    // bytes its characters of more than one byte take past their first.
    struct Span {
        std::size_t from;
        std::size_t count;
        std::size_t wide;
    };

    // With `whole`, the record holds every field whole; `place` gives each field's bytes,
    // the fields asked for in order.
    template <bool whole, class Place, class Form>
    [[gnu::always_inline]] Walked<Form> walkFields(std::string_view record, Place place,
                                                   const Form& start) const {
        Form form = start;
        int zeros = 0;
        std::size_t wideBytes = 0;
        const std::size_t size = record.size();
        for (std::size_t i = 0; i < count_; ++i) {
            const Field& field = fields_[i];
            const Span span = place(field);
            wideBytes += span.wide;
            const std::size_t count =
                whole ? span.count
                      : (span.from < size ? std::min(span.count, size - span.from) : 0);
            const FieldText text{record, whole || count > 0 ? span.from : 0, count};
            if (!field.numeric) {
                form.text(i, text);
                continue;
            }
            bool zero;
            const auto window = field_lanes::windowOf(text);
            const auto plain = window ? field_lanes::plainDigitsOf(window->lanes) : std::nullopt;
            if (plain) {
                zero = plain->zero;
                if (!zero) form.plainNumber(i, text, {record.data() + window->at, plain->nonBlank});
            } else {
                zero = numericValueIsZero(text.text());
                if (!zero) form.number(i, text);
            }
            if (zero) {
                form.zero(i);
                ++zeros;
                wideBytes -= span.wide;  // its text is not handed on
            }
        }
        return {zeros, form, wideBytes};
    }

    Fields fields_{};
    std::size_t count_ = 0;
    std::size_t covered_ = 0;
};

// The record numbers of a conversion as the lines end with them. Kept from record to
// record: numbers go up by one, so the digits of the last one are counted on in place, for
// the next line, as soon as they are put into this one. The text is kept in words, read
// by the next line only once these stores are long done: read right after them, the words
// would wait for them, for every line.
class RecordNumberText {
  public:
    // The room a number takes at most in a line, whatever its length.
    static constexpr std::size_t kRoom = 24;
    // Puts record number `number` at `out` (room for kRoom bytes), after two blanks (the
    // one before the number and its sign's) as the import form has it, or as its digits
    // alone, and returns the end.
    [[gnu::always_inline]] char* put(std::int64_t number, char* out, bool blanks) {
        if (!ready_ || number != next_) write(number);
        const std::size_t length = length_;
        if (blanks) {
            std::memcpy(out, words_.data(), kRoom);
        } else {
            // The digits without the two blanks before them.
            const std::array<std::uint64_t, 3> digits = {words_[0] >> 16 | words_[1] << 48,
                                                         words_[1] >> 16 | words_[2] << 48,
                                                         words_[2] >> 16};
            std::memcpy(out, digits.data(), kRoom);
        }
        // The next line most likely has the next number: nearly always only its last digit
        // goes up.
        const std::size_t last = length - 1;
        std::uint64_t& word = words_[last / 8];
        const unsigned shift = 8 * (last % 8);
        if (((word >> shift) & 0xFF) != '9' && number >= 0 &&
            number < std::numeric_limits<std::int64_t>::max()) {
            word += std::uint64_t{1} << shift;
            next_ = number + 1;
        } else {
            countOn(number);
        }
        return out + (blanks ? length : length - 2);
    }

  private:
    void write(std::int64_t number);
    void countOn(std::int64_t number);

    bool ready_ = false;  // the words hold number next_
    std::int64_t next_ = 0;
    std::array<std::uint64_t, kRoom / 8> words_{};  // the text, its first byte lowest
    std::size_t length_ = 0;                        // the two blanks, the sign's, the digits
};

// A line that `builder` (of the import form or of CSV) puts together, into a text the caller
// keeps: room for the longest, then cut to the line. Returns the count of zero-filled
// fields.
template <class Builder>
int buildInto(Builder& builder, std::string_view record, const console::ColumnMap& columns,
              std::int64_t number, std::string& line) {
    line.resize(builder.longest(record.size(), columns));
    const BuiltLine built = builder.put(record, columns, number, line.data());
    line.resize(static_cast<std::size_t>(built.end - line.data()));
    return built.zeroFills;
}

// The same for a record whose columns are its bytes.
template <class Builder>
int buildInto(Builder& builder, std::string_view record, std::int64_t number, std::string& line) {
    console::ColumnMap bytes;
    bytes.setBytes(record.size());
    return buildInto(builder, record, bytes, number, line);
}

// What a line keeps at its end for the record number, and more.
inline constexpr std::size_t kNumberRoom = 32;
static_assert(RecordNumberText::kRoom <= kNumberRoom);

}  // namespace converter
