// The sliceup executable.
#include "console/terminal/TerminalRun.h"
#include "converter/Sliceup.h"

int main() { return console::runOnTerminal(converter::runSliceup); }
