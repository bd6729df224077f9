// The byte scans, in both their bodies whatever the build uses, against plain loops: every
// length from 0 to 48, every stop byte at every offset, and a stop just past the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "console/screen/ByteScan.h"
#include "console/screen/CtrlZ.h"

namespace {

using console::ScalarLanes;
using console::StopBytes;

// The sets the programs scan for (a line's, an item's, the screen's controls), and one of
// bytes above 127.
constexpr StopBytes kLineStops = StopBytes::of({0, '\r', '\n', console::kCtrlZ});
constexpr StopBytes kItemStops = StopBytes::of({',', console::kCtrlZ}).andBelow('\r' + 1);
constexpr StopBytes kBelow32 = StopBytes::belowOf(32);
constexpr StopBytes kHighStops = StopBytes::of({0x80, 0xFF});

TEST(StopBytes, ASetHoldsItsBytesAndThoseBelowItsBound) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(kLineStops.has(byte), b == 0 || b == '\r' || b == '\n' || b == console::kCtrlZ)
            << b;
        EXPECT_EQ(kItemStops.has(byte), b <= '\r' || b == ',' || b == console::kCtrlZ) << b;
        EXPECT_EQ(kBelow32.has(byte), b < 32) << b;
        EXPECT_EQ(kHighStops.has(byte), b == 0x80 || b == 0xFF) << b;
    }
}

template <StopBytes stops>
std::size_t plainFirstStop(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && !stops.has(bytes[n]))
        ++n;
    return n;
}

// Bytes that stop nothing, every one of them in turn, high ones included.
template <StopBytes stops>
std::vector<std::uint8_t> fillerBytes(std::size_t size) {
    std::vector<std::uint8_t> plain;
    for (int b = 0; b < 256; ++b)
        if (!stops.has(static_cast<std::uint8_t>(b))) plain.push_back(static_cast<std::uint8_t>(b));
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = plain[(i * 37 + 11) % plain.size()];
    return bytes;
}

template <StopBytes stops, class L>
void checkEveryStopAtEveryOffset() {
    constexpr std::size_t kLongest = 48;
    constexpr std::size_t kBeyond = 40;  // readable bytes after the end of a run
    for (std::size_t size = 0; size <= kLongest; ++size) {
        for (int stop = 0; stop < 256; ++stop) {
            if (!stops.has(static_cast<std::uint8_t>(stop))) continue;
            // None inside, one just past the end: a scan of `size` bytes never sees it.
            auto bytes = fillerBytes<stops>(size + kBeyond);
            bytes[size] = static_cast<std::uint8_t>(stop);
            ASSERT_EQ((console::firstStop<stops, L>(bytes.data(), size, size + kBeyond)), size)
                << "size " << size << " stop " << stop;
            ASSERT_FALSE((console::holdsStop<stops, L>(bytes.data(), size))) << "size " << size;
            for (std::size_t at = 0; at < size; ++at) {
                auto with = fillerBytes<stops>(size + kBeyond);
                with[at] = static_cast<std::uint8_t>(stop);
                with[size] = static_cast<std::uint8_t>(stop);
                const std::size_t expected = plainFirstStop<stops>(with, size);
                for (const std::size_t available : {size, size + 16, size + kBeyond}) {
                    ASSERT_EQ((console::firstStop<stops, L>(with.data(), size, available)),
                              expected)
                        << "size " << size << " stop " << stop << " at " << at;
                }
                // A shorter limit in the same bytes stops at the limit or before.
                const std::size_t limit = at / 2;
                ASSERT_EQ((console::firstStop<stops, L>(with.data(), limit, size)),
                          plainFirstStop<stops>(with, limit));
                ASSERT_TRUE((console::holdsStop<stops, L>(with.data(), size)))
                    << "size " << size << " stop " << stop << " at " << at;
            }
        }
    }
}

template <class L>
class ByteScan : public testing::Test {};

#if defined(__SSE2__)
using Bodies = testing::Types<ScalarLanes, console::VectorLanes>;
#else
using Bodies = testing::Types<ScalarLanes>;
#endif
TYPED_TEST_SUITE(ByteScan, Bodies);

TYPED_TEST(ByteScan, FindsTheFirstStopOfEverySetAtEveryOffset) {
    checkEveryStopAtEveryOffset<kLineStops, TypeParam>();
    checkEveryStopAtEveryOffset<kItemStops, TypeParam>();
    checkEveryStopAtEveryOffset<kBelow32, TypeParam>();
    checkEveryStopAtEveryOffset<kHighStops, TypeParam>();
}

TYPED_TEST(ByteScan, ReplacesEveryByteAndCountsThem) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size <= 48; ++size) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::uint8_t> bytes(size);
            for (auto& b : bytes)
                b = random() % 4 == 0 ? '"' : static_cast<std::uint8_t>(random());
            auto expected = bytes;
            int count = 0;
            for (auto& b : expected)
                if (b == '"') b = '\'', ++count;
            EXPECT_EQ(console::replaceByte<TypeParam>(bytes.data(), size, '"', '\''), count);
            EXPECT_EQ(bytes, expected);
        }
    }
}

