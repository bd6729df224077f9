// The real files beside the project, which nobody here wrote, in the folder that
// TESTDATA_REAL names (the test build sets it). Without that folder a test that reads them
// skips, saying so; with it, every file the test names must be there, or the test fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace testing_support {

inline constexpr const char* kNoRealFiles =
    "the real test files are not here (TESTDATA_REAL names no folder)";

// The folder of the real files, or an empty path when there is none.
inline std::filesystem::path realFilesFolder() {
    const char* folder = std::getenv("TESTDATA_REAL");
    if (folder == nullptr || !std::filesystem::is_directory(folder)) return {};
    return folder;
}

// Succeeds when the real file is there: with the folder present, a missing file is a
// failure, not a reason to skip.
inline testing::AssertionResult isRealFile(const std::filesystem::path& file) {
    if (std::filesystem::is_regular_file(file)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the real test file " << file << " is missing";
}

}  // namespace testing_support
