// Where printer bytes go: a file that is appended to, or memory in tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Raises 27 (Out of Paper) when the medium is full, 25 (Device Fault) on other failures.
    virtual void write(std::string_view bytes) = 0;
    // The same for a piece the writer is done with: `piece` comes back empty, perhaps with
    // the memory of an earlier piece, whether or not the bytes went out.
    virtual void take(std::string& piece) {
        std::string bytes;
        bytes.swap(piece);
        write(bytes);
    }
    virtual void flush() = 0;
    // Passes on the last piece and waits until everything is out: a writer that hands its
    // pieces to another thread writes this one itself, rather than wake that thread for it.
    virtual void finish(std::string& last) {
        take(last);
        flush();
    }
    // How many bytes a writer may gather before it passes them on.
    virtual std::size_t bufferSize() const { return 64 * 1024; }
};

class MemorySink : public ByteSink {
  public:
    void write(std::string_view bytes) override { bytes_.append(bytes); }
    void flush() override {}
    // Memory gains nothing from gathering: every piece arrives at once, readable in tests.
    std::size_t bufferSize() const override { return 0; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace console
