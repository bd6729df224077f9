// The option syntax of both programs.
#include "console/cli/base/Arguments.h"

#include <algorithm>

#include "console/cli/base/Messages.h"

namespace console {

namespace {

// Walks the command line once, left to right, sorting each argument into the operands or into an
// option checked against the caller's specs. The first argument that does not fit throws, so an
// object that exists holds a fully checked line. The lookups then read only what was stored.
const OptionSpec* specOf(std::span<const OptionSpec> specs, std::string_view name) {
    const auto found = std::find_if(specs.begin(), specs.end(),
                                    [&](const OptionSpec& s) { return s.name == name; });
    return found == specs.end() ? nullptr : &*found;
}

}  // namespace

Arguments::Arguments(int argc, const char* const* argv, std::span<const OptionSpec> specs) {
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // After "--" even "--help" lands here as an operand; so does an empty argument, as it has
        // no leading dash.
        if (optionsDone || argument == "-" || !argument.starts_with("-")) {
            operands_.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsDone = true;
            continue;
        }
        // Kept as typed, before the short forms are expanded, so that an unknown "-q" is reported
        // as "-q" and not as "--quiet".
        const std::string_view given = argument;
        if (argument == "-h") argument = "--help";
        if (argument == "-q") argument = "--quiet";
        if (!argument.starts_with("--")) throw ArgumentError(unknownOption(given));
        std::string_view name = argument.substr(2);
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits: "--out=a=b" gives the name "out" and the value "a=b", and
        // "--out=" gives an empty value that still counts as given.
        if (const auto equals = name.find('='); equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionSpec* spec = specOf(specs, name);
        if (spec == nullptr) throw ArgumentError(unknownOption(given));
        // Checked on the long name, so "-q --quiet" counts as twice.
        if (has(name) && !spec->repeatable)
            throw ArgumentError("--" + std::string(name) + " is given twice");
        std::string value;
        if (spec->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                throw ArgumentError("--" + std::string(name) + " needs a value");
            }
        } else if (inlineValue) {
            throw ArgumentError("--" + std::string(name) + " takes no value");
        }
        // An option without a value stores an empty string, so has() finds it and value() can take
        // the front.
        options_[std::string(name)].push_back(std::move(value));
    }
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    const auto found = options_.find(name);
    if (found == options_.end()) return std::nullopt;
    return found->second.front();
}

std::vector<std::string> Arguments::values(std::string_view name) const {
    const auto found = options_.find(name);
    return found == options_.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace console
