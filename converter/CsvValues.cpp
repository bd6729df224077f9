// The CSV reader of the layout files: one line at a time, as the reader hands them over.
#include "converter/CsvValues.h"

#include <algorithm>

namespace converter {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // An all-blank text has to return here, since substr throws when its start is npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::string> csvValues(std::string_view line) {
    std::vector<std::string> values;
    std::size_t at = 0;
    // Each pass reads one value and stops on its comma or at the end of the line, so "a," gives
    // "a" and an empty value, and an empty line gives one empty value.
    for (;;) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            for (++at;; ++at) {
                if (at == line.size()) throw CsvError{"a quoted value has no closing quote"};
                if (line[at] != '"') {
                    value.push_back(line[at]);
                } else if (at + 1 < line.size() && line[at + 1] == '"') {
                    value.push_back('"');
                    // Steps over the first quote of the pair; the loop's own step passes the
                    // second, so "" adds one quote.
                    ++at;
                } else {
                    break;
                }
            }
            ++at;
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
                ++at;
            if (at < line.size() && line[at] != ',')
                throw CsvError{"something follows the closing quote of a value"};
        } else {
            // Without a further comma find gives npos, which min turns into the line's end. A
            // quote later in an unquoted value is kept as an ordinary character.
            const auto comma = std::min(line.find(',', at), line.size());
            value = trimmed(line.substr(at, comma - at));
            at = comma;
        }
        values.push_back(std::move(value));
        if (at >= line.size()) return values;
        ++at;  // the comma
    }
}

}  // namespace converter
