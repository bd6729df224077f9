// Parsing of readable key scripts into raw key texts.
#include "console/memory/KeyScript.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "console/screen/AsciiCase.h"
#include "console/screen/KeyEvent.h"

namespace console {

namespace {

// Turns one name, without its brackets or count, into the raw text of a single press. The table of
// fixed names is tried first, then the patterns F, Ctrl+, Alt+, Ext+ and Chr+; a name that fits
// none of them falls through to the throw at the end.
std::string namedKey(const std::string& name) {
    // Built once, at the first call. Names match exactly, case included: "enter" is not found.
    static const std::map<std::string, std::string> kNames = {
        {"Enter", "\r"},
        {"Esc", "\x1b"},
        {"Backspace", "\b"},
        {"Tab", "\t"},
        {"Space", " "},
        {"<", "<"},
        {"Home", extendedKey(key::Home)},
        {"Up", extendedKey(key::Up)},
        {"PgUp", extendedKey(key::PgUp)},
        {"Left", extendedKey(key::Left)},
        {"Right", extendedKey(key::Right)},
        {"End", extendedKey(key::End)},
        {"Down", extendedKey(key::Down)},
        {"PgDn", extendedKey(key::PgDn)},
        {"Ins", extendedKey(key::Ins)},
        {"Del", extendedKey(key::Del)},
        {"Ctrl+Left", extendedKey(key::CtrlLeft)},
        {"Ctrl+Right", extendedKey(key::CtrlRight)},
        {"Ctrl+End", extendedKey(key::CtrlEnd)},
        {"Ctrl+Home", extendedKey(key::CtrlHome)},
    };
    if (auto it = kNames.find(name); it != kNames.end()) return it->second;
    if (name.size() >= 2 && name[0] == 'F') {
        const int n = std::stoi(name.substr(1));
        // F1 gives key::F1 itself and F10 the code nine above it; F0 or F11 goes on to the throw.
        if (n >= 1 && n <= 10) return extendedKey(key::F1 + n - 1);
    }
    // Six characters leave room for just one after "Ctrl+". Either case gives the same code:
    // Ctrl+C and Ctrl+c are both 3.
    if (name.size() == 6 && name.rfind("Ctrl+", 0) == 0) {
        const char letter = asciiLower(name[5]);
        if (letter >= 'a' && letter <= 'z')
            return std::string(1, static_cast<char>(letter - 'a' + 1));
    }
    if (name.size() == 5 && name.rfind("Alt+", 0) == 0 && letterScanCode(name[4]) != 0)
        return extendedKey(letterScanCode(name[4]));
    if (name.rfind("Ext+", 0) == 0) return extendedKey(std::stoi(name.substr(4)));
    if (name.rfind("Chr+", 0) == 0)
        return std::string(1, static_cast<char>(std::stoi(name.substr(4))));
    throw std::invalid_argument("unknown key name <" + name + ">");
}

// The count of "<Name*N>": digits only, at most five of them.
std::size_t repeatCount(std::string_view digits) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole text must be used up, so "3x" is refused, and the limit of five digits bounds how
    // many keys one name can add.
    if (digits.empty() || digits.size() > 5 || error != std::errc() ||
        end != digits.data() + digits.size())
        throw std::invalid_argument("bad repeat count in <...*" + std::string(digits) + ">");
    return count;
}

// "<Name>" is one press of the key, "<Name*N>" N presses.
void appendNamedKeys(std::vector<std::string>& keys, std::string_view name) {
    std::size_t times = 1;
    // A star in first place belongs to the name, not to a count. "Right*12" splits at 5 into
    // "Right" and 12.
    if (const auto star = name.rfind('*'); star != std::string_view::npos && star > 0) {
        times = repeatCount(name.substr(star + 1));
        name = name.substr(0, star);
    }
    // The name is looked up even for a count of 0, so an unknown one still throws.
    keys.insert(keys.end(), times, namedKey(std::string(name)));
}

}  // namespace

std::vector<std::string> parseKeyScript(std::string_view script) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // A "<" that ends the script stands for itself.
        if (script[i] == '<' && i + 1 < script.size()) {
            // "<<>" is a literal "<"
            const auto close = script.find('>', i + 2);
            // The search skips one character after "<", so a name is never empty: in "<<*3>" it is
            // "<*3", and "<>" alone counts as unclosed.
            if (close == std::string_view::npos) throw std::invalid_argument("unclosed <");
            appendNamedKeys(keys, script.substr(i + 1, close - i - 1));
            // The loop's own step then moves past the ">".
            i = close;
        } else {
            keys.emplace_back(1, script[i]);
        }
    }
    return keys;
}

}  // namespace console
