// The other end of a FIFO for end-to-end runs: a writer that sends its bytes once the
// program opens the FIFO and then holds it open, silent, until it is let go; a reader that
// drains the FIFO slowly, as a slow printer would.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class FifoWriter {
  public:
    FifoWriter(std::filesystem::path path, std::string first)
        : path_(std::move(path)), thread_([this, first = std::move(first)] { run(first); }) {}
    // Sends `rest`, then closes the FIFO: the listing or input ends there.
    void finish(std::string rest) {
        std::lock_guard lock(mutex_);
        rest_ = std::move(rest);
        finished_ = true;
        told_.notify_one();
    }
    ~FifoWriter() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        told_.notify_one();
        // A writer still waiting for the program to open the FIFO is let through.
        const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        thread_.join();
        if (reader >= 0) ::close(reader);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

  private:
    static void writeAll(int fd, const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void run(const std::string& first) {
        const int fd = ::open(path_.c_str(), O_WRONLY);  // waits for the program
        if (fd < 0) return;
        writeAll(fd, first);
        std::unique_lock lock(mutex_);
        told_.wait(lock, [this] { return finished_; });
        writeAll(fd, rest_);
        ::close(fd);
    }

    std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable told_;
    bool finished_ = false;
    std::string rest_;
    std::thread thread_;
};

class SlowFifoReader {
  public:
    // Opens the FIFO at once (so that a program can open it for writing without waiting)
    // and takes `piece` bytes every `pause` until the writer has come and gone.
    SlowFifoReader(const std::filesystem::path& path, std::size_t piece,
                   std::chrono::milliseconds pause)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)),
          thread_([this, piece, pause] { run(piece, pause); }) {}
    ~SlowFifoReader() {
        stop_ = true;
        thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    SlowFifoReader(const SlowFifoReader&) = delete;
    SlowFifoReader& operator=(const SlowFifoReader&) = delete;

    std::size_t size() {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    // Waits until the writer has closed its end; everything it sent.
    std::string receivedAll() {
        thread_.join();
        thread_ = std::thread([] {});
        return received_;
    }

  private:
    void run(std::size_t piece, std::chrono::milliseconds pause) {
        std::string bytes(piece, '\0');
        bool writerCame = false;
        while (!stop_) {
            const ssize_t n = ::read(fd_, bytes.data(), piece);
            if (n > 0) {
                writerCame = true;
                std::lock_guard lock(mutex_);
                received_.append(bytes.data(), static_cast<std::size_t>(n));
            } else if (n == 0 && writerCame) {
                return;  // the writer closed
            }
            std::this_thread::sleep_for(pause);
        }
    }

    int fd_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

}  // namespace testing_support
