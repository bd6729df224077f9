// Finds the font, reads the printer file, checks it, draws it into a temporary file beside the
// target and renames that into place only when the whole document was written.
#include "printout/PrinterFileToPdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "printout/ConversionFailure.h"
#include "printout/PdfWriter.h"
#include "printout/PrinterFileCheck.h"
#include "printout/PrinterInterpreter.h"

namespace printout {
namespace {

namespace fs = std::filesystem;

using Failure = ConversionFailure;

std::string systemError() {
    return std::strerror(errno);
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string readWholeFile(const std::string& name) {
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw Failure("cannot read " + name + ": " + systemError());
    struct stat info {};
    if (::fstat(file.get(), &info) == 0 && S_ISDIR(info.st_mode))
        throw Failure("cannot read " + name + ": it is a directory");
    std::string bytes;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Failure("cannot read " + name + ": " + systemError());
        if (got == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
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

int convert(const std::string& input, const std::string& output, Paper paper) {
    PrinterFont font;
    std::string bytes = readWholeFile(input);
    if (auto why = whyNotPrinterOutput(bytes)) throw Failure(input + ": " + *why);
    Printout printout = interpretPrinterBytes(bytes);
    if (auto why = whyNotPrintable(printout, bytes)) throw Failure(input + ": " + *why);
    refuseOverwritingInput(input, output);
    TemporaryFile temporary(output);
    try {
        writePdf(printout, temporary.fd(), font, {fs::path(input).filename().string(), paper});
    } catch (const std::runtime_error& error) {
        throw Failure(output + ": " + error.what());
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
    }
}

}  // namespace printout
