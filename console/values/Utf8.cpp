// Checking and stepping through UTF-8.
#include "console/values/Utf8.h"

#include <algorithm>

#include "console/screen/ByteScan.h"

namespace console {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The second byte's range after a lead byte: narrower after E0 (no overlong form), ED (no
// surrogate), F0 (no overlong form) and F4 (nothing beyond U+10FFFF).
bool secondFits(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return isContinuation(second);
    }
}

// The length a lead byte announces; 0 for a byte no character starts with (a continuation
// byte, C0 and C1, which could only start overlong forms, and F5 to FF).
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 0;
}

// A character whose first bytes are right but which the end of `bytes` cuts short.
bool cutShort(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (announcedLength(lead) <= bytes.size()) return false;
    if (bytes.size() >= 2 && !secondFits(lead, static_cast<unsigned char>(bytes[1]))) return false;
    for (std::size_t i = 2; i < bytes.size(); ++i)
        if (!isContinuation(static_cast<unsigned char>(bytes[i]))) return false;
    return true;
}

}  // namespace

std::size_t utf8CharacterLength(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = announcedLength(lead);
    if (length <= 1 || bytes.size() < length) return length == 1 ? 1 : 0;
    if (!secondFits(lead, static_cast<unsigned char>(bytes[1]))) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(bytes[i]))) return 0;
    return length;
}

char32_t utf8CodePoint(std::string_view bytes, std::size_t length) {
    static constexpr unsigned char kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(bytes[0]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        cp = cp << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return cp;
}

std::size_t utf8CharacterCount(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return bytes.size() - countWithin(data, bytes.size(), 0x80, 0xBF);
}

std::optional<std::size_t> utf8LengthOfFirstCharacters(std::string_view bytes, std::size_t count) {
    if (count == 0) return 0;
    std::size_t whole = 0;  // where the last character seen has the bytes it announces
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (startsUtf8Character(byte)) {
            if (count == 0) return i;
            --count;
            whole = i + std::max<std::size_t>(1, announcedLength(byte));
        }
        // The last character ends there: what follows belongs to the next text, whatever
        // the pieces it comes in.
        if (count == 0 && i + 1 == whole) return whole;
    }
    return std::nullopt;
}

// The character a piece cut is made whole with the first bytes of the next.
bool Utf8Probe::completeCarried(std::string_view bytes, std::size_t& taken) {
    const std::size_t length = announcedLength(static_cast<unsigned char>(carried_[0]));
    taken = std::min(length - carriedLength_, bytes.size());
    std::copy_n(bytes.data(), taken, carried_ + carriedLength_);
    carriedLength_ += taken;
    if (carriedLength_ < length) return true;
    carriedLength_ = 0;
    if (utf8CharacterLength(std::string_view(carried_, length)) == 0) return false;
    letters_ = true;
    return true;
}

void Utf8Probe::look(std::string_view bytes) {
    if (decided_ || bytes.empty()) return;
    std::size_t count = std::min(bytes.size(), kWindow - seen_);
    const std::size_t ctrlZ = bytes.substr(0, count).find('\x1A');
    if (ctrlZ != bytes.npos) count = ctrlZ;
    const std::string_view window = bytes.substr(0, count);
    std::size_t i = 0;
    if (carriedLength_ > 0 && !completeCarried(window, i)) invalid_ = true;
    while (i < count && !invalid_) {
        if (static_cast<unsigned char>(window[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::string_view rest = window.substr(i);
        const std::size_t length = utf8CharacterLength(rest);
        if (length > 0) {
            letters_ = true;
            i += length;
        } else if (cutShort(rest)) {
            std::copy_n(rest.data(), rest.size(), carried_);
            carriedLength_ = rest.size();
            break;
        } else {
            invalid_ = true;
        }
    }
    seen_ += count;
    if (invalid_ || ctrlZ != bytes.npos || seen_ == kWindow) decide(seen_ == kWindow);
}

// A character cut short at the end of the file, or before its Ctrl-Z, is no character; one
// the end of the window cuts may be whole in the file.
void Utf8Probe::decide(bool windowFull) {
    if (decided_) return;
    if (carriedLength_ > 0 && !windowFull) invalid_ = true;
    decided_ = true;
}

}  // namespace console
