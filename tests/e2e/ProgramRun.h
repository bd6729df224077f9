// A real program started as a script starts it: in a folder, with its standard input and
// output where the test puts them (a file, a pipe, a socket), signals ignored from the start
// as nohup or a shell's background job leaves them, and a file-size limit. Its standard error
// is kept in a file; the test sends it signals and waits for its status, as a shell does.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/FileBytes.h"

namespace testing_support {

struct ProgramStart {
    ProgramStart(std::vector<std::string> programAndArguments, std::filesystem::path in)
        : arguments(std::move(programAndArguments)), folder(std::move(in)) {}
    ProgramStart& from(int fd) {
        input = fd;
        return *this;
    }
    ProgramStart& to(int fd) {
        output = fd;
        return *this;
    }
    ProgramStart& ignoring(std::vector<int> signals) {
        ignored = std::move(signals);
        return *this;
    }
    ProgramStart& limitedTo(std::optional<rlim_t> bytes) {
        fileSizeLimit = bytes;
        return *this;
    }

    std::vector<std::string> arguments;  // the program first
    std::filesystem::path folder;
    int input = -1;            // standard input, or -1 for an empty file
    int output = -1;           // standard output, or -1 for a file of the folder ("stdout.txt")
    std::vector<int> ignored;  // ignored from the start, as nohup ignores SIGHUP
    std::optional<rlim_t> fileSizeLimit;  // in bytes, as ulimit -f sets it
};

class ProgramRun {
  public:
    explicit ProgramRun(const ProgramStart& start) : errors_(start.folder / "stderr.txt") {
        std::vector<char*> argv;
        for (const auto& argument : start.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const std::string errors = errors_.string();
        const std::string output = (start.folder / "stdout.txt").string();
        const std::string empty = (start.folder / "stdin.txt").string();
        ::close(::open(empty.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
        pid_ = ::fork();
        if (pid_ != 0) return;
        // Only calls a child of a threaded program may make before exec.
        if (::chdir(start.folder.c_str()) != 0) ::_exit(126);
        const int in = start.input >= 0 ? start.input : ::open(empty.c_str(), O_RDONLY);
        const int out = start.output >= 0
                            ? start.output
                            : ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        sigset_t none;
        sigemptyset(&none);
        ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
        for (const int signal : start.ignored)
            ::signal(signal, SIG_IGN);
        if (start.fileSizeLimit) {
            // As a shell sets it: the limit, and the signal the limit sends left as it was.
            const rlimit limit{*start.fileSizeLimit, *start.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~ProgramRun() {
        if (!status_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void signal(int signal) const { ::kill(pid_, signal); }
    // Whether the program has a file open whose name holds `part`: it is under way, with
    // the handlers of its signals installed.
    bool holdsOpen(const std::string& part) const {
        std::error_code ec;
        const std::filesystem::path fds = "/proc/" + std::to_string(pid_) + "/fd";
        for (const auto& fd : std::filesystem::directory_iterator(fds, ec)) {
            const auto target = std::filesystem::read_symlink(fd.path(), ec);
            if (!ec && target.filename().string().find(part) != std::string::npos) return true;
        }
        return false;
    }
    // The status as a shell gives it: the exit status, or 128 and the signal that ended it.
    int wait() {
        if (status_) return *status_;
        int raw = 0;
        while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
        status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
        return *status_;
    }
    bool running() {
        if (status_) return false;
        int raw = 0;
        if (::waitpid(pid_, &raw, WNOHANG) != pid_) return true;
        status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
        return false;
    }
    std::string errors() const { return fileBytes(errors_); }

  private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Polls until `done()` holds, for at most `timeout`; whether it did.
template <typename Done>
bool pollUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
