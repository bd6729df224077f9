// lptpdf's arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/CommandLine.h"

namespace printout {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsNamesAndOptions) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string input, output;
    };
    const std::vector<Case> cases = {
        {{}, Action::Convert, "lpt1.out", "lpt1.pdf"},
        {{"run/lpt1.out"}, Action::Convert, "run/lpt1.out", "run/lpt1.pdf"},
        {{"listing"}, Action::Convert, "listing", "listing.pdf"},
        {{"a.out", "b.pdf"}, Action::Convert, "a.out", "b.pdf"},
        {{"--", "-odd.out"}, Action::Convert, "-odd.out", "-odd.pdf"},
        {{"-"}, Action::Convert, "-", "-.pdf"},
        {{"--help"}, Action::Help, "lpt1.out", "lpt1.pdf"},
        {{"a.out", "-h"}, Action::Help, "lpt1.out", "lpt1.pdf"},
        {{"--version"}, Action::Version, "lpt1.out", "lpt1.pdf"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.input, c.input) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.output, c.output) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, RejectsWrongArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {{"-x"}, "unknown option -x"},
        {{"--output=a.pdf"}, "unknown option --output=a.pdf"},
        {{"a", "b", "c"}, "too many arguments"},
        {{""}, "an empty file name"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::Usage) << c.problem;
        EXPECT_EQ(line.problem, c.problem);
    }
}

}  // namespace
}  // namespace printout
