// The arguments of lptpdf, `lptpdf [-q] [--paper letter|a4] [INPUT [OUTPUT]]`, in the option
// syntax of the two programs: --help, -h and --version answer as theirs do, and a wrong
// argument is refused in the same words.
#pragma once

#include <string>
#include <variant>

#include "console/cli/base/Arguments.h"
#include "printout/Paper.h"

namespace printout {

constexpr const char* defaultInput = "lpt1.out";
constexpr const char* defaultOutput = "lpt1.pdf";

inline constexpr console::OptionSpec kOptions[] = {{"paper", true}, {"quiet", false}};

struct CommandLine {
    std::string input = defaultInput;
    std::string output = defaultOutput;
    Paper paper = Paper::Continuous;
    bool quiet = false;  // no line saying what was written
};

// With an input but no output, the PDF goes beside the input under its name with ".pdf";
// for "-", standard input, it is the default output. What is wrong with the arguments, in
// the words of a refusal, when they do not fit.
std::variant<CommandLine, std::string> commandLineFrom(const console::Arguments& arguments);

extern const char* const kUsageText;

}  // namespace printout
