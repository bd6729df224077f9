// Buffering of terminal bytes and the wait that tells a lone Esc from a key sequence.
#include "console/terminal/KeyReader.h"

#include "console/screen/KeyEvent.h"

namespace console {

void KeyReader::add(std::string_view bytes, Clock::time_point arrived) {
    // An empty batch must leave lastAdded_ alone, or it would restart the wait of an Esc already
    // buffered.
    if (bytes.empty()) return;
    bytes_.append(bytes);
    lastAdded_ = arrived;
}

DecodedKey KeyReader::front(Clock::time_point now) {
    const bool moreMayFollow = now - lastAdded_ < kSequenceWait;
    // Ignored sequences are erased even when the caller only asks ready(), so the key returned
    // always starts at byte 0, where take() erases it.
    while (!bytes_.empty()) {
        DecodedKey key = decodeKey(bytes_, moreMayFollow, utf8_);
        if (key.kind != DecodedKey::Kind::Ignored) return key;
        bytes_.erase(0, key.length);
    }
    // The default kind is Incomplete, so an empty buffer counts as no key.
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

int KeyReader::millisecondsToSettle(Clock::time_point now) const {
    // Once the wait is over this gives -1, where millisecondsToWait() gives 0.
    if (bytes_.empty() || now - lastAdded_ >= kSequenceWait) return -1;
    return millisecondsToWait(now);
}

// Unlike take() and ready(), this looks past held_.
bool KeyReader::holds(int code, Clock::time_point now) const {
    const bool moreMayFollow = now - lastAdded_ < kSequenceWait;
    for (std::string_view rest = bytes_; !rest.empty();) {
        const DecodedKey key = decodeKey(rest, moreMayFollow, utf8_);
        // A zero length would never shorten `rest`, and the loop would not end.
        if (key.kind == DecodedKey::Kind::Incomplete || key.length == 0) return false;
        if (key.kind == DecodedKey::Kind::Key && keyEventFrom(key.raw).code == code) return true;
        rest.remove_prefix(key.length);
    }
    return false;
}

int KeyReader::millisecondsToWait(Clock::time_point now) const {
    if (bytes_.empty() || held_) return -1;
    // Rounded up: 24.3 ms after arrival, 0.7 ms is left and gives 1; a 0 would have the caller
    // poll without sleeping.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(lastAdded_ + kSequenceWait - now);
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace console
