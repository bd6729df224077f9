// Counting the columns of records. A value's counters are kept as differences at its first
// column and after its last, so that a record costs a look at each of its characters and a
// few additions per value, not one per column of every counter.
#include "converter/ColumnStatistics.h"

#include <algorithm>
#include <cstddef>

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

void addRun(std::array<std::int64_t, kGuessColumns + 1>& differences, int first, int last) {
    differences[first] += 1;
    differences[last + 1] -= 1;
}

}  // namespace

void ColumnStatistics::add(std::string_view record, const console::ColumnMap& columns) {
    const int width = static_cast<int>(std::min<std::size_t>(columns.width(), kGuessColumns));
    records_ += 1;
    widths_[width] += 1;
    // The first byte of each column: the record itself when every column is a byte.
    std::array<unsigned char, kGuessColumns> gathered;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(record.data());
    if (!columns.columnsAreBytes()) {
        for (int c = 0; c < width; ++c)
            gathered[c] = static_cast<unsigned char>(record[columns.offset(c)]);
        bytes = gathered.data();
    }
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

void ColumnStatistics::addValue(std::string_view record, const console::ColumnMap& columns,
                                int first, int last, bool hasLetter) {
    starts_[first] += 1;
    addRun(filled_, first, last);
    if (last > first) addRun(joined_, first, last - 1);
    const std::size_t from = columns.offset(first);
    const std::string_view text = record.substr(from, columns.offset(last + 1) - from);
    if (hasLetter || !console::isCommonNumber(text)) addRun(notNumbers_, first, last);
    if (previousEnd_ >= 0) followedBy_.set(previousEnd_ * kGuessColumns + first);
    previousEnd_ = last;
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
