// Reading the listing byte by byte through the console.
#include "lister/ConsoleByteSource.h"

namespace lister {

// Reading at the end raises "Input past end"; the reader wants to see the end as a value
// instead. Catching it here costs nothing per byte and happens about once per listing,
// where asking atEnd before every byte would double the calls into the console.
int ConsoleByteSource::take() {
    try {
        return con_.readChar(number_);
    } catch (const console::ConsoleError& error) {
        if (error.code() != console::err::InputPastEnd) throw;
        return kEnd;
    }
}

}  // namespace lister
