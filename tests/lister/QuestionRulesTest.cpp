// The rules that turn answers into settings, and the completion of the listing's name.
#include <gtest/gtest.h>

#include "lister/ListerSettings.h"
#include "lister/ListingName.h"

using namespace lister;

namespace {

TEST(QuestionRules, AnswersBecomeSettings) {
    struct Rule {
        int answer, cellWidth, pageWidth, rowsPerPage;
    };
    const Rule rules[] = {
        {0, 15, 132, 40},        {3, 5, 4, 3}, {-7, 5, 4, 1},    {250, 100, 250, 59}, {5, 5, 5, 5},
        {100, 100, 100, 59},     {1, 5, 4, 1}, {59, 59, 59, 59}, {60, 60, 60, 59},    {4, 5, 4, 4},
        {32767, 100, 32767, 59},
    };
    for (const auto& r : rules) {
        EXPECT_EQ(cellWidthFromAnswer(r.answer), r.cellWidth) << r.answer;
        EXPECT_EQ(pageWidthFromAnswer(r.answer), r.pageWidth) << r.answer;
        EXPECT_EQ(rowsPerPageFromAnswer(r.answer), r.rowsPerPage) << r.answer;
    }
}

TEST(ListingName, TheTypedNameGetsDriveAndExtension) {
    const std::pair<const char*, const char*> names[] = {
        {"sales", "b:sales.prn"},
        {"a:sales", "a:sales.prn"},
        {"sales.txt", "b:sales.txt"},
        {"abcdefgh.prn", "b:abcdefgh."},   // cut to 11: it keeps its point
        {"abcdefghij", "b:abcdefghi.pr"},  // cut to 11, extended, cut to 14
        {"DEMO", "b:DEMO.prn"},            // typed letters stay as typed
        {"c:x.y", "c:x.y"},
    };
    for (const auto& [typed, completed] : names)
        EXPECT_EQ(completeListingName(typed), completed);
}

}  // namespace
