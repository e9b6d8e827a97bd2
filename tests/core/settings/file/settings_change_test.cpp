// A save of one change over a settings file that someone else may have changed since the
// window read it: the change goes into the file as it now is, an unreadable file is left
// alone, two savers at once keep both their changes, and a rewrite keeps the owner.
#include "core/settings/file/settings_change.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/settings/format/settings_format.h"
#include "tests/core/settings/file/settings_file_fixture.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

SystemRecord record_named(const std::string& name) {
    return {name, "/usr/bin/true", "", 0, "/tmp/", ""};
}

SettingsChange store(const std::string& name) {
    return {SettingsChange::Kind::store, name, record_named(name)};
}

SettingsChange removal(const std::string& name) { return {SettingsChange::Kind::remove, name, {}}; }

SystemMap map_of(const std::vector<std::string>& names) {
    SystemMap map;
    for (const std::string& name : names) map.store(name, record_named(name));
    return map;
}

class SettingsChangeTest : public SettingsFile {
protected:
    // The window's state after its load of a file holding `names`.
    void load(const std::vector<std::string>& names) {
        test::write_file(path_, write_settings(map_of(names)));
        auto loaded = finish_settings_load(read_settings_file(path_), disk_rewrite_steps(), &seen_);
        ASSERT_TRUE(loaded.ok()) << describe(loaded.error());
        window_ = std::move(loaded).value();
        ASSERT_TRUE(seen_.known);
    }
    SavedChange save(const SettingsChange& change) {
        return save_settings_change(path_, window_, seen_, change);
    }
    std::vector<std::string> names_on_disk() const {
        auto read = read_settings(test::read_file(path_));
        EXPECT_TRUE(read.ok());
        std::vector<std::string> names;
        if (read.ok())
            for (const std::string_view name : read.value().names()) names.emplace_back(name);
        return names;
    }
    static std::vector<std::string> names_of(const SystemMap& map) {
        std::vector<std::string> names;
        for (const std::string_view name : map.names()) names.emplace_back(name);
        return names;
    }

    SystemMap window_;
    SettingsSeen seen_;
};

// Every way someone else can change the file between the window's load and its save, and
// the change that the window saves then: the file keeps what the other wrote.
TEST_F(SettingsChangeTest, ChangeGoesIntoTheFileAsItNowIs) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const fs::path& root)> meanwhile;
        SettingsChange change;
        std::vector<std::string> expected;  // on disk and in the window
        bool taken_from_file;
    };
    const auto replace_by_rename = [](const std::string& path, const fs::path&) {
        test::write_file(path + ".new", write_settings(map_of({"A", "B", "Other"})));
        fs::rename(path + ".new", path);
    };
    // One byte changed in place, the size and the times put back as they were: only the
    // bytes tell.
    const auto edit_in_place = [](const std::string& path, const fs::path&) {
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        std::string bytes = test::read_file(path);
        const std::size_t at = bytes.find("S'B'");
        ASSERT_NE(at, std::string::npos);
        const int fd = ::open(path.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "C", 1, static_cast<off_t>(at + 2)), 1);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
    };
    const auto removed = [](const std::string& path, const fs::path&) { fs::remove(path); };
    const Case cases[] = {
        {"nothing",
         [](const std::string&, const fs::path&) {},
         store("New"),
         {"A", "B", "New"},
         false},
        {"nothing, remove", [](const std::string&, const fs::path&) {}, removal("A"), {"B"}, false},
        {"replaced, store", replace_by_rename, store("New"), {"A", "B", "Other", "New"}, true},
        {"replaced, remove", replace_by_rename, removal("A"), {"B", "Other"}, true},
        {"edited in place", edit_in_place, store("New"), {"A", "C", "New"}, true},
        {"removed", removed, store("New"), {"New"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(load({"A", "B"}));
        ASSERT_NO_FATAL_FAILURE(c.meanwhile(path_, root_));
        const SavedChange saved = save(c.change);
        ASSERT_FALSE(saved.failure) << describe(*saved.failure);
        EXPECT_EQ(saved.taken_from_file, c.taken_from_file);
        EXPECT_EQ(names_on_disk(), c.expected);
        EXPECT_EQ(names_of(window_), c.expected);
        // The window has seen the file it wrote: the next save writes its list as it is.
        ASSERT_FALSE(save(store("Next")).failure);
        std::vector<std::string> next = c.expected;
        next.push_back("Next");
        EXPECT_EQ(names_on_disk(), next);
        EXPECT_EQ(names_of(window_), next);
    }
}

// The settings folder is a link that someone turns to another folder between the load and
// the save: that folder's file keeps its systems and takes the change.
TEST_F(SettingsChangeTest, FolderLinkTurnedElsewhereIsAnotherFile) {
    fs::create_directory(root_ / "one");
    fs::create_directory(root_ / "two");
    fs::remove(root_ / "settings");
    fs::create_directory_symlink("one", root_ / "settings");
    ASSERT_NO_FATAL_FAILURE(load({"A", "B", "C", "D", "E"}));
    test::write_file((root_ / "two" / "systems.cfg").string(),
                     write_settings(map_of({"X", "Y", "Z"})));
    fs::remove(root_ / "settings");
    fs::create_directory_symlink("two", root_ / "settings");

    const SavedChange saved = save(store("New"));
    ASSERT_FALSE(saved.failure) << describe(*saved.failure);
    EXPECT_TRUE(saved.taken_from_file);
    const std::vector<std::string> expected{"X", "Y", "Z", "New"};
    EXPECT_EQ(names_on_disk(), expected);
    EXPECT_EQ(names_of(window_), expected);
    EXPECT_EQ(read_settings(test::read_file((root_ / "one" / "systems.cfg").string())).value(),
              map_of({"A", "B", "C", "D", "E"}));
}

// A changed file that no longer reads as settings is left byte for byte as it is; the
// failure says why, and the window keeps its change in memory, as after any failed save.
TEST_F(SettingsChangeTest, ChangedFileThatCannotBeReadIsLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> meanwhile;
        const char* told;
    };
    const Case cases[] = {
        {"bad bytes", [](const std::string& path) { test::write_file(path, "(dp0\nZ"); },
         "no longer reads as settings: at byte 5: unknown opcode"},
        {"a folder",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         "is now no regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(load({"A", "B"}));
        c.meanwhile(path_);
        const auto before = test::names_in((root_ / "settings").string());
        const std::string bytes = fs::is_regular_file(path_) ? test::read_file(path_) : "";
        const SavedChange saved = save(store("New"));
        ASSERT_TRUE(saved.failure);
        EXPECT_EQ(saved.failure->kind, SettingsFileFailureKind::changed_unreadable);
        const std::string told = describe(*saved.failure);
        expect_one_line_naming(told, path_);
        EXPECT_NE(told.find("changed by someone else"), std::string::npos) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find("nothing was saved"), std::string::npos) << told;
        EXPECT_EQ(test::names_in((root_ / "settings").string()), before);
        if (!bytes.empty()) {
            EXPECT_EQ(test::read_file(path_), bytes);
        }
        EXPECT_EQ(names_of(window_), (std::vector<std::string>{"A", "B", "New"}));
        fs::remove_all(path_);
    }
}

