// STUB: to be written (the directory listing on the screen, six entries to a line).
#include "console/Console.h"

namespace console {

void Console::listFiles(std::string_view pattern) {
    for (const auto& entry : files_.listEntries(pattern)) writeItem(entry);
}

}  // namespace console
