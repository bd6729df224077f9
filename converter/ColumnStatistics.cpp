// Counting the columns of records. A value's counters are kept as differences at its first
// column and after its last, so that a record costs a look at each of its characters and a
// few additions per value, not one per column of every counter.
#include "converter/ColumnStatistics.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <numeric>

#include "console/screen/ByteLanes.h"
#include "console/values/CommonNumber.h"

namespace converter {

namespace {

enum class Kind : std::uint8_t { Blank, Digit, Letter, Other };

// Bytes from 128 up are the letters of code page 437 and of the other sets, or the first
// byte of a character of more than one.
constexpr Kind kindOf(unsigned char byte) {
    if (byte == ' ') return Kind::Blank;
    if (byte >= '0' && byte <= '9') return Kind::Digit;
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 128)
        return Kind::Letter;
    return Kind::Other;
}

constexpr std::array<Kind, 256> kKinds = [] {
    std::array<Kind, 256> kinds{};
    for (int byte = 0; byte < 256; ++byte)
        kinds[byte] = kindOf(static_cast<unsigned char>(byte));
    return kinds;
}();

bool isExponentLetter(unsigned char byte) {
    return byte == 'E' || byte == 'e' || byte == 'D' || byte == 'd';
}

// The E or D of an exponent (1.5E3, 2D-4) belongs to the number's digits: it splits no
// value. `bytes` are the first bytes of the record's `width` columns.
bool isExponent(const unsigned char* bytes, int width, int c) {
    const auto digit = [&](int at) { return at < width && bytes[at] >= '0' && bytes[at] <= '9'; };
    if (c == 0 || !digit(c - 1)) return false;
    if (digit(c + 1)) return true;
    return c + 1 < width && (bytes[c + 1] == '+' || bytes[c + 1] == '-') && digit(c + 2);
}

// Digits after letters, or letters after digits, start a new value where they meet, or at
// a mark that opens one between them (1000"RUSH", 12(A)); the other marks join the two
// (pts/0, ABC-123, A.1).
bool opensValue(char mark) {
    return mark == '"' || mark == '\'' || mark == '(' || mark == '[' || mark == '{' ||
           mark == '<' || mark == '#' || mark == '$';
}

std::int64_t prefixSum(const std::array<std::int64_t, kGuessColumns + 1>& differences, int c) {
    std::int64_t sum = 0;
    for (int i = 0; i <= c; ++i)
        sum += differences[i];
    return sum;
}

[[gnu::always_inline]] inline void addRun(std::array<std::int64_t, kGuessColumns + 1>& differences,
                                          int first, int last) {
    differences[first] += 1;
    differences[last + 1] -= 1;
}

// A record's columns as bits, column c as bit c: records of at most 128 columns, as
// nearly all are, are read this way.
using ColumnBits = unsigned __int128;
constexpr int kBitColumns = 128;

// The columns from `first` to `last`.
constexpr ColumnBits columnsFrom(int first, int last) {
    const ColumnBits upTo =
        last + 1 == kBitColumns ? ~ColumnBits{0} : (ColumnBits{1} << (last + 1)) - 1;
    return upTo & ~((ColumnBits{1} << first) - 1);
}

// Whether a column from `first` to `last` is set. Nearly every value lies within one of
// the two words, where the test takes no shift of both.
[[gnu::always_inline]] inline bool anyWithin(ColumnBits bits, int first, int last) {
    if (first / 64 == last / 64) {
        const auto word = static_cast<std::uint64_t>(first < 64 ? bits : bits >> 64);
        return (word >> (first % 64) & ~0ull >> (63 - (last - first))) != 0;
    }
    return (bits & columnsFrom(first, last)) != 0;
}

// The set columns in order.
template <class Each>
[[gnu::always_inline]] inline void forEachColumn(ColumnBits bits, Each each) {
    for (int half = 0; half < 2; ++half, bits >>= 64)
        for (auto word = static_cast<std::uint64_t>(bits); word != 0; word &= word - 1)
            each(64 * half + std::countr_zero(word));
}

// Each run of the columns set in `bits`, as addRun counts one.
[[gnu::always_inline]] inline void addRuns(std::array<std::int64_t, kGuessColumns + 1>& differences,
                                           ColumnBits bits) {
    forEachColumn(bits & ~(bits << 1), [&](int c) { differences[c] += 1; });
    forEachColumn(bits & ~(bits >> 1), [&](int c) { differences[c + 1] -= 1; });
}

// The kinds of a record's columns that the values are read from.
struct RecordKinds {
    ColumnBits blanks = 0;
    ColumnBits digits = 0;
    ColumnBits letters = 0;          // bytes from 128 up too, as kindOf has them
    ColumnBits exponentLetters = 0;  // E, e, D and d, letters unless they are an exponent
    ColumnBits signs = 0;
};

// The kinds of 64 columns from `start` (at most `width`), sixteen at a time, as words.
struct WordKinds {
    std::uint64_t blanks = 0;
    std::uint64_t digits = 0;
    std::uint64_t letters = 0;
    std::uint64_t exponentLetters = 0;
    std::uint64_t signs = 0;
};

[[gnu::always_inline]] inline WordKinds wordKindsOf(const unsigned char* bytes, int width,
                                                    int start) {
    using console::Lanes;
    WordKinds kinds;
    for (int at = start; at < std::min(width, start + 64); at += 16) {
        const int count = std::min(16, width - at);
        const int from = width >= 16 && count < 16 ? width - 16 : at;
        const Lanes lanes = Lanes::load(bytes + from);
        const int shift = at - start;
        const auto put = [&](std::uint64_t& word, unsigned hits) {
            word |= static_cast<std::uint64_t>((hits >> (at - from)) & ((1u << count) - 1))
                    << shift;
        };
        // A letter's small form is its capital with bit 5 set; a byte from 128 up has its top
        // bit, which is what the lanes' bits are.
        const Lanes small = lanes | Lanes::splat(0x20);
        put(kinds.blanks, lanes.equal(' ').bits());
        put(kinds.digits, lanes.within('0', '9').bits());
        put(kinds.letters, small.within('a', 'z').bits() | lanes.bits());
        put(kinds.exponentLetters, (small.equal('e') | small.equal('d')).bits());
        put(kinds.signs, (lanes.equal('+') | lanes.equal('-')).bits());
    }
    return kinds;
}

// The bytes past the record are never read: a record shorter than sixteen is copied
// first, and the last sixteen of a longer one are looked at where they stand, the columns
// counted already shifted out.
RecordKinds kindsOf(const unsigned char* bytes, int width) {
    std::array<unsigned char, 16> shortRecord{};
    if (width < 16) {
        std::copy(bytes, bytes + width, shortRecord.begin());
        bytes = shortRecord.data();
    }
    const WordKinds low = wordKindsOf(bytes, width, 0);
    const WordKinds high = width > 64 ? wordKindsOf(bytes, width, 64) : WordKinds{};
    const auto bits = [](std::uint64_t first, std::uint64_t second) {
        return ColumnBits{second} << 64 | first;
    };
    return {bits(low.blanks, high.blanks), bits(low.digits, high.digits),
            bits(low.letters, high.letters), bits(low.exponentLetters, high.exponentLetters),
            bits(low.signs, high.signs)};
}

}  // namespace

