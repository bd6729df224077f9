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

    // Hands every written field of `record` to `form`, in order, i counting the written
    // fields from 0: a text field to form.text(i, field); a numeric one whose value (as
    // numericValue reads it) is 0 to form.zero(i); the usual numeric field, a plain number,
    // to form.plainNumber(i, field, plain), looked at once for both; any other numeric one
    // to form.number(i, field). Returns how many were zero; raises code 6 for a number
    // beyond the number range.
    template <class Form>
    int walk(std::string_view record, Form& form) const {
        return walkFields(record, fields_, form);
    }
    // The same for a record whose columns are the characters `columns` maps (its fields
    // are then cut at this record's bytes of those characters, never inside one).
    template <class Form>
    int walk(std::string_view record, const console::ColumnMap& columns, Form& form) const {
        if (columns.columnsAreBytes()) return walkFields(record, fields_, form);
        Fields bytes;
        for (std::size_t i = 0; i < count_; ++i) {
            const Field& field = fields_[i];
            const std::size_t from = columns.offset(field.from);
            bytes[i] = {from, columns.offset(field.from + field.columns) - from, field.numeric,
                        field.k};
        }
        return walkFields(record, bytes, form);
    }

  private:
    using Fields = std::array<Field, kMaxFields>;

    template <class Form>
    int walkFields(std::string_view record, const Fields& fields, Form& form) const {
        const std::size_t size = record.size();
        int zeros = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            const Field field = fields[i];
            const std::size_t count =
                field.from < size ? std::min(field.columns, size - field.from) : 0;
            const FieldText text{record, count > 0 ? field.from : 0, count};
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
            }
        }
        return zeros;
    }

    Fields fields_{};
    std::size_t count_ = 0;
    std::size_t covered_ = 0;
};

// The record numbers of a conversion as the import form ends its lines with them: two
// blanks (the one before the number and its sign's), then the digits. Kept from record to
// record: numbers go up by one, so the digits of the last one are counted on in place.
class RecordNumberText {
  public:
    std::string_view of(std::int64_t number);

  private:
    std::int64_t last_ = -1;
    std::array<char, 24> text_{};
    std::size_t length_ = 0;
};

}  // namespace converter
