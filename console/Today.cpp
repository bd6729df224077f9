// Today's date for the page headers.
#include "console/Console.h"

namespace console {

std::string Console::today() const { return dateText(date_()); }

}  // namespace console
