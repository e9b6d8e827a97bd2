// Loading and rewriting the settings file in a temporary folder: creation of a missing
// file, one-line reasons for every failure, and rewrites that fail leaving the old file
// byte for byte as it was and no temporary file behind.
#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/settings_format.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

// Every test gets a fresh folder of its own, so tests may leave files, links and folders behind
// without touching one another.
class SettingsFile : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs with an unset
    // path_.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sysdeck-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(root_ / "settings");
        path_ = (root_ / "settings" / "systems.cfg").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Binary mode and a whole-buffer copy keep each byte as it stands, which the byte-for-byte
    // comparisons rely on.
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Replaces whatever the file held. The unnamed stream closes at the end of the statement, so
    // the bytes can be read back on the next line. The parent folder must exist already.
    static void put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Lists one level, hidden names included, so a temporary file left beside the settings file
    // shows up as an extra entry.
    static std::set<std::string> entries_of(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // Both the keys and the fields need care in writing: the second key itself holds a non-ASCII
    // letter, a space and single quotes.
    static SystemMap two_systems() {
        SystemMap map;
        map.store("Demo",
                  {"Demo", "/boot/home/demo/demo", "-f", 0, "/boot/home/demo/", ".dsk,.img"});
        map.store("Caf\xC3\xA9 'x'",
                  {"Caf\xC3\xA9 'x'", "run \"it\"", "-a\t-b", 4294967297, "", "\\"});
        return map;
    }
    // The reason must begin with the path as the caller gave it, followed by a colon and a space,
    // and must hold no newline.
    static void expect_one_line_naming(const std::string& reason, const std::string& path) {
        EXPECT_EQ(reason.rfind(path + ": ", 0), 0u) << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    }

    fs::path root_;
    std::string path_;
};

// Nothing but the load touches path_, so the load itself must have written the file, and a missing
// file counts as success.
TEST_F(SettingsFile, MissingFileIsCreatedHoldingTheEmptyMap) {
    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value().count(), 0u);
    EXPECT_EQ(contents(path_), std::string("\x28\x64\x70\x30\x0A\x2E", 6));
}

// The first rewrite finds no file at path_, so rewriting must also work without an old file.
// Loading the result and writing it again must give the same bytes, and the folder listing shows
// that no temporary file stays after a success.
TEST_F(SettingsFile, WrittenFileLoadsAndRewritesItselfByteForByte) {
    const SystemMap systems = two_systems();
    auto rewritten = rewrite_settings_file(path_, systems);
    ASSERT_TRUE(rewritten.ok()) << rewritten.error();
    const std::string first = contents(path_);
    EXPECT_EQ(first, write_settings(systems));

    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value(), systems);
    ASSERT_TRUE(rewrite_settings_file(path_, loaded.value()).ok());
    EXPECT_EQ(contents(path_), first);
    EXPECT_EQ(entries_of(root_ / "settings"), std::set<std::string>{"systems.cfg"});

    // Removing the last system leaves the empty map.
    ASSERT_TRUE(rewrite_settings_file(path_, SystemMap{}).ok());
    EXPECT_EQ(contents(path_), "(dp0\n.");
}

TEST_F(SettingsFile, RewriteKeepsThePermissions) {
    put(path_, "(dp0\n.");
    // Set explicitly because the mode of a newly created file depends on the umask. 0640 also
    // differs from 0600 and 0644, the usual modes of new files, so a replacement that kept its own
    // mode would be noticed.
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    ASSERT_TRUE(rewrite_settings_file(path_, two_systems()).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The offset counts from zero: "(dp0\n" fills bytes 0 to 4 and "S'Demo'\n" bytes 5 to 12, so the
// 'Z' stands at byte 13.
TEST_F(SettingsFile, FailedLoadNamesFileAndPlaceAndLeavesItAlone) {
    const std::string bad = "(dp0\nS'Demo'\nZ";
    put(path_, bad);
    auto loaded = load_settings_file(path_);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error(), path_ + ": at byte 13: unknown opcode 'Z'");
    EXPECT_EQ(contents(path_), bad);

    // An empty file is not treated like a missing one: it fails to load and stays empty instead of
    // being filled with the empty map.
    put(path_, "");
    loaded = load_settings_file(path_);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error(), path_ + ": at byte 0: early end of the data before an opcode");
    EXPECT_EQ(contents(path_), "");
}

