// The printer file: a byte sink that appends to a host file, opened on the first byte (or
// when open() asks). The run holds the file alone until it ends: another run that prints
// into it waits until this one is done (a lock), so that their pages never mix and neither
// takes back the other's. The pieces of a regular file are written behind the program; a
// FIFO or a device is written without blocking, waiting with the host wait, and gets its
// bytes in small pieces, as a printer prints them. A FIFO whose reader has not come yet is
// waited for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "console/files/FileIdentity.h"
#include "console/files/HostWait.h"
#include "console/files/UndoableAppend.h"
#include "console/files/WriteBehind.h"
#include "console/printer/ByteSink.h"

namespace console {

class FileSink : public ByteSink {
  public:
    // What stays in the file of a run that does not go through.
    enum class Keeping {
        AsPrinted,   // every byte, as printed paper stays printed
        OnlyIfKept,  // nothing, unless keep() is called: a run adds all its pages or none
    };
    // Whether the run has this host file open (a file it reads): the printer never prints
    // into one.
    using FileInUse = std::function<bool(const FileIdentity&)>;

    // A host path, or "-" for standard output (a printer file given on the command line),
    // whose bytes always stay as printed.
    explicit FileSink(std::filesystem::path path, HostWait& wait = HostWait::plain(),
                      Keeping keeping = Keeping::AsPrinted);
    // Kept or not, the file is left as keep() asks once every byte handed over is written,
    // before the lock is let go.
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(std::string_view bytes) override;
    void take(std::string& piece) override;
    void flush() override;
    void finish(std::string& last) override;
    std::size_t bufferSize() const override { return bufferSize_; }

    // Opens the file now, if it is not open yet: made when missing, waited for while
    // another run holds it or while a FIFO has no reader. Raises the failures of printing.
    // A failure, or a wait the run's end cuts short (EndRequested), gives the printer up:
    // it prints nothing more.
    void open();
    // From now on a file the run has open is refused (File already open, 55) when the
    // printer would open it.
    void refuseFilesInUse(FileInUse inUse) { inUse_ = std::move(inUse); }
    // The run went through: what it appended stays.
    void keep() { undo_.reset(); }
    // The file as the failures of a run from a script name it: the path, or "standard
    // output".
    const std::string& name() const { return name_; }
    bool toStandardOutput() const { return standardOutput_; }

  private:
    void openAlone();
    void startWriting(int fd, bool regular);

    std::filesystem::path path_;
    bool standardOutput_;
    std::string name_;
    HostWait& wait_;
    const Keeping keeping_;
    std::size_t bufferSize_;
    FileInUse inUse_;
    std::optional<UndoableAppend> undo_;
    int fd_ = -1;
    bool givenUp_ = false;  // the opening failed or was cut short: nothing more is printed
    std::unique_ptr<WriteBehind> writer_;
};

}  // namespace console
