// Finds the font, reads the printer file, checks it, draws it into a temporary file beside the
// target and renames that into place only when the whole document was written.
#include "printout/PrinterFileToPdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <vector>

#include "printout/CodePage437.h"
#include "printout/ConversionFailure.h"
#include "printout/PdfWriter.h"
#include "printout/PrinterFileCheck.h"
#include "printout/PrinterFileInput.h"
#include "printout/PrinterInterpreter.h"
#include "printout/TitleLine.h"

namespace printout {
namespace {

namespace fs = std::filesystem;

using Failure = ConversionFailure;

std::string systemError() {
    return std::strerror(errno);
}

// Writing the PDF over the printer file would lose the printout itself.
void refuseOverwritingInput(const std::string& input, const std::string& output) {
    std::error_code error;
    if (fs::equivalent(input, output, error))
        throw Failure("the output " + output + " is the input file itself");
}

// A temporary file in the target's folder, so that the final rename stays on one file system.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target) {
        fs::path path(target);
        fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        name_ = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) throw Failure("cannot write " + target + ": " + systemError());
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }

    void moveTo(const std::string& target) {
        bool written = ::fsync(fd_) == 0;
        written = ::close(fd_) == 0 && written;
        fd_ = -1;
        if (!written) throw Failure("cannot write " + target + ": " + systemError());
        if (::rename(name_.c_str(), target.c_str()) != 0)
            throw Failure("cannot write " + target + ": " + systemError());
        kept_ = true;
    }

  private:
    std::string name_;
    int fd_ = -1;
    bool kept_ = false;
};

// The listing's own title where it prints one, else the name of the file.
std::string documentTitle(const Printout& printout, const std::string& input) {
    std::string title = titleLine(printout);
    if (!title.empty()) return codePage437ToUtf8(title);
    return input == standardInputName ? std::string() : fs::path(input).filename().string();
}

int convert(const std::string& input, const std::string& output, Paper paper) {
    PrinterFont font;
    std::string bytes = readPrinterFile(input).bytes;
    std::string label = inputLabel(input);
    if (auto why = whyNotPrinterOutput(bytes)) throw Failure(label + ": " + *why);
    Printout printout = interpretPrinterBytes(bytes);
    if (auto why = whyNotPrintable(printout, bytes)) throw Failure(label + ": " + *why);
    std::string().swap(bytes);
    refuseOverwritingInput(input, output);
    TemporaryFile temporary(output);
    try {
        writePdf(printout, temporary.fd(), font, {documentTitle(printout, input), paper});
    } catch (const std::runtime_error& error) {
        throw Failure("cannot write " + output + ": " + error.what());
    }
    temporary.moveTo(output);
    return static_cast<int>(printout.sheets.size());
}

}  // namespace

ConversionResult convertPrinterFile(const std::string& input, const std::string& output,
                                    Paper paper) {
    try {
        int pages = convert(input, output, paper);
        return {
            true,
            "wrote " + output + ": " + std::to_string(pages) + (pages == 1 ? " page" : " pages"),
            pages};
    } catch (const Failure& failure) {
        return {false, failure.what(), 0};
    } catch (const std::bad_alloc&) {
        return {false, "out of memory drawing " + inputLabel(input), 0};
    }
}

}  // namespace printout
