// Where the listing's bytes come from: file 1 through the console, or a text in tests. The
// reader takes every byte of the listing one by one, so a source is a type the reader is
// built for rather than a virtual interface: each byte then costs no call.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lister {

inline constexpr int kEndOfListing = -1;  // no byte left, or a Ctrl-Z

// A byte that is simply part of an item: anything but a comma, a carriage return or line
// feed, a NUL and the other control bytes up to 13 (those take the careful path), and a
// Ctrl-Z, which a source of file bytes takes as the end.
inline bool isOrdinaryItemByte(int ch) {
    return ch > '\r' && ch != ',' && ch != 0x1A;
}

// The length of the run of ordinary bytes at the start of a text, at most max. Every byte
// of a listing passes here: thirty-two bytes are looked at at once, and the last ones of a
// run the same way while the text holds sixteen bytes more, whatever max says.
inline std::size_t ordinaryRun(const char* bytes, std::size_t size, std::size_t max) {
    const std::size_t limit = size < max ? size : max;
    std::size_t n = 0;
#if defined(__SSE2__)
    const __m128i fourteen = _mm_set1_epi8(14);
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i ctrlZ = _mm_set1_epi8(0x1A);
    // The bytes that end a run among sixteen, as set bits.
    const auto stopsAt = [&](std::size_t at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i ordinary =
            _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, ctrlZ)),
                             _mm_cmpeq_epi8(_mm_max_epu8(v, fourteen), v));
        return ~static_cast<unsigned>(_mm_movemask_epi8(ordinary)) & 0xFFFFu;
    };
    while (limit - n >= 32) {
        const unsigned stops = stopsAt(n) | stopsAt(n + 16) << 16;
        if (stops != 0) return n + static_cast<std::size_t>(std::countr_zero(stops));
        n += 32;
    }
    while (n < limit && size - n >= 16) {
        const unsigned stops = stopsAt(n);
        if (stops != 0) {
            const std::size_t run = n + static_cast<std::size_t>(std::countr_zero(stops));
            return run < limit ? run : limit;
        }
        n += 16;
    }
    if (n >= limit) return limit;
#endif
    while (n < limit && isOrdinaryItemByte(static_cast<unsigned char>(bytes[n])))
        ++n;
    return n;
}

// take(): the next byte (0..255), or kEndOfListing at the end.
// giveBack(): the byte just taken is taken again next (one byte, never the end).
// atEnd(): true when no byte is left or the next one is a Ctrl-Z.
// holdsNext(): true when the next take() needs no fresh bytes, so that the views handed out
// by takeOrdinary stay valid through it.
// lineFeedEndsLine(): true when a line feed alone ends a line (a Unix text file); asked only
// when the reader meets a line feed.
// takeOrdinary(max): the ordinary item bytes (isOrdinaryItemByte) that come next, at most `max` of
// them, taken at once; it may stop early (at the end of what the source holds at hand).
template <class Source>
concept ByteSource = requires(Source source) {
    { source.take() } -> std::same_as<int>;
    source.giveBack();
    { source.atEnd() } -> std::same_as<bool>;
    { source.takeOrdinary(std::size_t{}) } -> std::same_as<std::string_view>;
    { source.holdsNext() } -> std::same_as<bool>;
    { source.lineFeedEndsLine() } -> std::same_as<bool>;
};

}  // namespace lister
