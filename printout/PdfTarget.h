// Where the PDF goes and how it gets there, by what the target is: a regular file is replaced
// only by a complete PDF, a FIFO, a character device or standard output is written into as it
// is, and nothing else is touched.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>

#include "console/files/FileIdentity.h"
#include "console/files/Replacement.h"

namespace printout {

constexpr const char* standardOutputName = "-";

// How the output is named in messages: its name, or "standard output" for "-".
std::string outputLabel(const std::string& name);

class PdfTarget {
  public:
    // Opens the target, or a new file beside it; throws ConversionFailure when the target is
    // the input itself, a folder or another kind of file, or cannot be written. Opening a
    // FIFO waits, as writing into one does, until a reader opens it. "-" is standard output,
    // written from where it stands.
    PdfTarget(const std::string& name, const std::optional<console::FileIdentity>& input);
    // Without finish(), removes the new file: a failed run changes nothing.
    ~PdfTarget();
    PdfTarget(const PdfTarget&) = delete;
    PdfTarget& operator=(const PdfTarget&) = delete;

    int fd() const { return writing_; }

    // Puts the written PDF in place; throws ConversionFailure when that fails.
    void finish();

  private:
    enum class Way {
        Replace,       // rename a complete new file over the file, or create it
        WriteInPlace,  // a file of several names: copy a complete new file into it
        Stream,        // a FIFO, a device or standard output: write into it directly
    };

    void openTarget(const std::optional<console::FileIdentity>& input);
    void openStandardOutput(const std::optional<console::FileIdentity>& input);
    void openRegular(const struct stat& link, const struct stat& info);
    void release();
    [[noreturn]] void fail(const std::string& why) const;
    [[noreturn]] void failWithErrno(int error = errno) const;
    void openBeside(const std::string& path);
    void copyIntoTarget();

    std::string name_;  // as the user gave it, for messages
    std::string path_;  // the file itself, symbolic links followed
    console::Replacement replacement_;
    Way way_ = Way::Replace;
    int writing_ = -1;  // where the PDF is written: the new file or the target
    int target_ = -1;   // the target itself, open for WriteInPlace
};

}  // namespace printout
