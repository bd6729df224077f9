// Copying a short run of bytes (a count, a label, a cell's text) inline, as overlapping
// words, where a library call would cost more than the copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace console
