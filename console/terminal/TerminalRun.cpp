// The entry point of the programs: a Console on the real terminal.
#include "console/terminal/TerminalRun.h"

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>

#include "console/cli/base/Messages.h"
#include "console/terminal/TerminalBackend.h"
#include "console/terminal/TerminalSignals.h"

namespace console {

namespace {

// Exit status of a run stopped by a fault of the program itself.
constexpr int kInternalFault = 2;

void reportFault(const char* what) {
    say(program_invocation_short_name, std::string("stopped by an internal error: ") + what);
}

}  // namespace

int runOnTerminal(const std::function<void(Console&)>& program,
                  const std::function<void()>& afterward) {
    std::unique_ptr<TerminalBackend> backend;
    try {
        backend = std::make_unique<TerminalBackend>();
    } catch (const std::exception& e) {
        say(program_invocation_short_name, e.what());
        return 1;
    }
    try {
        int status = 0;
        {
            Console con(*backend);
            status = con.run([&] { program(con); });
        }
        // A run that a signal ended (through the normal end of the run) ends the process
        // as the signal would have, with the terminal restored.
        if (requestedEndSignal() != 0) {
            backend.reset();
            if (afterward) afterward();
            endByRequestedSignal();
        }
        if (afterward) afterward();
        return status;
    } catch (const std::exception& e) {
        backend->leave();
        reportFault(e.what());
    } catch (...) {
        backend->leave();
        reportFault("unknown exception");
    }
    return kInternalFault;
}

}  // namespace console
