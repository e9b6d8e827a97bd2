// Reading a whole file: the bytes are the file's, whatever its size, also from a
// descriptor whose size is not known beforehand.
#include "core/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::TempFolder;
using test::write_file;

std::string lines_of_size(std::size_t size) {
    std::string content;
    for (std::size_t i = 0; content.size() < size; ++i)
        content += "line " + std::to_string(i) + "\n";
    return content;
}

TEST(FileBytes, GivesTheWholeFile) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""}, {"short", "(dp0\n."}, {"pages", lines_of_size(3 * 4096 + 17)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + "/" + c.name;
        write_file(path, c.bytes);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        auto file = read_all(fd);
        ::close(fd);
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value(), c.bytes);
    }
}

TEST(FileBytes, ReadsADescriptorOfUnknownSizeToItsEnd) {
    // A pipe says nothing of its size, and holds less than is written into it.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string content = lines_of_size(300000);
    std::thread writer([&] {
        std::string_view rest = content;
        while (!rest.empty()) {
            const ssize_t written = ::write(ends[1], rest.data(), rest.size());
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        ::close(ends[1]);
    });
    auto bytes = read_all(ends[0]);
    writer.join();
    ::close(ends[0]);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), content);
}

TEST(FileBytes, AFailedReadGivesItsErrno) {
    TempFolder folder;
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto file = read_all(fd);
    ::close(fd);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error(), EISDIR);
}

}  // namespace
}  // namespace sysdeck
