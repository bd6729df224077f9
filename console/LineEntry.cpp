// STUB: to be written (line entry with a "? " prompt).
#include "console/Console.h"

namespace console {

int Console::readNumberEntry(std::string_view prompt) {
    writeItem(prompt);
    writeItem("? ");
    return 0;
}

std::string Console::readTextEntry(std::string_view prompt) {
    writeItem(prompt);
    writeItem("? ");
    return {};
}

}  // namespace console
