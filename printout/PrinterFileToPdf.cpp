// Finds the font, reads and checks the printer file, and draws it into its target, which
// takes the PDF only when the whole document was written.
#include "printout/PrinterFileToPdf.h"

#include <filesystem>
#include <new>
#include <stdexcept>

#include "console/cli/base/Messages.h"
#include "printout/CodePage437.h"
#include "printout/ConversionFailure.h"
#include "printout/PdfTarget.h"
#include "printout/PdfWriter.h"
#include "printout/PrinterFileCheck.h"
#include "printout/PrinterFileInput.h"
#include "printout/PrinterFont.h"
#include "printout/PrinterInterpreter.h"
#include "printout/TitleLine.h"

namespace printout {
namespace {

namespace fs = std::filesystem;

// The listing's own title where it prints one, else the name of the file.
std::string documentTitle(const Printout& printout, const std::string& input) {
    // The heading comes in the printer's own bytes, so it is converted to UTF-8. The file name is
    // used as it stands, without its directories, and standard input without a heading gives an
    // empty title.
    std::string title = titleLine(printout);
    if (!title.empty()) return codePage437ToUtf8(title);
    return input == standardInputName ? std::string() : fs::path(input).filename().string();
}

int convert(const std::string& input, const std::string& output, Paper paper) {
    // Made before any input is read, so a missing font ends the run without first draining a pipe.
    // Being declared first, it is also destroyed last, after the target and everything drawn with
    // it.
    PrinterFont font;
    PrinterFileInput file = readPrinterFile(input);
    std::string label = inputLabel(input);
    // This check needs only the raw bytes and so runs before they are interpreted; the width check
    // below needs the finished sheets.
    if (auto why = whyNotPrinterOutput(file.bytes))
        throw ConversionFailure(console::aboutFile(label, *why));
    Printout printout = interpretPrinterBytes(file.bytes);
    if (auto why = whyNotPrintable(printout, file.bytes))
        throw ConversionFailure(console::aboutFile(label, *why));
    // Swapping with an empty string gives the memory back before drawing, where clear() could keep
    // the capacity. The runs hold their own copies of the text, so nothing below needs the bytes.
    std::string().swap(file.bytes);
    PdfTarget target(output, file.file);
    // Errors from drawing are reported under the output's name. Running out of memory is no
    // runtime_error, so it passes through to convertPrinterFile.
    try {
        writePdf(printout, target.fd(), font, {documentTitle(printout, input), paper});
    } catch (const std::runtime_error& error) {
        throw ConversionFailure(console::aboutFile(outputLabel(output), error.what()));
    }
    // Reached only when writePdf returned normally; a throw above leaves the target unfinished.
    target.finish();
    return static_cast<int>(printout.sheets.size());
}

}  // namespace

ConversionResult convertPrinterFile(const std::string& input, const std::string& output,
                                    Paper paper) {
    try {
        int pages = convert(input, output, paper);
        return {
            true,
            "wrote " + outputLabel(output) + " (" + console::counted(pages, "page", "pages") + ")",
            pages};
    } catch (const ConversionFailure& failure) {
        return {false, failure.what(), 0};
    } catch (const std::bad_alloc&) {
        return {false, console::aboutFile(inputLabel(input), "out of memory"), 0};
    }
}

}  // namespace printout
