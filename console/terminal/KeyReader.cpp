// Buffering of terminal bytes and the wait that tells a lone Esc from a key sequence.
#include "console/terminal/KeyReader.h"

namespace console {

void KeyReader::add(std::string_view bytes, Clock::time_point now) {
    if (bytes.empty()) return;
    bytes_.append(bytes);
    lastAdded_ = now;
}

DecodedKey KeyReader::front(Clock::time_point now) {
    const bool moreMayFollow = now - lastAdded_ < kSequenceWait;
    while (!bytes_.empty()) {
        DecodedKey key = decodeKey(bytes_, moreMayFollow, utf8_);
        if (key.kind != DecodedKey::Kind::Ignored) return key;
        bytes_.erase(0, key.length);
    }
    return {};
}

std::optional<std::string> KeyReader::take(Clock::time_point now) {
    if (held_) return std::nullopt;
    DecodedKey key = front(now);
    if (key.kind != DecodedKey::Kind::Key) return std::nullopt;
    bytes_.erase(0, key.length);
    return std::move(key.raw);
}

bool KeyReader::ready(Clock::time_point now) {
    if (held_) return false;
    return front(now).kind == DecodedKey::Kind::Key;
}

int KeyReader::millisecondsToWait(Clock::time_point now) const {
    if (bytes_.empty() || held_) return -1;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(lastAdded_ + kSequenceWait - now);
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace console
