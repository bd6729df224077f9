// Short runs of bytes (a count, a label, a field, a cell's text) handled inline, a word at a
// time, where a library call or a loop over the bytes would cost more than the work: copied,
// filled, compared, gathered into a word, and looked at for a byte below 32. Each touches
// only the bytes of its run: a run longer than a word is taken as two words that overlap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace console {

inline void copyShort(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (count >= 8 && count <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, in, 8);
        std::memcpy(&tail, in + count - 8, 8);
        std::memcpy(out, &head, 8);
        std::memcpy(out + count - 8, &tail, 8);
    } else if (count > 16 && count <= 32) {
        std::uint64_t head[2], tail[2];
        std::memcpy(head, in, 16);
        std::memcpy(tail, in + count - 16, 16);
        std::memcpy(out, head, 16);
        std::memcpy(out + count - 16, tail, 16);
    } else if (count >= 4 && count < 8) {
        std::uint32_t head, tail;
        std::memcpy(&head, in, 4);
        std::memcpy(&tail, in + count - 4, 4);
        std::memcpy(out, &head, 4);
        std::memcpy(out + count - 4, &tail, 4);
    } else if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = in[i];
    } else {
        std::memcpy(out, in, count);
    }
}

inline void fillShort(std::uint8_t* to, std::uint8_t value, std::size_t count) {
    if (count >= 8 && count <= 16) {
        const std::uint64_t word = value * 0x0101010101010101ull;
        std::memcpy(to, &word, 8);
        std::memcpy(to + count - 8, &word, 8);
    } else if (count < 8) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = value;
    } else {
        std::memset(to, value, count);
    }
}

// Whether two texts are the same; four to eight bytes are compared as two words.
inline bool sameShort(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 4 && n <= 8) {
        std::uint32_t aHead, aTail, bHead, bTail;
        std::memcpy(&aHead, a.data(), 4);
        std::memcpy(&aTail, a.data() + n - 4, 4);
        std::memcpy(&bHead, b.data(), 4);
        std::memcpy(&bTail, b.data() + n - 4, 4);
        return ((aHead ^ bHead) | (aTail ^ bTail)) == 0;
    }
    if (n > 8) return std::memcmp(a.data(), b.data(), n) == 0;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The first `count` (0 to 8) bytes at `bytes` in a word, the first byte lowest, and `padding`
// in the bytes above them. Overlapping reads give the same bytes, so or-ing them is exact.
inline std::uint64_t shortWord(const char* bytes, std::size_t count, std::uint8_t padding) {
    std::uint64_t word = 0;
    if (count == 8) {
        std::memcpy(&word, bytes, 8);
        return word;
    }
    if (count >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + count - 4, 4);
        word = head | static_cast<std::uint64_t>(tail) << (8 * (count - 4));
    } else {
        for (std::size_t i = 0; i < count; ++i)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    const std::uint64_t pad = padding * 0x0101010101010101ull;
    return word | (count == 0 ? pad : pad << (8 * count));
}

// True when none of `count` bytes (fewer than 16) is below 32: a byte is below 32 exactly
// when its top three bits are clear.
inline bool noneBelow32(const char* bytes, std::size_t count) {
    constexpr std::uint64_t kTop = 0xE0E0E0E0E0E0E0E0ull;
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const auto anyZero = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHigh) != 0; };
    if (count >= 8) {
        std::uint64_t head, tail;
        std::memcpy(&head, bytes, 8);
        std::memcpy(&tail, bytes + count - 8, 8);
        return !anyZero(head & kTop) && !anyZero(tail & kTop);
    }
    if (count >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + count - 4, 4);
        const std::uint64_t both = (static_cast<std::uint64_t>(head) << 32 | tail) & kTop;
        return !anyZero(both);
    }
    for (std::size_t i = 0; i < count; ++i)
        if (static_cast<unsigned char>(bytes[i]) < 32) return false;
    return true;
}

}  // namespace console
