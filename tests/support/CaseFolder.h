// Whole runs kept as data, one folder a case, read by one parameterised test per program:
//   drives/    the files of the start directory before the run (the drive folders A to D)
//   keys       the keys typed: a key script over several lines; lines that start with "#"
//              are comments, and the line ends are no keys
//   expected/  what must be there after the run: files of the start directory byte for
//              byte (the printer's pages are the file lpt1.out), and, when present, screen:
//              the last screen's rows 1 to 25 as a golden text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/screen/Screen.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GoldenScreen.h"
#include "tests/support/TestConsole.h"

namespace testing_support {

class CaseFolder {
  public:
    explicit CaseFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string keys() const {
        std::istringstream lines(fileBytes(folder_ / "keys"));
        std::string script;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != '#') script += line;
        return script;
    }

    // Copies drives/ into the start directory. A file there may be a link (to the demo
    // drives, say): its bytes are copied under the link's own name.
    void writeDrives(const TempDir& dir) const {
        const auto drives = folder_ / "drives";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drives))
            if (entry.is_regular_file())
                dir.write(entry.path().lexically_relative(drives).string(),
                          fileBytes(entry.path()));
    }

    // Every expected file against the start directory's, then the screen if one is given.
    void expectEndState(const TempDir& dir, const console::Screen& screen) const {
        const auto expected = folder_ / "expected";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(expected)) {
            if (!entry.is_regular_file() || entry.path() == expected / "screen") continue;
            const std::string relative = entry.path().lexically_relative(expected);
            EXPECT_EQ(dir.read(relative), fileBytes(entry.path()))
                << folder_.filename().string() << ": " << relative;
        }
        if (std::filesystem::exists(expected / "screen")) {
            EXPECT_TRUE(screenShowsRows(screen, textRows(fileBytes(expected / "screen"))))
                << folder_.filename().string() << ": screen";
        }
    }

  private:
    std::filesystem::path folder_;
};

// The case folders in `cases`, by name.
inline std::vector<std::string> caseNames(const std::filesystem::path& cases) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(cases))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A case's name as a test name: its dashes become underscores.
inline std::string caseTestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace testing_support
