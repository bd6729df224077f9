// The gridlog executable.
#include "console/terminal/TerminalRun.h"
#include "lister/Gridlog.h"

int main() { return console::runOnTerminal(lister::runGridlog); }
