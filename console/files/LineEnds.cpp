// Looking for the line ends of a file's first 64 KiB.
#include "console/files/LineEnds.h"

#include <algorithm>
#include <cstring>

#include "console/screen/CtrlZ.h"

namespace console {

void LineEndProbe::look(const unsigned char* bytes, std::size_t size) {
    if (decided_ || size == 0) return;
    std::size_t count = std::min(size, kWindow - seen_);
    const void* ctrlZ = std::memchr(bytes, kCtrlZ, count);
    if (ctrlZ != nullptr)
        count = static_cast<std::size_t>(static_cast<const unsigned char*>(ctrlZ) - bytes);
    if (std::memchr(bytes, '\r', count) != nullptr) sawCarriageReturn_ = true;
    if (!sawLineFeed_ && std::memchr(bytes, '\n', count) != nullptr) sawLineFeed_ = true;
    seen_ += count;
    if (sawCarriageReturn_ || ctrlZ != nullptr || seen_ == kWindow) decide();
}

bool isUnixText(std::string_view bytes) {
    LineEndProbe probe;
    probe.look(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Settles text shorter than the window; empty text, with no line feed, gives false.
    probe.end();
    return probe.lineFeedEndsLine();
}

}  // namespace console
