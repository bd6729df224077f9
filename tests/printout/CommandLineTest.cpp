// lptpdf's arguments, read by the option syntax of the two programs.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "printout/CommandLine.h"

namespace printout {
namespace {

// Checks how lptpdf's words become either a CommandLine or a problem text, without running the
// program. Both tests pass their table rows through this helper, which puts the program name
// first, as in a real argv, and returns the variant for the test to unpack. The argv pointers
// refer to the strings in `words`, so they hold only until the helper returns.
std::variant<CommandLine, std::string> read(std::vector<std::string> words) {
    std::vector<const char*> argv{"lptpdf"};
    // By reference: a copy would die each round and leave its c_str() dangling.
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    return commandLineFrom(
        console::Arguments(static_cast<int>(argv.size()), argv.data(), kOptions));
}

TEST(CommandLine, ReadsNamesAndOptions) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input, output;
        // Rows that leave out the last two fields expect continuous paper and no quiet.
        Paper paper = Paper::Continuous;
        bool quiet = false;
    };
    const std::vector<Case> cases = {
        {{}, "lpt1.out", "lpt1.pdf"},
        {{"run/lpt1.out"}, "run/lpt1.out", "run/lpt1.pdf"},
        {{"listing"}, "listing", "listing.pdf"},
        {{"a.out", "b.pdf"}, "a.out", "b.pdf"},
        {{"--", "-odd.out"}, "-odd.out", "-odd.pdf"},
        // Standard input has no name to put the PDF beside.
        {{"-"}, "-", "lpt1.pdf"},
        {{"-", "b.pdf"}, "-", "b.pdf"},
        {{"--paper", "letter", "a.out"}, "a.out", "a.pdf", Paper::Letter},
        {{"a.out", "--paper=A4", "-q"}, "a.out", "a.pdf", Paper::A4, true},
        {{"--quiet"}, "lpt1.out", "lpt1.pdf", Paper::Continuous, true},
    };
    for (const Case& c : cases) {
        const auto line = read(c.arguments);
        // The message is built only on failure, when the variant holds the string; stopping here
        // keeps the next std::get from throwing.
        ASSERT_TRUE(std::holds_alternative<CommandLine>(line)) << std::get<std::string>(line);
        const CommandLine& got = std::get<CommandLine>(line);
        EXPECT_EQ(got.input, c.input) << testing::PrintToString(c.arguments);
        EXPECT_EQ(got.output, c.output) << testing::PrintToString(c.arguments);
        EXPECT_EQ(got.paper, c.paper) << testing::PrintToString(c.arguments);
        EXPECT_EQ(got.quiet, c.quiet) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, RejectsWrongArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // One empty word is an error, while no words at all mean lpt1.out.
    const std::vector<Case> cases = {
        {{"a", "b", "c"}, "unexpected argument 'c'"},
        {{""}, "an empty file name"},
        {{"--paper", "legal"}, "--paper takes letter or a4, not 'legal'"},
        {{"--paper="}, "--paper takes letter or a4, not ''"},
    };
    for (const Case& c : cases) {
        const auto line = read(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(line)) << c.problem;
        EXPECT_EQ(std::get<std::string>(line), c.problem);
    }
}

}  // namespace
}  // namespace printout
