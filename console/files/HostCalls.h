// The host calls that finish a file: syncing it, closing it and renaming it into its place.
// They go through this one table so that a test can make one of them fail after a
// complete write, a failure no real device gives on demand. Nothing but tests changes it,
// and only while no file is being finished.
#pragma once

namespace console {

struct HostCalls {
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The table in use: the host's own calls unless a test has put others in.
HostCalls& hostCalls();

}  // namespace console
