// The arguments of lptpdf: `lptpdf [--paper letter|a4] [INPUT [OUTPUT]]`, --help and
// --version.
#pragma once

#include <string>
#include <vector>

#include "printout/Paper.h"

namespace printout {

constexpr const char* defaultInput = "lpt1.out";
constexpr const char* defaultOutput = "lpt1.pdf";

struct CommandLine {
    enum class Action { Convert, Help, Version, Usage };
    Action action = Action::Convert;
    std::string input = defaultInput;
    std::string output = defaultOutput;
    Paper paper = Paper::Continuous;
    std::string problem;  // what is wrong with the arguments, for Action::Usage
};

// With an input but no output, the PDF goes beside the input under its name with ".pdf";
// for "-", standard input, it is the default output.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

// The version, the copyright and the licence.
std::string versionText(const std::string& version);

}  // namespace printout
