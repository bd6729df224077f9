// The rules by which a line entry becomes a whole number or a text.
#include "console/values/EntryParsing.h"

#include <cmath>

#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"
#include "console/values/NumericValue.h"

namespace console {

namespace {
bool onlyBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}
}  // namespace

NumberEntry parseNumberEntry(std::string_view entry) {
    NumberScan scan;
    try {
        scan = scanNumber(entry);
    } catch (const ConsoleError& error) {
        if (error.code() != err::Overflow) throw;
        return {NumberEntry::Outcome::Overflow, 0};
    }
    if (!onlyBlanks(entry.substr(scan.end))) return {NumberEntry::Outcome::Redo, 0};
    const double whole = std::round(scan.value);  // halves away from zero
    if (whole < -32768 || whole > 32767) return {NumberEntry::Outcome::Overflow, 0};
    return {NumberEntry::Outcome::Value, static_cast<int>(whole)};
}

std::optional<std::string> parseTextEntry(std::string_view entry) {
    const auto first = entry.find_first_not_of(' ');
    if (first == entry.npos) return std::string();
    entry.remove_prefix(first);
    if (entry.front() == '"') {
        // The text between the quotes is taken as it stands, blanks and commas included;
        // an entry without a closing quote runs to its end.
        const auto close = entry.find('"', 1);
        if (close == entry.npos) return std::string(entry.substr(1));
        if (entry.find(',', close + 1) != entry.npos) return std::nullopt;
        return std::string(entry.substr(1, close - 1));
    }
    if (entry.find(',') != entry.npos) return std::nullopt;
    return std::string(entry.substr(0, entry.find_last_not_of(' ') + 1));
}

}  // namespace console
