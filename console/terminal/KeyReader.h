// The bytes read from the terminal on their way to becoming keys. An Esc that may begin a
// longer sequence waits a few milliseconds for the rest, counted from when it arrived; after
// that it is the Esc key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/terminal/KeyDecoder.h"

namespace console {

class KeyReader {
  public:
    using Clock = std::chrono::steady_clock;
    // Terminals send a whole sequence at once; a lone Esc has nothing behind it for longer.
    static constexpr std::chrono::milliseconds kSequenceWait{25};

    explicit KeyReader(bool utf8) : utf8_(utf8) {}

    // Bytes that arrived at `arrived` (which may be earlier than the time they are read).
    void add(std::string_view bytes, Clock::time_point arrived);
    // Takes the next whole key, if there is one.
    std::optional<std::string> take(Clock::time_point now);
    // A key can be taken now.
    bool ready(Clock::time_point now);
    // How long, in milliseconds, until the bytes waiting form a key; -1 when none wait.
    int millisecondsToWait(Clock::time_point now) const;
    // How long until the bytes waiting are decoded for good (the wait for the rest of a
    // sequence is over); -1 when they already are or none wait.
    int millisecondsToSettle(Clock::time_point now) const;
    // A whole key with this code is among the bytes waiting (nothing is taken).
    bool holds(int code, Clock::time_point now) const;
    bool empty() const { return bytes_.empty(); }
    // While held (the user cannot see the screen), keys are kept, in order, but none is
    // ready or taken and there is nothing to wait for but more bytes.
    void hold(bool held) { held_ = held; }

  private:
    // The decoding of the front of the bytes, sequences of no key dropped first.
    DecodedKey front(Clock::time_point now);

    std::string bytes_;
    Clock::time_point lastAdded_{};
    bool utf8_;
    bool held_ = false;
};

}  // namespace console
