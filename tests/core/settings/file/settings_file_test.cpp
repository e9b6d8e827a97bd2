// Loading and rewriting the settings file in a temporary folder: creation of a missing
// file, one-line reasons for every failure, and rewrites that fail leaving the old file
// byte for byte as it was and no temporary file behind.
#include "core/settings/file/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "core/settings/format/settings_format.h"
#include "tests/core/settings/file/settings_file_fixture.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

// Drives load_settings_file and rewrite_settings_file against real files, folders and links under
// root_, and compares both the returned result and what is left on disk. Successful runs are
// checked through the bytes written and the map read back, failures through the text that describe
// makes of them and a second look at the files. Disk errors come from write and sync functions
// handed to the rewrite, path errors from folders and links laid out before the call.
TEST_F(SettingsFile, MissingFileIsCreatedHoldingTheEmptyMap) {
    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value().count(), 0u);
    // Spelled in hex with an explicit length, so the expectation does not depend on
    // write_settings. These are the same six bytes as "(dp0\n." further down.
    EXPECT_EQ(test::read_file(path_), std::string("\x28\x64\x70\x30\x0A\x2E", 6));
}

TEST_F(SettingsFile, WrittenFileLoadsAndRewritesItselfByteForByte) {
    const SystemMap systems = two_systems();
    auto rewritten = rewrite_settings_file(path_, systems);
    ASSERT_TRUE(rewritten.ok()) << describe(rewritten.error());
    const std::string first = test::read_file(path_);
    EXPECT_EQ(first, write_settings(systems));

    auto loaded = load_settings_file(path_);
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value(), systems);
    // Saves the map that was read back, not the original one, so anything the load dropped or
    // altered would show as a difference from the first bytes.
    ASSERT_TRUE(rewrite_settings_file(path_, loaded.value()).ok());
    EXPECT_EQ(test::read_file(path_), first);
    // The exact set of names also proves that two rewrites left no second file in the folder.
    EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"});

    // Removing the last system leaves the empty map.
    ASSERT_TRUE(rewrite_settings_file(path_, SystemMap{}).ok());
    EXPECT_EQ(test::read_file(path_), "(dp0\n.");
}

// A rewrite puts a new file in the old one's place, so the mode has to be carried over on purpose;
// it would not survive by itself.
TEST_F(SettingsFile, RewriteKeepsThePermissions) {
    test::write_file(path_, "(dp0\n.");
    // chmod sets the mode exactly, whereas a mode given at creation would be narrowed by the
    // umask.
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    ASSERT_TRUE(rewrite_settings_file(path_, two_systems()).ok());
    // The struct keyword is needed because stat is also the name of the function called next.
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // The mask drops the file type bits but keeps setuid, setgid and sticky, so a rewrite that
    // added one of those would fail here too.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SettingsFile, FailedLoadNamesFileAndPlaceAndLeavesItAlone) {
    const std::string bad = "(dp0\nS'Demo'\nZ";
    test::write_file(path_, bad);
    auto loaded = load_settings_file(path_);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().kind, SettingsFileFailureKind::bad_bytes);
    // Offsets count from 0: "(dp0\n" takes bytes 0 to 4 and "S'Demo'\n" bytes 5 to 12, which puts
    // the Z at 13.
    EXPECT_EQ(loaded.error().read.offset, 13u);
    EXPECT_EQ(describe(loaded.error()), path_ +
                                            ": cannot load the settings: at byte 13: unknown "
                                            "opcode 'Z'; the settings file is unchanged");
    EXPECT_EQ(test::read_file(path_), bad);

    // An empty file is not treated like a missing one: it is a failed load at byte 0, and it must
    // stay empty instead of being filled with the empty map.
    test::write_file(path_, "");
    loaded = load_settings_file(path_);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(describe(loaded.error()),
              path_ +
                  ": cannot load the settings: at byte 0: early end of the data before an "
                  "opcode; the settings file is unchanged");
    EXPECT_EQ(test::read_file(path_), "");
}

