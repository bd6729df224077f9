// The printer file: a byte sink that appends to a host file, opened on the first byte.
#pragma once

#include <filesystem>

#include "console/ByteSink.h"

namespace console {

class FileSink : public ByteSink {
  public:
    explicit FileSink(std::filesystem::path path) : path_(std::move(path)) {}
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void write(std::string_view bytes) override;
    void flush() override;

  private:
    void open();
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace console
