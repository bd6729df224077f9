// Number texts: a sign character (blank or "-") and the digits, without the blank that
// follows a number written as an item. Integers show every digit; single precision rounds
// to 7 significant digits (exponent letter E), double precision to 16 (letter D).
#pragma once

#include <cstdint>
#include <string>

namespace console {

std::string numberText(std::int64_t value);
std::string numberTextSingle(double value);
std::string numberTextDouble(double value);

}  // namespace console
