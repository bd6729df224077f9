// Where the runs of ordinary item bytes end, found for 64 bytes at a time: one look at a
// block marks every stop byte in it, and each item among them then finds its end with a
// shift and a count. An item's end no longer waits for a fresh look at the bytes, which
// could only start once the item before it had ended.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "console/screen/ByteLanes.h"
#include "console/screen/ByteScan.h"
#include "lister/ByteSource.h"

namespace lister {

class ItemStops {
  public:
    static constexpr std::size_t kBlock = 64;

    // Forgets the block: the bytes at hand are new (or the ones looked at may have changed).
    void reset() { block_ = nullptr; }
    // The length of the run of ordinary bytes at `bytes`, at most `max`, as ordinaryRun
    // gives it; `size` bytes from there may be read. Between two reset() calls the bytes
    // asked about are of one text, and never before those asked about earlier.
    std::size_t run(const char* bytes, std::size_t size, std::size_t max) {
        std::size_t n = 0;
        const char* at = bytes;
        while (n < max) {
            if (block_ == nullptr || at < block_ || at >= block_ + kBlock) {
                if (size - n < kBlock) return n + ordinaryRun(at, size - n, max - n);
                look(at);
            }
            const auto offset = static_cast<std::size_t>(at - block_);
            if (const std::uint64_t stops = stops_ >> offset; stops != 0) {
                n += static_cast<std::size_t>(std::countr_zero(stops));
                return n < max ? n : max;
            }
            n += kBlock - offset;
            at = block_ + kBlock;
        }
        return max;
    }

  private:
    void look(const char* at) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(at);
        const auto lanes = [bytes](std::size_t from) -> std::uint64_t {
            return console::stopLanes<kItemStops>(console::Lanes::load(bytes + from)).bits();
        };
        stops_ = lanes(0) | lanes(16) << 16 | lanes(32) << 32 | lanes(48) << 48;
        block_ = at;
    }

    const char* block_ = nullptr;  // the block looked at: kBlock bytes from here
    std::uint64_t stops_ = 0;      // bit i: byte i of the block is a stop
};

}  // namespace lister
