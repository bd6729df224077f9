// Plays a printer file through the carriage and paper feed of a dot-matrix printer.
#pragma once

#include <string_view>

#include "printout/Printout.h"

namespace printout {

// Control bytes of the common dot-matrix command set that the printer obeys; every other
// byte below 32, and 127, is ignored.
namespace control {
constexpr unsigned char lineFeed = 10;
constexpr unsigned char formFeed = 12;
constexpr unsigned char carriageReturn = 13;
constexpr unsigned char expandedOn = 14;   // for the rest of the line
constexpr unsigned char condensedOn = 15;  // until cancelled
constexpr unsigned char condensedOff = 18;
constexpr unsigned char expandedOff = 20;
}  // namespace control

// Sheets as the printer would have printed them. A sheet that holds nothing at the end of the
// paper is not part of the result.
Printout interpretPrinterBytes(std::string_view bytes);

}  // namespace printout
