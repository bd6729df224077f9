// The printer file: a byte sink that appends to a host file, opened on the first byte. The
// pieces of a regular file are written behind the program; a FIFO or a device is opened
// without waiting for a reader and written without blocking, waiting with the host wait,
// and gets its bytes in small pieces, as a printer prints them.
#pragma once

#include <filesystem>
#include <memory>

#include "console/files/HostWait.h"
#include "console/files/WriteBehind.h"
#include "console/printer/ByteSink.h"

namespace console {

class FileSink : public ByteSink {
  public:
    explicit FileSink(std::filesystem::path path, HostWait& wait = HostWait::plain());
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(std::string_view bytes) override;
    void take(std::string& piece) override;
    void flush() override;
    void finish(std::string& last) override;
    std::size_t bufferSize() const override { return bufferSize_; }

  private:
    void open();
    std::filesystem::path path_;
    HostWait& wait_;
    std::size_t bufferSize_;
    int fd_ = -1;
    std::unique_ptr<WriteBehind> writer_;
};

}  // namespace console
