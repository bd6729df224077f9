// STUB: to be written (local date, MM-DD-YYYY).
#include "console/Clock.h"

namespace console {

Date localDate() { return Date{}; }
std::string dateText(const Date&) { return "05-27-1984"; }

}  // namespace console
