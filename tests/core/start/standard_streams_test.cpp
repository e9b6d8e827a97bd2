#include "core/start/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sysdeck {
namespace {

// Runs in a child so the test program's own descriptors stay as they are.
TEST(StandardStreams, ClosedOutputIsOpenedOnDevNullBeforeAnyOtherFile) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(1);
        open_missing_standard_streams();
        struct stat out {};
        struct stat null {};
        if (fstat(1, &out) != 0 || stat("/dev/null", &null) != 0) _exit(2);
        if (out.st_rdev != null.st_rdev || !S_ISCHR(out.st_mode)) _exit(3);
        const int next = open("/dev/null", O_RDONLY);
        _exit(next > 2 ? 0 : 4);  // descriptor 1 is taken, not handed out again
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(StandardStreams, OpenDescriptorsAreLeftAlone) {
    struct stat before {};
    ASSERT_EQ(fstat(2, &before), 0);
    open_missing_standard_streams();
    struct stat after {};
    ASSERT_EQ(fstat(2, &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_dev, after.st_dev);
}

}  // namespace
}  // namespace sysdeck
