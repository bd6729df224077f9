// Finding the title line among the runs of the first sheet.
#include "printout/TitleLine.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace printout {
namespace {

// The pointers refer into the sheet, which must stay unchanged while they are used. The stable
// sort keeps runs at the same position in printed order, so joinedText keeps the one struck first.
std::vector<const TextRun*> expandedRunsOfLine(const Sheet& sheet, int line) {
    std::vector<const TextRun*> runs;
    for (const TextRun& run : sheet.runs)
        if (run.line == line && run.pitch.expanded) runs.push_back(&run);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const TextRun* a, const TextRun* b) { return a->x < b->x; });
    return runs;
}

std::string joinedText(const std::vector<const TextRun*>& runs) {
    std::string text;
    std::int64_t end = 0;
    for (const TextRun* run : runs) {
        // Skips a run that starts inside the last one kept, such as a title struck twice for
        // darkness. Five expanded characters from 0 end at 1710, so a second strike at 0 is
        // dropped, while a run at 2052 is added after one space.
        if (!text.empty() && run->x < end) continue;
        if (!text.empty()) text += ' ';
        text += run->text;
        end = run->endX();
    }
    return text;
}

}  // namespace

std::string titleLine(const Printout& printout) {
    if (printout.sheets.empty()) return {};
    const Sheet& first = printout.sheets.front();
    std::optional<int> line;
    for (const TextRun& run : first.runs)
        if (run.pitch.expanded && (!line || run.line < *line)) line = run.line;
    return line ? joinedText(expandedRunsOfLine(first, *line)) : std::string();
}

}  // namespace printout
