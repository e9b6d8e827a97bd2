// The settings load in two parts, the first read on a thread of its own: that reading
// makes nothing and changes nothing, whatever stands at the path; finishing it ends as the
// load in one go does, creating a missing file only then; the thread reads the file as it
// was when it ran; and a file that appears between the two parts is read, not replaced.
#include "core/settings/file/settings_prefetch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/settings/file/settings_file.h"
#include "core/settings/format/settings_format.h"
#include "tests/core/settings/file/settings_file_fixture.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

// Every entry below `folder`, with a regular file's bytes and a link's text.
std::map<std::string, std::string> contents_of(const fs::path& folder) {
    std::map<std::string, std::string> held;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string& what = held[fs::relative(entry.path(), folder).string()];
        if (entry.is_symlink()) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            what = test::read_file(entry.path().string());
        } else {
            what = entry.is_directory() ? "folder" : "other";
        }
    }
    return held;
}

// What a load ended with, as the user would hear of it.
std::string outcome(const Result<SystemMap, SettingsFileFailure>& loaded) {
    if (!loaded) return "failed: " + describe(loaded.error());
    return "map: " + write_settings(loaded.value());
}

TEST_F(SettingsFile, ReadAheadMakesNothingAndEndsAsTheLoadInOneGo) {
    const fs::path settings = root_ / "settings";
    test::write_file(path_, write_settings(two_systems()));
    test::write_file(settings / "bad.cfg", "(dp0\nS'Demo\n.");
    ASSERT_EQ(::mkfifo((settings / "pipe.cfg").c_str(), 0644), 0);
    fs::create_directory(root_ / "dots");
    fs::create_symlink("../dots/sysdeck.cfg", settings / "link.cfg");
    struct Case {
        std::string path;
        std::string created;  // the file that finishing makes, or empty
    };
    const std::vector<Case> cases{
        {path_, ""},
        {(settings / "new.cfg").string(), (settings / "new.cfg").string()},
        {(settings / "link.cfg").string(), (root_ / "dots" / "sysdeck.cfg").string()},
        {(settings / "bad.cfg").string(), ""},
        {(settings / "pipe.cfg").string(), ""},
        {(root_ / "absent" / "systems.cfg").string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto before = contents_of(root_);
        { SettingsPrefetch untaken(c.path); }
        EXPECT_EQ(contents_of(root_), before) << "a reading never taken made something";

        SettingsPrefetch prefetch(c.path);
        prefetch.wait();
        EXPECT_EQ(contents_of(root_), before) << "the reading made something";
        const std::string ahead = outcome(finish_settings_load(prefetch.take()));

        if (!c.created.empty()) {
            EXPECT_EQ(test::read_file(c.created), "(dp0\n.");
            fs::remove(c.created);
        }
        EXPECT_EQ(contents_of(root_), before);
        EXPECT_EQ(ahead, outcome(load_settings_file(c.path)));
    }
}

TEST_F(SettingsFile, ReadAheadTakesTheFileAsItWasWhenItWasRead) {
    test::write_file(path_, write_settings(two_systems()));
    SettingsPrefetch prefetch(path_);
    prefetch.wait();
    test::write_file(path_, "(dp0\n.");

    auto loaded = finish_settings_load(prefetch.take());
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value(), two_systems());
    EXPECT_EQ(test::read_file(path_), "(dp0\n.");
}

TEST_F(SettingsFile, FileMadeAfterItWasFoundMissingIsReadNotReplaced) {
    auto read = read_settings_file(path_);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    ASSERT_FALSE(read.value().target.exists);
    const std::string made = write_settings(two_systems());
    test::write_file(path_, made);

    auto loaded = finish_settings_load(std::move(read));
    ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
    EXPECT_EQ(loaded.value(), two_systems());
    EXPECT_EQ(test::read_file(path_), made);
}

}  // namespace
}  // namespace sysdeck
