// Which line of a printout is its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridlogLikePage.h"
#include "printout/PrinterInterpreter.h"
#include "printout/TitleLine.h"

namespace printout {
namespace {

// Finds a printout's title from its expanded runs, with printer bytes interpreted first and the
// resulting sheets searched for the title. Only the first sheet counts, and its first line with
// expanded text wins. Normal text on that line is left out, and without expanded text the title is
// empty.
TEST(TitleLine, IsTheFirstExpandedLineOfTheFirstSheet) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string title;
    };
    using testing::gridlogLikePage;
    using testing::sampleRows;
    // Blanks before a title are dropped, separate expanded runs are joined by one blank, and a run
    // overprinted with the same text counts once.
    const std::vector<Case> cases = {
        {"a documentation page", gridlogLikePage(1, sampleRows) + gridlogLikePage(2, sampleRows),
         "Documentation for b:demo.prn"},
        {"plain text", "FILES.BBS\r\nline two\r\n", ""},
        {"the first of two expanded lines", "date\r\n\x0e  First\r\n\x0eSecond\r\n", "First"},
        {"only the expanded part of its line", "\x0eHeading\x14 page 1\r\n", "Heading"},
        {"condensed and expanded", "\x0f\x0e  Small heading\r\n", "Small heading"},
        {"two expanded runs of a line", "\x0e One\x14--\x0eTwo\r\n", "One Two"},
        {"a bold title overprinted",
         "\x0eBold\r\x0e"
         "Bold\r\n",
         "Bold"},
        {"expanded only after the first sheet", "plain\f\x0eLater\r\n", ""},
        {"PC characters kept as bytes", "\x0e\xcd\xcd T\x81tel\r\n", "\xcd\xcd T\x81tel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleLine(interpretPrinterBytes(c.bytes)), c.title) << c.what;
    // A printout without sheets has no first sheet to search.
    EXPECT_EQ(titleLine(Printout{}), "");
}

}  // namespace
}  // namespace printout
