// The printer file: a byte sink that appends to a host file, opened on the first byte. The
// pieces of a regular file are written behind the program; a FIFO or a device is opened
// without waiting for a reader and written without blocking, waiting with the host wait,
// and gets its bytes in small pieces, as a printer prints them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
    // A host path, or "-" for standard output (a printer file given on the command line),
    // whose bytes always stay as printed.
    explicit FileSink(std::filesystem::path path, HostWait& wait = HostWait::plain(),
                      Keeping keeping = Keeping::AsPrinted);
    // Kept or not, the file is left as keep() asks (UndoableAppend) once every byte
    // handed over is written.
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(std::string_view bytes) override;
    void take(std::string& piece) override;
    void flush() override;
    void finish(std::string& last) override;
    std::size_t bufferSize() const override { return bufferSize_; }

    // The run went through: what it appended stays.
    void keep() { undo_.reset(); }
    // The file as the failures of a run from a script name it: the path, or "standard
    // output".
    const std::string& name() const { return name_; }
    bool toStandardOutput() const;

  private:
    void open();
    std::filesystem::path path_;
    std::string name_;
    HostWait& wait_;
    std::size_t bufferSize_;
    std::optional<UndoableAppend> undo_;
    int fd_ = -1;
    std::unique_ptr<WriteBehind> writer_;
};

}  // namespace console
