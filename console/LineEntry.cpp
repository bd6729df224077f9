// Line entry with a "? " prompt: a whole number or a text, asked again until it reads.
#include "console/LineEntry.h"

#include "console/Console.h"
#include "console/LineEditor.h"
#include "console/values/EntryParsing.h"

namespace console {

// A refused entry is asked again below it; the caller's own text is not written again.
void LineEntry::askAgain(bool overflow) {
    if (overflow) console_.writeItem("Overflow", After::EndLine);
    console_.writeItem("?Redo from start", After::EndLine);
    console_.writeItem("? ");
}

int LineEntry::readNumber(std::string_view prompt) {
    console_.writeItem(prompt);
    console_.writeItem("? ");
    for (;;) {
        const NumberEntry entry = parseNumberEntry(LineEditor(console_).edit());
        if (entry.outcome == NumberEntry::Outcome::Value) return entry.value;
        askAgain(entry.outcome == NumberEntry::Outcome::Overflow);
    }
}

std::string LineEntry::readText(std::string_view prompt) {
    console_.writeItem(prompt);
    console_.writeItem("? ");
    for (;;) {
        if (auto text = parseTextEntry(LineEditor(console_).edit())) return *text;
        askAgain(false);
    }
}

}  // namespace console
