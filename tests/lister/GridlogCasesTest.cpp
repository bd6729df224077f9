// Whole runs of GRIDLOG kept as data: each folder of data/cases holds the drive files, the
// keys typed and, expected at the end, the printed pages (lpt1.out) and the last screen
// (see CaseFolder.h). The printer writes its file in the start directory as in a real run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lister/Gridlog.h"
#include "tests/support/CaseFolder.h"
#include "tests/support/TestConsole.h"

using testing_support::CaseFolder;
using testing_support::PrinterOutput;
using testing_support::TestConsole;

namespace {

const std::filesystem::path kCases = LISTER_CASES_DIR;

class GridlogCase : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(GridlogCase, EndsWithTheExpectedPagesAndScreen) {
    const CaseFolder folder(kCases / GetParam());
    TestConsole t(folder.keys(), true, PrinterOutput::File);
    folder.writeDrives(t.dir);
    int status = -1;
    ASSERT_NO_THROW(status = t.con.run([&] { lister::runGridlog(t.con); }))
        << "the program did not end";
    EXPECT_EQ(status, 0) << t.backend.report();
    folder.expectEndState(t.dir, t.con.screen());
}

INSTANTIATE_TEST_SUITE_P(Cases, GridlogCase, testing::ValuesIn(testing_support::caseNames(kCases)),
                         testing_support::caseTestName);
