// The terminal key decoder on any bytes, whole and through the key reader with its waits:
// every key is one character or NUL and a PC scan code; every decoding uses bytes it was
// given; after the wait for a sequence, the bytes waiting always make a key or are dropped;
// and bytes split into several reads with no wait between them make the keys they make
// when read at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/KeyDecoder.h"
#include "console/terminal/KeyReader.h"
#include "tests/fuzz/FuzzCheck.h"

using console::DecodedKey;
using console::KeyReader;
using fuzzing::require;
using Keys = std::vector<std::string>;

namespace {

// The highest scan code of the PC keyboard's extended keys (Alt with the pad's Enter).
constexpr int kHighestScanCode = 0xA6;

void checkKeyText(const std::string& raw) {
    if (raw.size() == 1) {
        require(raw[0] != '\0', "a typed character is not NUL");
        return;
    }
    require(raw.size() == 2 && raw[0] == '\0', "a key is one character or NUL and a code");
    const int code = static_cast<unsigned char>(raw[1]);
    require(code >= 1 && code <= kHighestScanCode, "an extended key's code is a scan code");
}

void checkDecoding(std::string_view bytes, bool moreMayFollow, bool utf8) {
    const DecodedKey key = console::decodeKey(bytes, moreMayFollow, utf8);
    switch (key.kind) {
        case DecodedKey::Kind::Key:
            checkKeyText(key.raw);
            [[fallthrough]];
        case DecodedKey::Kind::Ignored:
            require(key.length >= 1 && key.length <= bytes.size(), "a decoding uses given bytes");
            break;
        case DecodedKey::Kind::Incomplete:
            require(moreMayFollow, "no waiting once no more bytes may follow");
            break;
    }
}

// Every key ready at `now`.
void takeReady(KeyReader& reader, KeyReader::Clock::time_point now, Keys& keys) {
    while (auto key = reader.take(now)) {
        checkKeyText(*key);
        keys.push_back(std::move(*key));
    }
}

// After the wait, nothing stays behind.
void drain(KeyReader& reader, KeyReader::Clock::time_point now, Keys& keys) {
    now += KeyReader::kSequenceWait;
    require(reader.millisecondsToWait(now) <= 0, "the wait is over");
    takeReady(reader, now, keys);
    require(reader.empty(), "after the wait every byte made a key or was dropped");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool utf8 = input.ConsumeBool();
    struct Read {
        std::string bytes;
        int millisecondsBefore;
    };
    std::vector<Read> reads;
    std::string all;
    while (input.remaining_bytes() > 0) {
        const int wait = input.ConsumeIntegralInRange(0, 40);
        Read read{input.ConsumeRandomLengthString(16), wait};
        all += read.bytes;
        reads.push_back(std::move(read));
    }
    // A key is a few bytes: decodings from every place, of what follows it up to a limit.
    for (std::size_t at = 0; at < all.size(); ++at) {
        checkDecoding(std::string_view(all).substr(at, 64), true, utf8);
        checkDecoding(std::string_view(all).substr(at, 64), false, utf8);
    }

    const KeyReader::Clock::time_point start{};
    // Read at once.
    KeyReader whole(utf8);
    Keys wholeKeys;
    whole.add(all, start);
    takeReady(whole, start, wholeKeys);
    drain(whole, start, wholeKeys);
    // The same bytes in pieces, no time passing between them.
    KeyReader pieces(utf8);
    Keys pieceKeys;
    for (const Read& read : reads) {
        pieces.add(read.bytes, start);
        takeReady(pieces, start, pieceKeys);
    }
    drain(pieces, start, pieceKeys);
    require(pieceKeys == wholeKeys, "pieces read with no wait make the keys of one read");
    // And with the waits between them.
    KeyReader timed(utf8);
    Keys timedKeys;
    auto now = start;
    for (const Read& read : reads) {
        now += std::chrono::milliseconds(read.millisecondsBefore);
        const int wait = timed.millisecondsToWait(now);
        require(wait >= -1 && wait <= KeyReader::kSequenceWait.count(), "a wait within bounds");
        if (wait == 0)
            require(timed.ready(now) || timed.empty(), "once the wait is over a key is ready");
        takeReady(timed, now, timedKeys);
        timed.add(read.bytes, now);
        takeReady(timed, now, timedKeys);
    }
    drain(timed, now, timedKeys);
    return 0;
}