TEST_F(SettingsFile, LoadFailsWithoutCreatingAnything) {
    struct Case {
        std::string name;
        std::string path;
        std::string says;  // a part of the reason
    };
    fs::create_directory(root_ / "settings" / "folder.cfg");
    // The link's target does not exist, so opening the path reports a missing file although the
    // name is taken. Creating a file through the link would make "nowhere", which is checked at
    // the end.
    fs::create_symlink(root_ / "nowhere", root_ / "settings" / "dangling.cfg");
    put(root_ / "plain", "x");
    const std::vector<Case> cases{
        {"missing folder", (root_ / "absent" / "systems.cfg").string(),
         "the folder \"" + (root_ / "absent").string() + "\" does not exist; create the folder"},
        {"folder is a file", (root_ / "plain" / "systems.cfg").string(), "is not a folder"},
        {"path is a folder", (root_ / "settings" / "folder.cfg").string(), "cannot read it"},
        {"path is a dangling link", (root_ / "settings" / "dangling.cfg").string(),
         "cannot read it"},
    };
    // Taken after the setup above, so that any difference later comes from the loads. It lists
    // root_ alone, where a wrongly created "absent" folder would appear.
    const auto before = entries_of(root_);
    for (const Case& c : cases) {
        auto loaded = load_settings_file(c.path);
        ASSERT_FALSE(loaded.ok()) << c.name;
        expect_one_line_naming(loaded.error(), c.path);
        EXPECT_NE(loaded.error().find(c.says), std::string::npos)
            << c.name << ": " << loaded.error();
    }
    EXPECT_EQ(entries_of(root_), before);
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
    EXPECT_EQ(contents(root_ / "plain"), "x");
}

// A step reports failure by returning an error number. If the write here fails by itself, its own
// errno is returned and the expected "No space left on device" will not match.
int fail_half_way(int fd, std::string_view bytes) {
    // Part of the bytes reach the temporary file, then the disk is full.
    if (::write(fd, bytes.data(), bytes.size() / 2) < 0) return errno;
    return ENOSPC;
}
// Passes on to the real step, so that in the flush case all bytes are written and the failure
// comes from the flush alone.
int write_fine(int fd, std::string_view bytes) { return disk_rewrite_steps().write_all(fd, bytes); }
int sync_fails(int) { return EIO; }
int sync_fine(int fd) { return disk_rewrite_steps().sync(fd); }

// `changed` lacks "Demo", so its bytes differ from the old ones and a replacement that went
// through despite the failure would be seen.
TEST_F(SettingsFile, FailedRewriteLeavesTheOldFileWhole) {
    const std::string old_bytes = write_settings(two_systems());
    SystemMap changed = two_systems();
    changed.remove("Demo");

    struct Case {
        std::string name;
        // Filled in order: the writing step, then the flushing step. Each case makes one of them
        // fail and gives the other its real work.
        RewriteSteps steps;
        std::string says;
    };
    const std::vector<Case> cases{
        {"write fails",
         {fail_half_way, sync_fine},
         "writing failed: No space left on device; the old file is unchanged"},
        {"flush fails", {write_fine, sync_fails}, "flushing to disk failed: Input/output error"},
    };
    for (const Case& c : cases) {
        // Puts the old bytes back for each case, so that one case's outcome cannot hide in the
        // next.
        put(path_, old_bytes);
        auto rewritten = rewrite_settings_file(path_, changed, c.steps);
        ASSERT_FALSE(rewritten.ok()) << c.name;
        expect_one_line_naming(rewritten.error(), path_);
        EXPECT_NE(rewritten.error().find(c.says), std::string::npos)
            << c.name << ": " << rewritten.error();
        EXPECT_EQ(contents(path_), old_bytes) << c.name;
        EXPECT_EQ(entries_of(root_ / "settings"), std::set<std::string>{"systems.cfg"}) << c.name;
    }
}

TEST_F(SettingsFile, RewriteFailsWhereNoFileCanBeMade) {
    // Failures that hold even for root, which passes every permission check.
    put(root_ / "plain", "not a folder");
    // A file cannot be renamed over a folder, whoever asks. The entry "inside" lets the end of the
    // test see that the folder was not emptied to make room.
    fs::create_directories(root_ / "settings" / "taken.cfg" / "inside");
    struct Case {
        std::string name;
        std::string path;
        std::string says;
    };
    const std::vector<Case> cases{
        {"missing folder", (root_ / "absent" / "systems.cfg").string(),
         "does not exist; create the folder"},
        {"folder is a file", (root_ / "plain" / "systems.cfg").string(), "is not a folder"},
        {"path is a folder", (root_ / "settings" / "taken.cfg").string(),
         "replacing the file failed"},
    };
    // The third case fails only at the replacing step, so the folder listing after the loop also
    // proves that a temporary file is removed when that step fails.
    for (const Case& c : cases) {
        auto rewritten = rewrite_settings_file(c.path, two_systems());
        ASSERT_FALSE(rewritten.ok()) << c.name;
        expect_one_line_naming(rewritten.error(), c.path);
        EXPECT_NE(rewritten.error().find(c.says), std::string::npos)
            << c.name << ": " << rewritten.error();
    }
    EXPECT_EQ(contents(root_ / "plain"), "not a folder");
    EXPECT_FALSE(fs::exists(root_ / "absent"));
    EXPECT_EQ(entries_of(root_ / "settings"), std::set<std::string>{"taken.cfg"});
    EXPECT_EQ(entries_of(root_ / "settings" / "taken.cfg"), std::set<std::string>{"inside"});
}

}  // namespace
}  // namespace sysdeck
