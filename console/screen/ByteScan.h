// The byte scans of the programs: the run before the first stop byte, whether a text holds
// one, how many of one byte it holds, and one byte replaced by another, in place or in a
// copy. Each caller says only which bytes it scans for; the scans look at them sixteen or
// thirty-two at once, in the lanes of ByteLanes.h.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "console/screen/ByteLanes.h"

namespace console {

// A set of stop bytes: up to four single bytes and every byte below a bound. Its members
// are public so that a set can be a template argument: each scan is then built for its own
// set, its bytes constants in the code.
struct StopBytes {
    std::array<std::uint8_t, 4> single{};
    int singleCount = 0;
    int below = 0;  // every byte below this one stops too
    std::array<bool, 256> table{};
    int highest = -1;  // the highest stop byte

    // The set of `bytes`, and the set of every byte below `bound`.
    static constexpr StopBytes of(std::initializer_list<std::uint8_t> bytes) {
        StopBytes set;
        for (const std::uint8_t b : bytes) {
            set.single[static_cast<std::size_t>(set.singleCount++)] = b;
            set.table[b] = true;
            if (b > set.highest) set.highest = b;
        }
        return set;
    }
    static constexpr StopBytes belowOf(int bound) { return StopBytes{}.andBelow(bound); }
    // This set and every byte below `bound`.
    constexpr StopBytes andBelow(int bound) const {
        StopBytes set = *this;
        set.below = bound;
        for (int b = 0; b < bound; ++b)
            set.table[static_cast<std::size_t>(b)] = true;
        if (bound - 1 > set.highest) set.highest = bound - 1;
        return set;
    }
    constexpr bool has(std::uint8_t b) const { return table[b]; }
};

// The lanes that hold a stop byte, each byte of the set a constant of the comparisons.
template <StopBytes stops, class L>
[[gnu::always_inline]] inline L stopLanes(L lanes) {
    L found = L::splat(0);
    if constexpr (stops.below > 0) found = lanes.atMost(static_cast<std::uint8_t>(stops.below - 1));
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        ((found = found | lanes.equal(stops.single[i])), ...);
    }
    (std::make_index_sequence<static_cast<std::size_t>(stops.singleCount)>{});
    return found;
}

// The length of the run of bytes before the first stop byte among the first `limit`, or
// `limit` when none is. `available` bytes (at least `limit`) may be read, so that the end
// of a run is looked at in whole blocks too whenever the buffer goes on. Where every stop
// byte is a control byte, as a line's are, a block is first looked at for any byte up to
// the highest stop, one test in place of several: in text that is nearly always just the
// line end.
template <StopBytes stops, class L = Lanes>
[[gnu::always_inline]] inline std::size_t firstStop(const unsigned char* bytes, std::size_t limit,
                                                    std::size_t available) {
    const auto stopsIn = [bytes](std::size_t at) {
        return stopLanes<stops>(L::load(bytes + at)).bits();
    };
    std::size_t n = 0;
    for (; n < limit && available - n >= 32; n += 32) {
        if constexpr (stops.highest < 32 && stops.singleCount + (stops.below > 0) > 1) {
            const auto high = static_cast<std::uint8_t>(stops.highest);
            const L low = L::load(bytes + n).atMost(high) | L::load(bytes + n + 16).atMost(high);
            if (low.bits() == 0) continue;
        }
        if (const unsigned found = stopsIn(n) | stopsIn(n + 16) << 16; found != 0) {
            const std::size_t run = n + static_cast<std::size_t>(std::countr_zero(found));
            return run < limit ? run : limit;
        }
    }
    for (; n < limit && available - n >= 16; n += 16) {
        if (const unsigned found = stopsIn(n); found != 0) {
            const std::size_t run = n + static_cast<std::size_t>(std::countr_zero(found));
            return run < limit ? run : limit;
        }
    }
    if (n >= limit) return limit;
    while (n < limit && !stops.has(bytes[n]))
        ++n;
    return n;
}

// True when any of `size` bytes is a stop byte. The blocks are or-ed together without a
// test each: a text that holds none, the usual case, is read straight through; the last
// block may overlap the ones before.
template <StopBytes stops, class L = Lanes>
[[gnu::always_inline]] inline bool holdsStop(const unsigned char* bytes, std::size_t size) {
    if (size < 16) {
        for (std::size_t i = 0; i < size; ++i)
            if (stops.has(bytes[i])) return true;
        return false;
    }
    const auto in = [bytes](std::size_t at) { return stopLanes<stops>(L::load(bytes + at)); };
    L found = in(size - 16);
    std::size_t n = 0;
    for (; size - n > 32; n += 32)
        found = found | in(n) | in(n + 16);
    if (size - n > 16) found = found | in(n);
    return found.bits() != 0;
}

// How many of `size` bytes are `b`. Most texts hold none: their blocks are or-ed together
// first, without a count each, as holdsStop does; the last block may overlap the ones before.
template <class L = Lanes>
[[gnu::always_inline]] inline int countByte(const unsigned char* bytes, std::size_t size,
                                            std::uint8_t b) {
    if (size < 16) {
        int count = 0;
        for (std::size_t i = 0; i < size; ++i)
            count += bytes[i] == b ? 1 : 0;
        return count;
    }
    const auto hits = [bytes, b](std::size_t at) { return L::load(bytes + at).equal(b); };
    L found = hits(size - 16);
    for (std::size_t n = 0; size - n > 16; n += 16)
        found = found | hits(n);
    if (found.bits() == 0) return 0;
    int count = 0;
    std::size_t n = 0;
    for (; size - n > 16; n += 16)
        if (const unsigned bits = hits(n).bits()) count += bitsOf16(bits);
    // Of the last block, only the lanes after the blocks counted.
    return count + bitsOf16(hits(size - 16).bits() >> (16 - (size - n)));
}

