// Where the date comes from: the local clock, or a fixed date in tests.
#pragma once

#include <functional>
#include <string>

namespace console {

struct Date {
    int year = 1984;
    int month = 5;
    int day = 27;
};

using DateSource = std::function<Date()>;

Date localDate();                        // from the host's local clock
std::string dateText(const Date& date);  // MM-DD-YYYY

}  // namespace console
