// The host's own calls, as the table starts.
#include "console/files/HostCalls.h"

#include <stdio.h>
#include <unistd.h>

namespace console {

HostCalls& hostCalls() {
    static HostCalls calls{::fsync, ::close, ::rename};
    return calls;
}

}  // namespace console