// How many of `size` bytes are from `low` to `high` (`low` at most `high`), as UTF-8's
// continuation bytes, which start no character, are counted. The masks of four blocks are
// counted at once; the last block may overlap the ones before, its lanes counted already
// shifted out.
template <class L = Lanes>
[[gnu::always_inline]] inline std::size_t countWithin(const unsigned char* bytes, std::size_t size,
                                                      std::uint8_t low, std::uint8_t high) {
    if (size < 16) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < size; ++i)
            count += bytes[i] >= low && bytes[i] <= high ? 1 : 0;
        return count;
    }
    const auto hits = [&](std::size_t at) -> std::uint64_t {
        return L::load(bytes + at).within(low, high).bits();
    };
    std::size_t count = 0;
    std::size_t n = 0;
    for (; size - n >= 64; n += 64)
        count += static_cast<std::size_t>(
            bitsOf64(hits(n) | hits(n + 16) << 16 | hits(n + 32) << 32 | hits(n + 48) << 48));
    std::uint64_t rest = 0;
    unsigned shift = 0;
    for (; size - n > 16; n += 16, shift += 16)
        rest |= hits(n) << shift;
    rest |= hits(size - 16) >> (16 - (size - n)) << shift;
    return count + static_cast<std::size_t>(bitsOf64(rest));
}

// The first of `size` bytes from `at` on (at most `size`) that is beyond ASCII (above 127),
// or `size` when none is. Only those bytes are read: the last block overlaps the ones
// before, and a text shorter than a block is read a word at a time.
template <class L = Lanes>
[[gnu::always_inline]] inline std::size_t firstBeyondAscii(const unsigned char* bytes,
                                                           std::size_t at, std::size_t size) {
    if (size < 16) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
        for (; size - at >= 8; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            if (const std::uint64_t high = word & kHighBits; high != 0) {
                const int bit = std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                           : std::countl_zero(high);
                return at + static_cast<std::size_t>(bit) / 8;
            }
        }
        while (at < size && bytes[at] < 0x80)
            ++at;
        return at;
    }
    // A lane's top bit is its byte's.
    const auto highIn = [bytes](std::size_t from) { return L::load(bytes + from).bits(); };
    for (; size - at > 32; at += 32)
        if (const unsigned high = highIn(at) | highIn(at + 16) << 16; high != 0)
            return at + static_cast<std::size_t>(std::countr_zero(high));
    if (size - at > 16) {
        if (const unsigned high = highIn(at); high != 0)
            return at + static_cast<std::size_t>(std::countr_zero(high));
        at += 16;
    }
    if (at == size) return size;
    const unsigned high = highIn(size - 16) >> (16 - (size - at));
    return high != 0 ? at + static_cast<std::size_t>(std::countr_zero(high)) : size;
}

// A word of eight bytes, each `from` among them made `to`: a byte is `from` exactly where
// its difference from it is zero, told for every byte at once without a carry between them.
constexpr std::uint64_t replacedInWord(std::uint64_t word, std::uint8_t from, std::uint8_t to) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t difference = word ^ (from * kOnes);
    const std::uint64_t zero = ~(((difference & kLow7) + kLow7) | difference | kLow7);
    return word ^ ((zero >> 7) * static_cast<std::uint8_t>(from ^ to));
}

// Copies `count` bytes to `to` (apart from `from`), each `b` among them made `by` on the
// way: a field copied out of a record with its quotes replaced, where the record itself is
// left as it is. Short runs go a word at a time, as copyShort takes them (ShortRuns.h);
// longer ones sixteen bytes at a time, the last block overlapping the ones before.
template <class L = Lanes>
[[gnu::always_inline]] inline void copyReplacing(unsigned char* to, const unsigned char* from,
                                                 std::size_t count, std::uint8_t b,
                                                 std::uint8_t by) {
    const auto word = [&](auto bits, std::size_t at) {
        decltype(bits) w;
        std::memcpy(&w, from + at, sizeof w);
        w = static_cast<decltype(bits)>(replacedInWord(w, b, by));
        std::memcpy(to + at, &w, sizeof w);
    };
    if (count >= 16) {
        const auto block = [&](std::size_t at) {
            const L v = L::load(from + at);
            const L hits = v.equal(b);
            (andNot(hits, v) | (hits & L::splat(by))).store(to + at);
        };
        if (count > 32) {
            for (std::size_t n = 0; count - n > 16; n += 16)
                block(n);
        } else {
            block(0);
        }
        block(count - 16);
    } else if (count >= 8) {
        word(std::uint64_t{}, 0);
        word(std::uint64_t{}, count - 8);
    } else if (count >= 4) {
        word(std::uint32_t{}, 0);
        word(std::uint32_t{}, count - 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = from[i] == b ? by : from[i];
    }
}

// Replaces every `from` among `size` bytes with `to`; returns how many there were.
template <class L = Lanes>
int replaceByte(unsigned char* bytes, std::size_t size, std::uint8_t from, std::uint8_t to) {
    int replaced = 0;
    std::size_t n = 0;
    for (; size - n >= 16; n += 16) {
        const L v = L::load(bytes + n);
        const L hits = v.equal(from);
        const unsigned found = hits.bits();
        if (found == 0) continue;
        replaced += bitsOf16(found);
        (andNot(hits, v) | (hits & L::splat(to))).store(bytes + n);
    }
    for (; n < size; ++n) {
        if (bytes[n] == from) {
            bytes[n] = to;
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace console