ColumnStatistics::FirstBytes ColumnStatistics::firstBytes(
    std::string_view record, const console::ColumnMap& columns,
    std::array<unsigned char, kGuessColumns + 1>& gathered) {
    const int width = static_cast<int>(std::min<std::size_t>(columns.width(), kGuessColumns));
    if (columns.columnsAreBytes())
        return {reinterpret_cast<const unsigned char*>(record.data()), width};
    for (int c = 0; c < width; ++c)
        gathered[c] = static_cast<unsigned char>(record[columns.offset(c)]);
    return {gathered.data(), width};
}

// The value from `first` to `last` follows the one before it in the record.
inline void ColumnStatistics::followValue(int first, int last) {
    if (previousEnd_ >= 0) followedBy_[previousEnd_ * kGuessColumns + first] = true;
    previousEnd_ = last;
}

void ColumnStatistics::add(std::string_view record, const console::ColumnMap& columns) {
    std::array<unsigned char, kGuessColumns + 1> gathered;
    const FirstBytes row = firstBytes(record, columns, gathered);
    records_ += 1;
    widths_[row.width] += 1;
    if (!addByKinds(record, columns, row)) addCharacters(record, columns, row);
}

void ColumnStatistics::addPlainly(std::string_view record, const console::ColumnMap& columns) {
    std::array<unsigned char, kGuessColumns + 1> gathered;
    const FirstBytes row = firstBytes(record, columns, gathered);
    records_ += 1;
    widths_[row.width] += 1;
    addCharacters(record, columns, row);
}

