// The words of a run's last line.
#include "lister/PagesReport.h"

#include "console/cli/base/Messages.h"
#include "lister/PrintBatch.h"

namespace lister {

std::string pagesReport(int pages, std::string_view printerFile, bool standardOutput) {
    if (pages == 0) return {};
    const std::string counted = console::counted(pages, "page", "pages");
    if (standardOutput) return counted + " written to standard output";
    // The name goes into the sentence twice, and joining with + takes a std::string, not a view.
    const std::string file(printerFile);
    return counted + " appended to " + file + " (lptpdf " + file + " draws " +
           (pages == 1 ? "it" : "them") + " as PDF)";
}

std::string whyNothingPrinted(const GridlogState& state) {
    const ListerSettings& settings = state.settings;
    // With positive widths, columnsPerSlice is below 1 just when the page is narrower than one
    // cell: 60 / 80 - 1 gives -1, while 100 / 80 - 1 gives 0, which it raises to 1.
    if (state.pagesPrinted > 0 || state.batchesPrinted == 0 || columnsPerSlice(settings) > 0)
        return {};
    return "nothing could be printed: a page " + std::to_string(settings.pageWidth) +
           " characters wide has no room for a cell " + std::to_string(settings.cellWidth) +
           " characters wide";
}

}  // namespace lister
