// A test folder and runs of the real lptpdf command in it, its PDF read back with poppler.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace printout::testing {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The number in name="..." of a pdftotext -bbox tag.
inline double attribute(const std::string& tag, const std::string& name) {
    std::size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(tag.substr(at + name.size() + 3));
}

struct Outcome {
    int status;
    std::string out, err;
};

class LptpdfRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lptpdf-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The command run in the test's folder with the given arguments (already shell-quoted),
    // after `before` (variables, a limit or the start of a pipe), under a watchdog.
    Outcome lptpdf(const std::string& arguments, const std::string& before = "") {
        std::string command = "cd '" + dir_.string() + "' && " + before +
                              " timeout -s KILL 60 '" LPTPDF_PATH "' " + arguments +
                              " >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir_ / "stdout.txt"),
                    readFile(dir_ / "stderr.txt")};
        fs::remove(dir_ / "stdout.txt");
        fs::remove(dir_ / "stderr.txt");
        return run;
    }

    // What pdftotext -layout reads from the PDF (optionally from one page); a form feed ends
    // each page.
    std::string pdfText(const std::string& pdf, const std::string& pages = "") {
        return output("pdftotext -layout " + pages + " '" + (dir_ / pdf).string() + "' -");
    }

    std::string pdfInfo(const std::string& pdf) {
        return output("pdfinfo '" + (dir_ / pdf).string() + "' 2>&1");
    }

    std::string output(const std::string& command) {
        std::string text;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return text;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, got);
        ::pclose(pipe);
        return text;
    }

    void convert(const std::string& bytes) {
        writeFile(dir_ / "lpt1.out", bytes);
        Outcome run = lptpdf("");
        ASSERT_EQ(run.status, 0) << run.err;
    }

    std::vector<std::string> filesInFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

}  // namespace printout::testing
