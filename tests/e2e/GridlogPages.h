// The pages a real GRIDLOG run prints, made comparable with those of a run in memory: the
// bytes of a host file, and today's date in place of the fixed date of the memory runs.
#pragma once

#include <ctime>
#include <string>

#include "tests/support/FileBytes.h"

namespace testing_support {

// Today on the host clock as the page headers show it: MM-DD-YYYY.
inline std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

// The expected pages hold the test date of the in-memory runs; the real run shows today.
inline std::string withDate(std::string pages, const std::string& date) {
    const std::string fixed = "Date: 03-14-1985";
    for (auto at = pages.find(fixed); at != std::string::npos; at = pages.find(fixed, at + 1))
        pages.replace(at, fixed.size(), "Date: " + date);
    return pages;
}

}  // namespace testing_support
