// Reading a whole file: mapped or read, the bytes are the file's, and pages let go come
// back unchanged when they are read again.
#include "core/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "temp_folder.h"

namespace sysdeck {
namespace {

using testing::TempFolder;
using testing::write_file;

TEST(FileBytes, GivesTheWholeFileAlsoAfterLettingPagesGo) {
    TempFolder folder;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::string content;
    for (std::size_t i = 0; content.size() < 3 * page + 17; ++i)
        content += "line " + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"empty", ""}, {"short", "(dp0\n."}, {"pages", content}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + "/" + c.name;
        write_file(path, c.bytes);
        auto file = FileBytes::read(path);
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value().view(), c.bytes);
        file.value().release_before(2 * page + 5);
        file.value().release_before(page);  // an earlier offset changes nothing
        EXPECT_EQ(file.value().view(), c.bytes);
        FileBytes moved = std::move(file).value();
        EXPECT_EQ(moved.view(), c.bytes);
    }
}

TEST(FileBytes, MissingFileGivesItsErrno) {
    TempFolder folder;
    auto file = FileBytes::read(folder.path() + "/none");
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error(), ENOENT);
}

}  // namespace
}  // namespace sysdeck
