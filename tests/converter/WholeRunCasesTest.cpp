// Whole runs of SLICEUP kept as data: each folder of data/cases holds the drive files
// (drives/), the keys typed (keys: a key script over several lines, "#" lines are
// comments) and what must be there at the end (expected/: files byte for byte, and
// optionally the last screen in expected/screen: rows 1 to 25, trailing blanks stripped).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/converter/SliceupHarness.h"
#include "tests/support/GoldenScreen.h"

namespace fs = std::filesystem;
using testing_support::SliceupHarness;

namespace {

const fs::path kCases = CONVERTER_CASES_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string keyScript(const fs::path& file) {
    std::istringstream lines(readFile(file));
    std::string script;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') script += line;
    return script;
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WholeRun : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(WholeRun, EndsWithTheExpectedFilesAndScreen) {
    const fs::path folder = kCases / GetParam();
    SliceupHarness t;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "drives"))
        if (entry.is_regular_file())
            t.dir.write(fs::relative(entry.path(), folder / "drives").string(),
                        readFile(entry.path()));
    ASSERT_TRUE(t.run(keyScript(folder / "keys"))) << "the program did not end";
    EXPECT_EQ(t.status, 0);
    const fs::path expected = folder / "expected";
    for (const auto& entry : fs::recursive_directory_iterator(expected)) {
        if (!entry.is_regular_file() || entry.path().filename() == "screen") continue;
        const std::string relative = fs::relative(entry.path(), expected).string();
        EXPECT_EQ(t.dir.read(relative), readFile(entry.path())) << relative;
    }
    if (fs::exists(expected / "screen")) {
        EXPECT_TRUE(testing_support::screenShowsRows(
            t.con.screen(), testing_support::textRows(readFile(expected / "screen"))));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRun, testing::ValuesIn(caseNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});