// A missing file is created only where its folder exists. These paths cannot lead to a regular
// file, so the load has to fail and leave the folders as they were laid out.
TEST_F(SettingsFile, LoadFailsWithoutCreatingAnything) {
    using Kind = SettingsFileFailureKind;
    struct Case {
        std::string name;
        std::string path;
        Kind kind;
        std::string says;  // a part of the reason
    };
    fs::create_directory(root_ / "settings" / "folder.cfg");
    // A link whose end would be in a folder that is not there: nothing can be created.
    fs::create_symlink(root_ / "gone" / "systems.cfg", root_ / "settings" / "dangling.cfg");
    // Link texts are relative to the folder that holds the link, and a link may be made before its
    // target exists, which is what lets the two point at each other.
    fs::create_symlink("round-b.cfg", root_ / "settings" / "round-a.cfg");
    fs::create_symlink("round-a.cfg", root_ / "settings" / "round-b.cfg");
    test::write_file(root_ / "plain", "x");
    const std::vector<Case> cases{
        {"missing folder", (root_ / "absent" / "systems.cfg").string(), Kind::folder_unusable,
         "cannot load the settings: the folder \"" + (root_ / "absent").string() +
             "\" does not exist; nothing was created; create it and start Sysdeck again"},
        {"folder is a file", (root_ / "plain" / "systems.cfg").string(), Kind::folder_unusable,
         "\"" + (root_ / "plain").string() +
             "\" is not a folder; nothing was created; make it a folder and start Sysdeck again"},
        {"path is a folder", (root_ / "settings" / "folder.cfg").string(), Kind::not_a_regular_file,
         "cannot load the settings: it is a folder, not a regular file"},
        {"dangling link into a missing folder", (root_ / "settings" / "dangling.cfg").string(),
         Kind::folder_unusable,
         "cannot load the settings: it links to \"" + (root_ / "gone" / "systems.cfg").string() +
             "\", and the folder \"" + (root_ / "gone").string() + "\" does not exist"},
        {"links in a circle", (root_ / "settings" / "round-a.cfg").string(),
         Kind::links_not_followed,
         "cannot be followed; the settings file is unchanged: Too many "
         "levels of symbolic links"},
    };
    // Taken after the whole layout is made, so a difference at the end can only come from the
    // loads. A wrongly created "absent" or "gone" would appear among the names in root_.
    const auto before = test::names_in(root_);
    const auto settings_before = test::names_in(root_ / "settings");
    for (const Case& c : cases) {
        auto loaded = load_settings_file(c.path);
        ASSERT_FALSE(loaded.ok()) << c.name;
        EXPECT_EQ(loaded.error().kind, c.kind) << c.name;
        // The reason is checked against the path the caller asked for, even where that path is a
        // link and the trouble lies at its target.
        expect_one_line_naming(describe(loaded.error()), c.path);
        EXPECT_NE(describe(loaded.error()).find(c.says), std::string::npos)
            << c.name << ": " << describe(loaded.error());
    }
    EXPECT_EQ(test::names_in(root_), before);
    EXPECT_EQ(test::names_in(root_ / "settings"), settings_before);
    EXPECT_EQ(test::read_file(root_ / "plain"), "x");
}

// Stands in for the write step. A step reports failure by returning an errno value, which describe
// turns into the text at the end of the reason.
int fail_half_way(int fd, std::string_view bytes) {
    // Part of the bytes reach the temporary file, then the disk is full.
    if (::write(fd, bytes.data(), bytes.size() / 2) < 0) return errno;
    return ENOSPC;
}
// Used with write_fine, so the failure comes after the write step has succeeded.
int sync_fails(int) { return EIO; }

