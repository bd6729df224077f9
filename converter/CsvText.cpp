// Quoting one CSV field. UTF-8 needs nothing of its own: the bytes of its letters are never
// a comma, a quote or a line end.
#include "converter/CsvText.h"

namespace converter {

bool csvNeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != text.npos;
}

char* putCsvField(std::string_view text, bool quoted, char* out) {
    if (!quoted) {
        text.copy(out, text.size());
        return out + text.size();
    }
    *out++ = '"';
    for (const char ch : text) {
        if (ch == '"') *out++ = '"';
        *out++ = ch;
    }
    *out++ = '"';
    return out;
}

void appendCsvField(std::string& out, std::string_view text) {
    const std::size_t size = out.size();
    out.resize(size + 2 * text.size() + 2);
    char* end = putCsvField(text, csvNeedsQuotes(text), out.data() + size);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace converter
