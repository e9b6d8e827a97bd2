// How the settings file comes into being: the first one, made by the load, appears whole
// or not at all, even when the start is killed while it is made; every file made anew has
// the permissions the umask leaves; and a rewrite works in the folder it opened, even when
// a link to that folder is turned elsewhere meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/settings/file/settings_file.h"
#include "core/settings/format/settings_format.h"
#include "tests/core/settings/file/settings_file_fixture.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

const std::string kEmptyMap = "(dp0\n.";

// What the steps below look at and do: the path of the settings file, whether it was
// there while bytes were written, and a link to turn to another folder at the first write.
std::string watched_path;
bool seen_while_writing = false;
int writes = 0;
fs::path turned_link, turned_to;

int write_watching(int fd, std::string_view bytes) {
    ++writes;
    seen_while_writing |= ::access(watched_path.c_str(), F_OK) == 0;
    return write_fine(fd, bytes);
}
int write_turning_the_link(int fd, std::string_view bytes) {
    if (!turned_link.empty()) {
        fs::remove(turned_link);
        fs::create_directory_symlink(turned_to, turned_link);
        turned_link.clear();
    }
    return write_fine(fd, bytes);
}

mode_t mode_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(SettingsFile, TheFirstFileAppearsOnlyWhole) {
    watched_path = path_;
    seen_while_writing = false;
    writes = 0;
    auto loaded = finish_settings_load(read_settings_file(path_), {write_watching, sync_fine});
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_GT(writes, 0);
    EXPECT_FALSE(seen_while_writing);
    EXPECT_EQ(test::read_file(path_), kEmptyMap);
    EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"});
}

TEST_F(SettingsFile, AStartKilledWhileMakingTheFirstFileLeavesNone) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Never returns: the write ends the child before the file is in place.
        (void)finish_settings_load(read_settings_file(path_), {crash_after_writing, sync_fine});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_FALSE(fs::exists(path_));

    // The next start makes the file, and the dead start's temporary file goes.
    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value().count(), 0u);
    EXPECT_EQ(test::read_file(path_), kEmptyMap);
    auto saved = rewrite_settings_file(path_, two_systems());
    ASSERT_TRUE(saved.ok()) << describe(saved.error());
    EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"});
}

TEST_F(SettingsFile, FilesMadeAnewHaveWhatTheUmaskLeaves) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{027}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        const mode_t kept = ::umask(mask);
        fs::remove(path_);
        auto loaded = load_settings_file(path_);
        const mode_t first = mode_of(path_);
        fs::remove(path_);  // deleted while Sysdeck ran
        auto saved = rewrite_settings_file(path_, two_systems());
        const mode_t rewritten = mode_of(path_);
        ::umask(kept);
        ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
        ASSERT_TRUE(saved.ok()) << describe(saved.error());
        EXPECT_EQ(first, 0666 & ~mask);
        EXPECT_EQ(rewritten, 0666 & ~mask);
    }
    // A file that is there keeps its own.
    ASSERT_EQ(::chmod(path_.c_str(), 0604), 0);
    ASSERT_TRUE(rewrite_settings_file(path_, SystemMap{}).ok());
    EXPECT_EQ(mode_of(path_), 0604u);
}

TEST_F(SettingsFile, ARewriteStaysInTheFolderItOpened) {
    // "linked" leads to the folder "a"; while the rewrite writes, it is turned to "b".
    fs::create_directory(root_ / "a");
    fs::create_directory(root_ / "b");
    fs::create_directory_symlink(root_ / "a", root_ / "linked");
    const std::string path = (root_ / "linked" / "systems.cfg").string();
    test::write_file(path, kEmptyMap);
    turned_link = root_ / "linked";
    turned_to = root_ / "b";

    auto saved = rewrite_settings_file(path, two_systems(), {write_turning_the_link, sync_fine});

    ASSERT_TRUE(saved.ok()) << describe(saved.error());
    EXPECT_TRUE(turned_link.empty()) << "the link was not turned";
    EXPECT_EQ(test::read_file(root_ / "a" / "systems.cfg"), write_settings(two_systems()));
    EXPECT_EQ(test::names_in(root_ / "a"), std::set<std::string>{"systems.cfg"});
    EXPECT_EQ(test::names_in(root_ / "b"), std::set<std::string>{});
}

}  // namespace
}  // namespace sysdeck
