// The rules of the numeric questions.
#include "lister/ListerSettings.h"

#include <algorithm>

namespace lister {

namespace {
constexpr int kMinPageWidth = 4;     // the row marker stands at position 4 of a line
constexpr int kMaxRowsPerPage = 59;  // a batch reaches one row more before it is printed
}  // namespace

int cellWidthFromAnswer(int answer) {
    if (answer == 0) return ListerSettings{}.cellWidth;
    return std::clamp(answer, 5, 100);
}

int pageWidthFromAnswer(int answer) {
    if (answer == 0) return ListerSettings{}.pageWidth;
    return std::max(answer, kMinPageWidth);
}

int rowsPerPageFromAnswer(int answer) {
    if (answer == 0) return ListerSettings{}.rowsPerPage;
    return std::clamp(answer, 1, kMaxRowsPerPage);
}

}  // namespace lister
