// Whole runs of SLICEUP kept as data: each folder of data/cases holds the drive files, the
// keys typed and the files and screen expected at the end (see CaseFolder.h); the run must
// end through the exit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/converter/SliceupHarness.h"
#include "tests/support/CaseFolder.h"

using testing_support::CaseFolder;
using testing_support::SliceupHarness;

namespace {

const std::filesystem::path kCases = CONVERTER_CASES_DIR;

class WholeRun : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(WholeRun, EndsWithTheExpectedFilesAndScreen) {
    const CaseFolder folder(kCases / GetParam());
    SliceupHarness t;
    folder.writeDrives(t.dir);
    ASSERT_TRUE(t.run(folder.keys())) << "the program did not end";
    EXPECT_EQ(t.status, 0);
    folder.expectEndState(t.dir, t.con.screen());
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRun, testing::ValuesIn(testing_support::caseNames(kCases)),
                         testing_support::caseTestName);
