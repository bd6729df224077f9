// Opening a host file, again when a signal interrupted the call.
#pragma once

#include <fcntl.h>

#include <cerrno>

namespace console {

inline int openRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace console
