// Reads the input a piece at a time, refusing a regular file too large before reading it and
// any other input as soon as it passes the bound or can only be binary data.
#include "printout/PrinterFileInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "printout/ConversionFailure.h"
#include "printout/PrinterFileCheck.h"

namespace printout {
namespace {

constexpr std::size_t pieceBytes = std::size_t{1} << 16;
constexpr std::size_t bytesPerMebibyte = std::size_t{1} << 20;

std::string mebibytes(std::size_t bytes) {
    return std::to_string(bytes / bytesPerMebibyte) + " MiB";
}

class OpenInput {
  public:
    explicit OpenInput(const std::string& name) : label_(inputLabel(name)) {
        if (name == standardInputName) {
            fd_ = STDIN_FILENO;
        } else {
            fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            owned_ = fd_ >= 0;
            if (fd_ < 0) fail(console::hostReason(errno));
        }
    }
    ~OpenInput() {
        if (owned_) ::close(fd_);
    }
    OpenInput(const OpenInput&) = delete;
    OpenInput& operator=(const OpenInput&) = delete;

    int fd() const { return fd_; }
    [[noreturn]] void fail(const std::string& why) const {
        throw ConversionFailure(console::aboutFile(label_, why));
    }

  private:
    std::string label_;
    int fd_ = -1;
    bool owned_ = false;
};

// A regular file says its size, so one too large is refused before a byte is read.
std::optional<console::FileIdentity> checkFileType(const OpenInput& input, std::string& bytes) {
    struct stat info {};
    if (::fstat(input.fd(), &info) != 0) input.fail(console::hostReason(errno));
    if (S_ISDIR(info.st_mode)) input.fail(console::hostReason(EISDIR));
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxInputBytes)
        input.fail("the file is " + mebibytes(size) + ", larger than the " +
                   mebibytes(maxInputBytes) + " lptpdf draws");
    bytes.reserve(size);
    return console::identityOf(info);
}

}  // namespace

std::string inputLabel(const std::string& name) {
    return name == standardInputName ? "standard input" : name;
}

PrinterFileInput readPrinterFile(const std::string& name) {
    OpenInput input(name);
    PrinterFileInput result;
    result.file = checkFileType(input, result.bytes);
    std::vector<char> piece(pieceBytes);
    std::size_t foreign = 0;
    for (;;) {
        ssize_t got = ::read(input.fd(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) input.fail(console::hostReason(errno));
        if (got == 0) return result;
        std::string_view bytes(piece.data(), static_cast<std::size_t>(got));
        if (result.bytes.size() + bytes.size() > maxInputBytes)
            input.fail("the input is larger than the " + mebibytes(maxInputBytes) +
                       " lptpdf draws");
        // Past this many foreign bytes no input within the bound can be text, so a device
        // of endless NULs is told apart long before the bound.
        foreign += foreignByteCount(bytes);
        if (isBinaryData(foreign, maxInputBytes))
            input.fail("this is not printer output (binary data: more than " +
                       std::to_string(maxInputBytes / 100) +
                       " bytes that are neither text nor printer control)");
        result.bytes.append(bytes);
    }
}

}  // namespace printout
