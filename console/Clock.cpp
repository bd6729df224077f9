// Today's date from the host's local clock, and its text for the page headers.
#include "console/Clock.h"

#include <cstdio>
#include <ctime>

namespace console {

Date localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return Date{};
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string dateText(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
}

}  // namespace console