// Counting and copying with one byte replaced, at every length a field or a record has and
// every place of the byte (the edges of the words and blocks among them), from and to every
// alignment.
TYPED_TEST(ByteScan, CountsAndCopiesReplacingEveryByte) {
    std::mt19937 random(29);
    for (std::size_t size = 0; size <= 300; ++size) {
        for (int round = 0; round < 40; ++round) {
            const std::size_t shift = random() % 16;
            std::vector<std::uint8_t> bytes(size + shift);
            const unsigned every = 1 + random() % 40;
            for (auto& b : bytes)
                b = random() % every == 0 ? '"' : static_cast<std::uint8_t>(random());
            const std::uint8_t* from = bytes.data() + shift;
            int count = 0;
            std::vector<std::uint8_t> expected(from, from + size);
            for (auto& b : expected)
                if (b == '"') b = '\'', ++count;
            ASSERT_EQ(console::countByte<TypeParam>(from, size, '"'), count) << "size " << size;
            // The bytes around the copy stay as they were.
            std::vector<std::uint8_t> copy(size + 32, 0xA5);
            console::copyReplacing<TypeParam>(copy.data() + 16, from, size, '"', '\'');
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), copy.begin() + 16))
                << "size " << size;
            for (std::size_t i = 0; i < 16; ++i)
                ASSERT_TRUE(copy[i] == 0xA5 && copy[size + 16 + i] == 0xA5) << "size " << size;
        }
    }
    // Every byte value as the one replaced, and as its replacement.
    for (int b = 0; b < 256; ++b) {
        std::vector<std::uint8_t> bytes(40);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i % 3 == 0 ? b : (b + i) % 256);
        for (const std::size_t size : {3u, 7u, 12u, 40u}) {
            const auto from = static_cast<std::uint8_t>(b);
            const auto to = static_cast<std::uint8_t>(255 - b);
            std::vector<std::uint8_t> copy(size);
            console::copyReplacing<TypeParam>(copy.data(), bytes.data(), size, from, to);
            for (std::size_t i = 0; i < size; ++i)
                ASSERT_EQ(copy[i], bytes[i] == from ? to : bytes[i]) << b << " at " << i;
            ASSERT_EQ(console::countByte<TypeParam>(bytes.data(), size, from),
                      std::count(bytes.begin(), bytes.begin() + size, from));
        }
    }
}

// Counting a range of bytes and finding the first beyond ASCII, at every length a field, a
// record or a line has, from every offset, over bytes of every value and density.
TYPED_TEST(ByteScan, CountsARangeAndFindsTheFirstByteBeyondAscii) {
    std::mt19937 random(80);
    for (std::size_t size = 0; size <= 300; ++size) {
        for (int round = 0; round < 30; ++round) {
            // Filled past the end, so that reading there would be seen.
            std::vector<std::uint8_t> bytes(size + 16, 0xBF);
            const unsigned every = 1 + random() % 60;
            for (std::size_t i = 0; i < size; ++i)
                bytes[i] = static_cast<std::uint8_t>(random() % every == 0 ? 0x80 + random() % 128
                                                                           : random() % 128);
            auto low = static_cast<std::uint8_t>(random() % 2 == 0 ? 0x80 : random());
            auto high = static_cast<std::uint8_t>(random() % 2 == 0 ? 0xBF : random());
            if (low > high) std::swap(low, high);
            const auto within = [&](std::uint8_t b) { return b >= low && b <= high; };
            ASSERT_EQ(console::countWithin<TypeParam>(bytes.data(), size, low, high),
                      static_cast<std::size_t>(
                          std::count_if(bytes.begin(), bytes.begin() + size, within)))
                << "size " << size;
            const std::size_t from = size == 0 ? 0 : random() % (size + 1);
            const auto beyond = std::find_if(bytes.begin() + from, bytes.begin() + size,
                                             [](std::uint8_t b) { return b >= 0x80; });
            ASSERT_EQ(console::firstBeyondAscii<TypeParam>(bytes.data(), from, size),
                      static_cast<std::size_t>(beyond - bytes.begin()))
                << "size " << size << " from " << from;
        }
    }
}

// The comparisons the zero test of a numeric field is made of, for every byte value.
TYPED_TEST(ByteScan, ComparesEveryByteValueUnsigned) {
    for (int first = 0; first < 256; first += 16) {
        std::uint8_t bytes[16];
        for (int i = 0; i < 16; ++i)
            bytes[i] = static_cast<std::uint8_t>(first + i);
        const TypeParam lanes = TypeParam::load(bytes);
        unsigned digits = 0, atMost = 0, atLeast = 0, equal = 0;
        for (int i = 0; i < 16; ++i) {
            digits |= static_cast<unsigned>(bytes[i] >= '0' && bytes[i] <= '9') << i;
            atMost |= static_cast<unsigned>(bytes[i] <= 0x9F) << i;
            atLeast |= static_cast<unsigned>(bytes[i] >= 0x9F) << i;
            equal |= static_cast<unsigned>(bytes[i] == 0xC4) << i;
        }
        EXPECT_EQ(lanes.within('0', '9').bits(), digits) << first;
        EXPECT_EQ(lanes.atMost(0x9F).bits(), atMost) << first;
        EXPECT_EQ(lanes.atLeast(0x9F).bits(), atLeast) << first;
        EXPECT_EQ(lanes.equal(0xC4).bits(), equal) << first;
        EXPECT_EQ(TypeParam::fromWords(0x0706050403020100ull, 0x0F0E0D0C0B0A0908ull)
                      .equal(static_cast<std::uint8_t>(first / 16))
                      .bits(),
                  1u << (first / 16));
    }
}

}  // namespace
