// lptpdf's arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/CommandLine.h"

namespace printout {
namespace {

using Action = CommandLine::Action;

// Each row is a whole argument list without the program name, so the empty list checks the
// defaults lpt1.out and lpt1.pdf.
TEST(CommandLine, ReadsNamesAndOptions) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string input, output;
        // Rows that leave this out expect continuous paper, so they also check that the paper
        // stays at its default when no option sets it.
        Paper paper = Paper::Continuous;
    };
    // With one name given, the output takes its path and swaps the extension: run/lpt1.out gives
    // run/lpt1.pdf, while listing, having none, just gains .pdf. After -- a leading dash belongs
    // to a name. The last --paper wins, and its value may be in either case. Help expects the
    // default names even when a.out came before -h.
    const std::vector<Case> cases = {
        {{}, Action::Convert, "lpt1.out", "lpt1.pdf"},
        {{"run/lpt1.out"}, Action::Convert, "run/lpt1.out", "run/lpt1.pdf"},
        {{"listing"}, Action::Convert, "listing", "listing.pdf"},
        {{"a.out", "b.pdf"}, Action::Convert, "a.out", "b.pdf"},
        {{"--", "-odd.out"}, Action::Convert, "-odd.out", "-odd.pdf"},
        // Standard input has no name to put the PDF beside.
        {{"-"}, Action::Convert, "-", "lpt1.pdf"},
        {{"-", "b.pdf"}, Action::Convert, "-", "b.pdf"},
        {{"--paper", "letter", "a.out"}, Action::Convert, "a.out", "a.pdf", Paper::Letter},
        {{"a.out", "--paper=A4"}, Action::Convert, "a.out", "a.pdf", Paper::A4},
        {{"--paper", "a4", "--paper", "Letter"},
         Action::Convert,
         "lpt1.out",
         "lpt1.pdf",
         Paper::Letter},
        {{"--help"}, Action::Help, "lpt1.out", "lpt1.pdf"},
        {{"a.out", "-h"}, Action::Help, "lpt1.out", "lpt1.pdf"},
        {{"--version"}, Action::Version, "lpt1.out", "lpt1.pdf"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // A vector has no stream operator, so PrintToString turns the arguments into text that
        // names the failing row.
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.input, c.input) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.output, c.output) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.paper, c.paper) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, RejectsWrongArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // A missing value and an empty one are different problems: --paper at the end needs a paper,
    // while --paper= reports an unknown paper with nothing between the two spaces. --papers must
    // not pass as a longer spelling of --paper.
    const std::vector<Case> cases = {
        {{"-x"}, "unknown option -x"},
        {{"--output=a.pdf"}, "unknown option --output=a.pdf"},
        {{"a", "b", "c"}, "too many arguments"},
        {{""}, "an empty file name"},
        {{"--paper"}, "--paper needs a paper: letter or a4"},
        {{"--paper", "legal"}, "unknown paper legal (letter or a4)"},
        {{"--paper="}, "unknown paper  (letter or a4)"},
        {{"--papers"}, "unknown option --papers"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // Only the action and the message are checked here; the names and paper of a rejected line
        // are left open.
        EXPECT_EQ(line.action, Action::Usage) << c.problem;
        EXPECT_EQ(line.problem, c.problem);
    }
}

}  // namespace
}  // namespace printout