void ColumnStatistics::addCharacters(std::string_view record, const console::ColumnMap& columns,
                                     FirstBytes row) {
    const unsigned char* bytes = row.bytes;
    const int width = row.width;
    previousEnd_ = -1;
    int first = -1;  // of the value being read
    bool hasLetter = false;
    int lastAlphanumeric = -1;  // the value's last digit or letter so far, and its kind
    Kind lastKind = Kind::Blank;
    for (int c = 0; c < width; ++c) {
        const unsigned char byte = bytes[c];
        Kind kind = kKinds[byte];
        if (kind == Kind::Letter && isExponentLetter(byte) && isExponent(bytes, width, c))
            kind = Kind::Digit;
        if (kind == Kind::Blank) {
            if (first >= 0) addValue(record, columns, first, c - 1, hasLetter);
            first = -1;
            continue;
        }
        if (first < 0) {
            first = c;
            hasLetter = false;
            lastAlphanumeric = -1;
        }
        if (kind == Kind::Digit || kind == Kind::Letter) {
            const int cut = lastAlphanumeric + 1;
            if (lastAlphanumeric >= 0 && lastKind != kind &&
                (cut == c || opensValue(static_cast<char>(bytes[cut])))) {
                kindChanges_[cut] += 1;
                addValue(record, columns, first, cut - 1, hasLetter);
                first = cut;
                hasLetter = false;
            }
            lastAlphanumeric = c;
            lastKind = kind;
        }
        hasLetter = hasLetter || kind == Kind::Letter;
    }
    if (first >= 0) addValue(record, columns, first, width - 1, hasLetter);
}

// The kinds of a record's characters as bits: where digits and letters meet is where one
// is and the other is in the column before, or where a mark that opens a value stands
// between them; a value starts where a character follows a blank or at such a meeting;
// the exponent of a number is found among the neighbours of its letter. Only a record with
// two marks in a row between values' characters needs them read in turn, and one of more
// than 128 columns: such a record is left to addCharacters, before anything is counted.
bool ColumnStatistics::addByKinds(std::string_view record, const console::ColumnMap& columns,
                                  FirstBytes row) {
    if (row.width > kBitColumns) return false;
    const RecordKinds kinds = kindsOf(row.bytes, row.width);
    const ColumnBits valid = row.width == 0 ? 0 : columnsFrom(0, row.width - 1);
    const ColumnBits digits = kinds.digits;
    const ColumnBits others = valid & ~(kinds.blanks | digits | kinds.letters);
    if ((others & others << 1) != 0) return false;
    // An exponent: E, e, D or d after a digit and before one, or before a sign and a digit.
    const ColumnBits exponents =
        kinds.exponentLetters & digits << 1 & (digits >> 1 | (kinds.signs >> 1 & digits >> 2));
    const ColumnBits numberDigits = digits | exponents;
    const ColumnBits letters = kinds.letters & ~exponents;
    const ColumnBits between =
        others & ((numberDigits << 1 & letters >> 1) | (letters << 1 & numberDigits >> 1));
    ColumnBits meetings = (numberDigits & letters << 1) | (letters & numberDigits << 1);
    forEachColumn(between, [&](int c) {
        if (opensValue(static_cast<char>(row.bytes[c]))) meetings |= ColumnBits{1} << c;
    });
    const ColumnBits filled = valid & ~kinds.blanks;
    const ColumnBits starts = (filled & ~(filled << 1)) | meetings;
    const ColumnBits ends = (filled & ~(filled >> 1)) | meetings >> 1;
    const ColumnBits notDigits = filled & ~digits;
    // The runs of filled columns, and of columns joined to the next in one value, are
    // counted whole: the values' runs that addValue counts add up to them.
    addRuns(filled_, filled);
    addRuns(joined_, filled & filled >> 1 & ~(meetings >> 1));
    // Every value has its start and its end, in order.
    std::array<int, kBitColumns> firsts;
    int values = 0;
    forEachColumn(starts, [&](int c) {
        firsts[values++] = c;
        starts_[c] += 1;
    });
    previousEnd_ = -1;
    int value = 0;
    forEachColumn(ends, [&](int last) {
        const int first = firsts[value++];
        const bool number =
            !anyWithin(letters, first, last) &&
            (!anyWithin(notDigits, first, last) || isNumber(record, columns, first, last));
        if (!number) addRun(notNumbers_, first, last);
        followValue(first, last);
    });
    forEachColumn(meetings, [this](int c) { kindChanges_[c] += 1; });
    return true;
}

