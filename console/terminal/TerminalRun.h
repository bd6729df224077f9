// Runs a program on the real terminal: sets the terminal up, hands the program a Console
// whose drives are the folders of the current directory, and restores the terminal on
// every way out.
#pragma once

#include <functional>

#include "console/Console.h"

namespace console {

// `afterward`, when given, runs once the terminal is restored (what a program says on
// standard error then stands below its screen), also when a signal ended the run, before
// the process ends by that signal.
int runOnTerminal(const std::function<void(Console&)>& program,
                  const std::function<void()>& afterward = {});

}  // namespace console
