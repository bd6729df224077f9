// Runs a program on the real terminal: sets the terminal up, hands the program a Console
// whose drives are the folders of the current directory, and restores the terminal on
// every way out.
#pragma once

#include <functional>

#include "console/Console.h"

namespace console {

int runOnTerminal(const std::function<void(Console&)>& program);

}  // namespace console
