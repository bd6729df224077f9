// GRIDLOG's questions: the three numbers on rows 6 to 8 and the listing's name on row 15.
#pragma once

#include <string>

#include "console/Console.h"
#include "lister/ListerSettings.h"

namespace lister {

ListerSettings askSettings(console::Console& con);
// Asks until a name is given and returns it completed with drive and extension.
std::string askListingName(console::Console& con);

}  // namespace lister
