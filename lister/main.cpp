// The gridlog executable.
#include "lister/GridlogCommand.h"

int main(int argc, char** argv) {
    return lister::gridlogCommand(argc, argv);
}
