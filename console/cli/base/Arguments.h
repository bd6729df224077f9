// Splitting a Unix command line into options and operands: "--name value" or
// "--name=value" for an option that takes a value, "-h" as "--help" and "-q" as "--quiet"
// (where the program has it), "--" before operands that start with "-", and "-" alone as an
// operand (standard input or output).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    bool takesValue = false;
    bool repeatable = false;  // may be given more than once, each time with its value
};

// A command line that does not fit: the one-line message says why (exit status 2).
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Arguments {
  public:
    // Raises ArgumentError for an unknown option, an option given twice that is not
    // repeatable, and a missing value.
    Arguments(int argc, const char* const* argv, std::span<const OptionSpec> specs);

    bool has(std::string_view name) const { return options_.contains(std::string(name)); }
    // The value of an option (the first one, of a repeatable option).
    std::optional<std::string> value(std::string_view name) const;
    // Every value of an option, in the order given; none when it is not given.
    std::vector<std::string> values(std::string_view name) const;
    const std::vector<std::string>& operands() const { return operands_; }
    bool empty() const { return options_.empty() && operands_.empty(); }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> options_;
    std::vector<std::string> operands_;
};

}  // namespace console
