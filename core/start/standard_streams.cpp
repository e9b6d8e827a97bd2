#include "core/start/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace sysdeck {

void open_missing_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        // open() gives the lowest free descriptor, which is this one; anything else means
        // the lower ones were free too and are filled in by earlier turns of the loop.
        // The one open without O_CLOEXEC: a standard stream is what every launched shell
        // is meant to share.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened > 2) close(opened);
    }
}

}  // namespace sysdeck
