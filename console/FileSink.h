// The printer file: a byte sink that appends to a host file, opened on the first byte.
#pragma once

#include <cstdio>
#include <filesystem>

#include "console/ByteSink.h"

namespace console {

class FileSink : public ByteSink {
public:
    explicit FileSink(std::filesystem::path path) : path_(std::move(path)) {}
    ~FileSink() override;
    void write(std::string_view bytes) override;
    void flush() override;

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};

}  // namespace console
