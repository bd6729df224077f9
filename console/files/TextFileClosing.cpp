// Closing a text file: an output file's last bytes and its Ctrl-Z, the sync, the close that
// reports what the host found only now, and a replacing output put in its target's place.
#include <cerrno>

#include "console/files/HostCalls.h"
#include "console/files/HostError.h"
#include "console/files/TextFile.h"
#include "console/files/TextFileHost.h"
#include "console/values/ConsoleError.h"

namespace console {

// The end byte and the pending bytes go out after the ones handed over, then the data is
// synced: a full disk or a failing device that shows only now is still reported. Devices
// that cannot sync say so with EINVAL or EROFS, which is no loss.
int TextFile::finishOutput() {
    pending_.resize(used_);
    used_ = 0;
    if (ending_ == Ending::CtrlZ) pending_.push_back(static_cast<char>(kEndOfFile));
    if (const int error = host_->writer->finish(pending_)) return error;
    if (hostCalls().fsync(host_->fd) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

// The writer is done with the descriptor before it is closed.
void TextFile::close() {
    if (host_->fd < 0) return;
    if (const int error = host_->emptying.wait(); error != 0 && !failure_) {
        failure_ = hostErrorCode(error, HostAction::OpenOutput);
        discard();
        throw ConsoleError(*failure_, Operation::Open, {number_, name_}, "opening " + name_);
    }
    const bool writing = mode_ == Mode::Output && !failure_;
    int error = writing ? finishOutput() : 0;
    host_->writer.reset();
    host_->reader.reset();
    if (hostCalls().close(host_->fd) != 0 && writing && error == 0 && errno != EINTR) error = errno;
    host_->fd = -1;
    // The new file is complete and synced: it takes the target's place.
    if (host_->replacement.pending()) {
        if (writing && error == 0) error = host_->replacement.putInPlace();
        if (host_->replacement.pending()) discard();
    }
    if (error != 0) {
        failure_ = hostErrorCode(error, HostAction::Close);
        throw ConsoleError(*failure_, Operation::Close, {number_, name_}, where("closing"));
    }
}

void TextFile::discard() {
    host_->emptying.wait();
    host_->writer.reset();
    host_->reader.reset();
    if (host_->fd >= 0) ::close(host_->fd);
    host_->fd = -1;
    host_->replacement.abandon();
}

}  // namespace console
