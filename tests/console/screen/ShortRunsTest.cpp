// The short runs, each against a plain loop: every length from 0 to 40 (to 8 for a word, to
// 15 for the look for a byte below 32), at every offset from an aligned start. Each run read
// ends where its memory ends, so that a read past it shows in the sanitizer build; each run
// written does so once, and once with bytes after it that must stay.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/screen/ShortRuns.h"

namespace {

constexpr std::size_t kLongest = 40;
constexpr std::size_t kOffsets = 8;

// Bytes of every value in turn, from a different start for each seed.
std::vector<std::uint8_t> patternBytes(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 131 + seed * 17 + 1);
    return bytes;
}

// Calls check(offset, length) for every length up to `longest` and every offset.
template <class Check>
void forEveryRun(std::size_t longest, Check check) {
    for (std::size_t length = 0; length <= longest; ++length)
        for (std::size_t offset = 0; offset < kOffsets; ++offset)
            check(offset, length);
}

const char* charsOf(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return reinterpret_cast<const char*>(bytes.data() + at);
}

TEST(ShortRuns, CopyWritesTheRunAndNothingElse) {
    forEveryRun(kLongest, [](std::size_t offset, std::size_t length) {
        const std::size_t fromOffset = offset * 3 % kOffsets;
        const auto from = patternBytes(fromOffset + length, static_cast<unsigned>(length));
        for (const std::size_t after : {0, 8}) {
            std::vector<std::uint8_t> to(offset + length + after, 0xEE);
            auto expected = to;
            for (std::size_t i = 0; i < length; ++i)
                expected[offset + i] = from[fromOffset + i];
            console::copyShort(to.data() + offset, from.data() + fromOffset, length);
            ASSERT_EQ(to, expected) << "length " << length << " offset " << offset;
        }
    });
}

TEST(ShortRuns, FillSetsTheRunAndNothingElse) {
    for (const std::uint8_t value : {0x00, 0x20, 0x7F, 0xA5, 0xFF}) {
        forEveryRun(kLongest, [value](std::size_t offset, std::size_t length) {
            std::vector<std::uint8_t> to(offset + length, 0xEE);
            auto expected = to;
            for (std::size_t i = 0; i < length; ++i)
                expected[offset + i] = value;
            console::fillShort(to.data() + offset, value, length);
            ASSERT_EQ(to, expected)
                << "length " << length << " offset " << offset << " value " << int{value};
        });
    }
}

bool plainSame(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The same bytes, one byte changed in its low or its high bit at each place, and one byte
// more or fewer.
TEST(ShortRuns, SameTellsTextsApartAtEveryByte) {
    forEveryRun(kLongest, [](std::size_t offset, std::size_t length) {
        const auto a = patternBytes(offset + length + 1, 5);
        const std::string_view first(charsOf(a, offset), length);
        std::vector<std::uint8_t> b(a.begin() + static_cast<std::ptrdiff_t>(offset), a.end());
        const std::string_view same(charsOf(b, 0), length);
        ASSERT_EQ(console::sameShort(first, same), plainSame(first, same)) << length;
        ASSERT_EQ(console::sameShort(first, std::string_view(charsOf(b, 0), length + 1)), false);
        if (length > 0) {
            ASSERT_EQ(console::sameShort(first, std::string_view(charsOf(b, 0), length - 1)),
                      false);
        }
        for (std::size_t at = 0; at < length; ++at) {
            for (const std::uint8_t bit : {0x01, 0x80}) {
                b[at] ^= bit;
                ASSERT_EQ(console::sameShort(first, same), plainSame(first, same))
                    << "length " << length << " offset " << offset << " at " << at;
                b[at] ^= bit;
            }
        }
    });
}

TEST(ShortRuns, AWordHoldsTheRunAndThePaddingAboveIt) {
    for (const std::uint8_t padding : {0x20, 0x00, 0xFF}) {
        forEveryRun(8, [padding](std::size_t offset, std::size_t length) {
            const auto bytes = patternBytes(offset + length, static_cast<unsigned>(offset));
            std::uint64_t expected = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                const std::uint8_t byte = i < length ? bytes[offset + i] : padding;
                expected |= static_cast<std::uint64_t>(byte) << (8 * i);
            }
            ASSERT_EQ(console::shortWord(charsOf(bytes, offset), length, padding), expected)
                << "length " << length << " offset " << offset << " padding " << int{padding};
        });
    }
}

// Bytes from 32 up, then each place given each byte below 32 and those at the edges of the
// test's masks.
TEST(ShortRuns, NoneBelow32FindsEveryLowByteAtEveryPlace) {
    std::vector<std::uint8_t> probes;
    for (int b = 0; b < 32; ++b)
        probes.push_back(static_cast<std::uint8_t>(b));
    for (const int b : {32, 0x3F, 0x40, 0x7F, 0x80, 0x9F, 0xA0, 0xE0, 0xFF})
        probes.push_back(static_cast<std::uint8_t>(b));
    const auto plainNone = [](const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (bytes[i] < 32) return false;
        return true;
    };
    forEveryRun(15, [&](std::size_t offset, std::size_t length) {
        std::vector<std::uint8_t> bytes(offset + length);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(32 + (i * 37 + length) % 224);
        ASSERT_TRUE(console::noneBelow32(charsOf(bytes, offset), length)) << length;
        for (std::size_t at = offset; at < bytes.size(); ++at) {
            const std::uint8_t kept = bytes[at];
            for (const std::uint8_t probe : probes) {
                bytes[at] = probe;
                ASSERT_EQ(console::noneBelow32(charsOf(bytes, offset), length),
                          plainNone(bytes.data() + offset, length))
                    << "length " << length << " offset " << offset << " at " << at << " byte "
                    << int{probe};
            }
            bytes[at] = kept;
        }
    });
}

}  // namespace
