// Line entry with a "? " prompt: a whole number or a text, asked again until it reads.
#include "console/Console.h"
#include "console/values/EntryParsing.h"
#include "console/LineEditor.h"

namespace console {

namespace {
// A refused entry is asked again below it; the caller's own text is not written again.
void askAgain(Console& console, bool overflow) {
    if (overflow) console.writeItem("Overflow", After::EndLine);
    console.writeItem("?Redo from start", After::EndLine);
    console.writeItem("? ");
}
}  // namespace

int Console::readNumberEntry(std::string_view prompt) {
    writeItem(prompt);
    writeItem("? ");
    for (;;) {
        const NumberEntry entry = parseNumberEntry(LineEditor(*this).edit());
        if (entry.outcome == NumberEntry::Outcome::Value) return entry.value;
        askAgain(*this, entry.outcome == NumberEntry::Outcome::Overflow);
    }
}

std::string Console::readTextEntry(std::string_view prompt) {
    writeItem(prompt);
    writeItem("? ");
    for (;;) {
        if (auto text = parseTextEntry(LineEditor(*this).edit())) return *text;
        askAgain(*this, false);
    }
}

}  // namespace console