// Another program that writes the file while the save flushes its new file (after the
// comparison, before the rename): the save compares again and keeps what it wrote.
std::string g_edited_path;
std::function<void(const std::string&)> g_edit;
int sync_that_lets_another_write(int fd) {
    struct stat info {};
    if (g_edit && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        g_edit(g_edited_path);
        g_edit = nullptr;
    }
    return sync_fine(fd);
}

TEST_F(SettingsChangeTest, FileWrittenWhileTheSaveFlushesIsComparedAgain) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> edit;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"saved by rename",
         [](const std::string& path) {
             test::write_file(path + ".new", write_settings(map_of({"A", "B", "Theirs"})));
             fs::rename(path + ".new", path);
         },
         {"A", "B", "Theirs", "New"}},
        {"rewritten in place",
         [](const std::string& path) {
             test::write_file(path, write_settings(map_of({"A", "Theirs"})));
         },
         {"A", "Theirs", "New"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(load({"A", "B"}));
        g_edited_path = path_;
        g_edit = c.edit;
        const SavedChange saved = save_settings_change(path_, window_, seen_, store("New"),
                                                       {write_fine, sync_that_lets_another_write});
        ASSERT_FALSE(saved.failure) << describe(*saved.failure);
        EXPECT_FALSE(g_edit);  // the other program did write
        EXPECT_TRUE(saved.taken_from_file);
        EXPECT_EQ(names_on_disk(), c.expected);
        EXPECT_EQ(names_of(window_), c.expected);
        EXPECT_EQ(test::names_in((root_ / "settings").string()),
                  std::set<std::string>{"systems.cfg"});
    }
}

// Two processes that each loaded the file save their own systems in turn, as fast as they
// can: every save of either ends up in the file.
TEST_F(SettingsChangeTest, TwoSaversAtOnceKeepEveryChange) {
    ASSERT_NO_FATAL_FAILURE(load({}));
    constexpr int kRounds = 200;
    std::vector<pid_t> savers;
    for (const char* who : {"left ", "right "}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int round = 0; round < kRounds; ++round)
                if (save(store(who + std::to_string(round))).failure) ::_exit(1);
            ::_exit(0);
        }
        savers.push_back(pid);
    }
    for (const pid_t pid : savers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const auto read = read_settings(test::read_file(path_));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().count(), 2u * kRounds);
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_TRUE(read.value().contains("left " + std::to_string(round))) << round;
        EXPECT_TRUE(read.value().contains("right " + std::to_string(round))) << round;
    }
}

// Root saving a file of another user gives it back to that user and group, with its mode.
TEST_F(SettingsChangeTest, RewriteByRootKeepsTheOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    ASSERT_NO_FATAL_FAILURE(load({"A"}));
    ASSERT_EQ(::chown(path_.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    ASSERT_FALSE(save(store("New")).failure);
    ASSERT_TRUE(rewrite_settings_file(path_, window_).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u);
    EXPECT_EQ(info.st_gid, 4343u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(names_on_disk(), (std::vector<std::string>{"A", "New"}));
}

}  // namespace
}  // namespace sysdeck