TEST_F(SettingsFile, FailedRewriteLeavesTheOldFileWhole) {
    const std::string old_bytes = write_settings(two_systems());
    SystemMap changed = two_systems();
    // The map to be saved must differ from the one on disk, or comparing bytes could not tell a
    // kept file from a replaced one.
    changed.remove("Demo");

    struct Case {
        std::string name;
        // Holds the write function first and the sync function second; each case makes one of them
        // fail and leaves the other working.
        RewriteSteps steps;
        RewriteStep failed;
        std::string says;
    };
    const std::vector<Case> cases{
        {"write fails",
         {fail_half_way, sync_fine},
         RewriteStep::write,
         "writing the new list failed; the settings file is unchanged: No space left on device"},
        {"flush fails",
         {write_fine, sync_fails},
         RewriteStep::flush,
         "writing the new list to the disk failed; the settings file is unchanged: Input/output "
         "error"},
    };
    for (const Case& c : cases) {
        // Puts the old file back before each case, so damage done by one case cannot spill into
        // the next.
        test::write_file(path_, old_bytes);
        auto rewritten = rewrite_settings_file(path_, changed, c.steps);
        ASSERT_FALSE(rewritten.ok()) << c.name;
        EXPECT_EQ(rewritten.error().kind, SettingsFileFailureKind::rewrite_step_failed) << c.name;
        EXPECT_EQ(rewritten.error().step, c.failed) << c.name;
        expect_one_line_naming(describe(rewritten.error()), path_);
        EXPECT_NE(describe(rewritten.error()).find(c.says), std::string::npos)
            << c.name << ": " << describe(rewritten.error());
        EXPECT_EQ(test::read_file(path_), old_bytes) << c.name;
        // A temporary file left in this folder after the failed step would appear as a second
        // name.
        EXPECT_EQ(test::names_in(root_ / "settings"), std::set<std::string>{"systems.cfg"})
            << c.name;
    }
}

TEST_F(SettingsFile, RewriteFailsWhereNoFileCanBeMade) {
    // Failures that hold even for root, which passes every permission check.
    test::write_file(root_ / "plain", "not a folder");
    // A regular file cannot be renamed over a folder. The entry inside gives the final check
    // something to lose if the folder were cleared away.
    fs::create_directories(root_ / "settings" / "taken.cfg" / "inside");
    fs::create_symlink(root_ / "gone" / "systems.cfg", root_ / "settings" / "dangling.cfg");
    fs::create_symlink("round-b.cfg", root_ / "settings" / "round-a.cfg");
    fs::create_symlink("round-a.cfg", root_ / "settings" / "round-b.cfg");
    struct Case {
        std::string name;
        std::string path;
        std::string says;
    };
    const std::vector<Case> cases{
        {"missing folder", (root_ / "absent" / "systems.cfg").string(),
         "cannot save the settings: the folder \"" + (root_ / "absent").string() +
             "\" does not exist; nothing was saved; create it and save again"},
        {"folder is a file", (root_ / "plain" / "systems.cfg").string(), "is not a folder"},
        {"path is a folder", (root_ / "settings" / "taken.cfg").string(),
         "the new file could not take the old one's place"},
        {"link into a missing folder", (root_ / "settings" / "dangling.cfg").string(),
         "cannot save the settings: it links to \"" + (root_ / "gone" / "systems.cfg").string() +
             "\", and the folder \"" + (root_ / "gone").string() +
             "\" does not exist; nothing was saved; create it and save again"},
        {"links in a circle", (root_ / "settings" / "round-a.cfg").string(),
         "cannot save the settings: the links that lead to the file cannot be followed; the "
         "settings file is unchanged: Too many levels of symbolic links"},
    };
    // No steps are passed here, so the failures come from the paths themselves. Unlike a load,
    // which reports a folder at the path as not a regular file, the rewrite of taken.cfg fails
    // when the new file should replace it.
    for (const Case& c : cases) {
        auto rewritten = rewrite_settings_file(c.path, two_systems());
        ASSERT_FALSE(rewritten.ok()) << c.name;
        expect_one_line_naming(describe(rewritten.error()), c.path);
        EXPECT_NE(describe(rewritten.error()).find(c.says), std::string::npos)
            << c.name << ": " << describe(rewritten.error());
    }
    EXPECT_EQ(test::read_file(root_ / "plain"), "not a folder");
    EXPECT_FALSE(fs::exists(root_ / "absent"));
    EXPECT_FALSE(fs::exists(root_ / "gone"));
    // Only the four entries laid out above may remain, so a leftover new file from the taken.cfg
    // case would be caught.
    EXPECT_EQ(test::names_in(root_ / "settings"),
              (std::set<std::string>{"taken.cfg", "dangling.cfg", "round-a.cfg", "round-b.cfg"}));
    EXPECT_EQ(test::names_in(root_ / "settings" / "taken.cfg"), std::set<std::string>{"inside"});
}

}  // namespace
}  // namespace sysdeck
