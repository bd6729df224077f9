// Sixteen bytes looked at as one: the lanes every byte scan of the programs is written in.
//
// Every record, line, item and screen text passes through a scan for a few bytes, so the
// scans look at sixteen bytes at a time. They are written once, against the operations of
// a lane type, and there are two bodies of it: VectorLanes, one SSE2 register, and
// ScalarLanes, sixteen plain bytes in a loop each. `Lanes` is the one the programs use:
// the vector body where the processor has it, the scalar one where it has not or where the
// build asks for it (SCALAR_SCANS), so that the scalar body is built and tested too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace console {

// The set bits of a 16-bit lane mask, counted in place: the processor's own count is not
// part of the baseline instruction set, and the library's stands behind a call.
constexpr int bitsOf16(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return static_cast<int>((mask + (mask >> 8)) & 0x1Fu);
}

// The same for the masks of four blocks in one word: the bytes' counts are summed by a
// multiplication.
constexpr int bitsOf64(std::uint64_t mask) {
    mask = mask - ((mask >> 1) & 0x5555555555555555ull);
    mask = (mask & 0x3333333333333333ull) + ((mask >> 2) & 0x3333333333333333ull);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((mask * 0x0101010101010101ull) >> 56);
}

// Sixteen bytes in a loop each. A comparison gives 0xFF in the lanes where it holds and 0
// in the others, as the vector body does.
struct ScalarLanes {
    std::array<std::uint8_t, 16> b{};

    static ScalarLanes load(const void* at) {
        ScalarLanes r;
        std::memcpy(r.b.data(), at, 16);
        return r;
    }
    void store(void* at) const { std::memcpy(at, b.data(), 16); }
    static ScalarLanes splat(std::uint8_t value) {
        ScalarLanes r;
        r.b.fill(value);
        return r;
    }
    // Bytes 0 to 7 from `low`, 8 to 15 from `high`, the lowest byte of a word first.
    static ScalarLanes fromWords(std::uint64_t low, std::uint64_t high) {
        ScalarLanes r;
        for (int i = 0; i < 8; ++i) {
            r.b[i] = static_cast<std::uint8_t>(low >> (8 * i));
            r.b[i + 8] = static_cast<std::uint8_t>(high >> (8 * i));
        }
        return r;
    }
    template <class Test>
    ScalarLanes where(Test test) const {
        ScalarLanes r;
        for (int i = 0; i < 16; ++i)
            r.b[i] = test(b[i]) ? 0xFF : 0;
        return r;
    }
    ScalarLanes equal(std::uint8_t value) const {
        return where([value](std::uint8_t x) { return x == value; });
    }
    ScalarLanes atMost(std::uint8_t value) const {
        return where([value](std::uint8_t x) { return x <= value; });
    }
    ScalarLanes atLeast(std::uint8_t value) const {
        return where([value](std::uint8_t x) { return x >= value; });
    }
    // Lanes from `low` to `high`, both included.
    ScalarLanes within(std::uint8_t low, std::uint8_t high) const {
        return where([low, high](std::uint8_t x) { return x >= low && x <= high; });
    }
    friend ScalarLanes operator|(ScalarLanes x, ScalarLanes y) {
        for (int i = 0; i < 16; ++i)
            x.b[i] |= y.b[i];
        return x;
    }
    friend ScalarLanes operator&(ScalarLanes x, ScalarLanes y) {
        for (int i = 0; i < 16; ++i)
            x.b[i] &= y.b[i];
        return x;
    }
    // The lanes of `x` where `mask` is clear.
    friend ScalarLanes andNot(ScalarLanes mask, ScalarLanes x) {
        for (int i = 0; i < 16; ++i)
            x.b[i] &= static_cast<std::uint8_t>(~mask.b[i]);
        return x;
    }
    // One bit for each lane, from its top bit: lane 0 is bit 0.
    unsigned bits() const {
        unsigned r = 0;
        for (int i = 0; i < 16; ++i)
            r |= static_cast<unsigned>(b[i] >> 7) << i;
        return r;
    }
};

#if defined(__SSE2__)
// One SSE2 register.
struct VectorLanes {
    __m128i v;

    static VectorLanes load(const void* at) {
        return {_mm_loadu_si128(static_cast<const __m128i*>(at))};
    }
    void store(void* at) const { _mm_storeu_si128(static_cast<__m128i*>(at), v); }
    static VectorLanes splat(std::uint8_t value) {
        return {_mm_set1_epi8(static_cast<char>(value))};
    }
    static VectorLanes fromWords(std::uint64_t low, std::uint64_t high) {
        return {_mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low))};
    }
    VectorLanes equal(std::uint8_t value) const { return {_mm_cmpeq_epi8(v, splat(value).v)}; }
    // x <= value exactly where min(x, value) == x; x >= value where max(x, value) == x.
    VectorLanes atMost(std::uint8_t value) const {
        return {_mm_cmpeq_epi8(_mm_min_epu8(v, splat(value).v), v)};
    }
    VectorLanes atLeast(std::uint8_t value) const {
        return {_mm_cmpeq_epi8(_mm_max_epu8(v, splat(value).v), v)};
    }
    // The distance from `low` (wrapping) is at most high - low exactly in the range.
    VectorLanes within(std::uint8_t low, std::uint8_t high) const {
        const VectorLanes distance{_mm_sub_epi8(v, splat(low).v)};
        return distance.atMost(static_cast<std::uint8_t>(high - low));
    }
    friend VectorLanes operator|(VectorLanes x, VectorLanes y) { return {_mm_or_si128(x.v, y.v)}; }
    friend VectorLanes operator&(VectorLanes x, VectorLanes y) { return {_mm_and_si128(x.v, y.v)}; }
    friend VectorLanes andNot(VectorLanes mask, VectorLanes x) {
        return {_mm_andnot_si128(mask.v, x.v)};
    }
    unsigned bits() const { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
};
#endif

#if defined(__SSE2__) && !defined(CONSOLE_SCALAR_SCANS)
using Lanes = VectorLanes;
#else
using Lanes = ScalarLanes;
#endif

}  // namespace console
