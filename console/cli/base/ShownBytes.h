// Bytes from outside the program (a file's line, a name, the environment) as a message on a
// terminal may show them.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Printable ASCII as it is; every other byte (the control bytes, DEL and the bytes above
// 126) as \xHH with two lower-case hex digits, so that no byte quoted from input can move
// the cursor, ring the bell, change the colours or split the message's line.
std::string shownBytes(std::string_view bytes);

}  // namespace console