void ColumnStatistics::addValue(std::string_view record, const console::ColumnMap& columns,
                                int first, int last, bool hasLetter) {
    starts_[first] += 1;
    addRun(filled_, first, last);
    if (last > first) addRun(joined_, first, last - 1);
    if (hasLetter || !isNumber(record, columns, first, last)) addRun(notNumbers_, first, last);
    followValue(first, last);
}

bool ColumnStatistics::isNumber(std::string_view record, const console::ColumnMap& columns,
                                int first, int last) {
    const std::size_t from = columns.offset(first);
    return console::isCommonNumber(record.substr(from, columns.offset(last + 1) - from));
}

bool ColumnStatistics::operator==(const ColumnStatistics& other) const {
    const auto sums = [](const Differences& differences) {
        Differences sum{};
        std::partial_sum(differences.begin(), differences.end(), sum.begin());
        return sum;
    };
    return records_ == other.records_ && widths_ == other.widths_ && starts_ == other.starts_ &&
           kindChanges_ == other.kindChanges_ && sums(filled_) == sums(other.filled_) &&
           sums(joined_) == sums(other.joined_) && sums(notNumbers_) == sums(other.notNumbers_) &&
           followedBy_ == other.followedBy_;
}

void ColumnStatistics::merge(const ColumnStatistics& other) {
    records_ += other.records_;
    for (int c = 0; c <= kGuessColumns; ++c) {
        widths_[c] += other.widths_[c];
        filled_[c] += other.filled_[c];
        joined_[c] += other.joined_[c];
        notNumbers_[c] += other.notNumbers_[c];
    }
    for (int c = 0; c < kGuessColumns; ++c) {
        starts_[c] += other.starts_[c];
        kindChanges_[c] += other.kindChanges_[c];
    }
    followedBy_ |= other.followedBy_;
}

int ColumnStatistics::width() const {
    for (int w = kGuessColumns; w > 0; --w)
        if (widths_[w] > 0) return w;
    return 0;
}

std::int64_t ColumnStatistics::reach(int c) const {
    std::int64_t count = 0;
    for (int w = c + 1; w <= kGuessColumns; ++w)
        count += widths_[w];
    return count;
}

std::int64_t ColumnStatistics::filled(int c) const {
    return prefixSum(filled_, c);
}

std::int64_t ColumnStatistics::joined(int c) const {
    return prefixSum(joined_, c);
}

std::int64_t ColumnStatistics::notNumbers(int c) const {
    return prefixSum(notNumbers_, c);
}

bool ColumnStatistics::twoValuesWithin(int first, int last) const {
    for (int end = first; end < last; ++end)
        for (int start = end + 1; start <= last; ++start)
            if (followedBy_.test(end * kGuessColumns + start)) return true;
    return false;
}

}  // namespace converter
