// The sliceup executable.
#include "converter/SliceupCommand.h"

int main(int argc, char** argv) {
    return converter::sliceupCommand(argc, argv);
}
