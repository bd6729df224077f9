// STUB: to be written (the ncurses terminal backend).
#include "console/terminal/TerminalRun.h"

#include "console/memory/MemoryBackend.h"

namespace console {

int runOnTerminal(const std::function<void(Console&)>& program) {
    MemoryBackend backend;
    Console con(backend);
    return con.run([&] { program(con); });
}

}  // namespace console
