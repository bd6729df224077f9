// Where printer bytes go: a file that is appended to, or memory in tests.
#pragma once

#include <string>
#include <string_view>

namespace console {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Raises 27 (Out of Paper) when the medium is full, 25 (Device Fault) on other failures.
    virtual void write(std::string_view bytes) = 0;
    virtual void flush() = 0;
};

class MemorySink : public ByteSink {
public:
    void write(std::string_view bytes) override { bytes_.append(bytes); }
    void flush() override {}
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace console
