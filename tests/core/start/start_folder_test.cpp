// Entering the start folder the command line chose: a named folder that cannot be entered
// and a per-user folder that cannot be made fail naming the folder, and leave the working
// folder as it was; before the toolkit starts, a per-user folder that must first be made
// is left alone.
#include "core/start/start_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME set to `value` while it lives, and put back as it was.
class DataHome {
public:
    explicit DataHome(const std::string& value) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        ::setenv("XDG_DATA_HOME", value.c_str(), 1);
    }
    ~DataHome() {
        if (old_)
            ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> old_;
};

TEST(StartFolder, EntersTheNamedOrPerUserFolder) {
    test::TempFolder temp;
    const fs::path before = fs::current_path();
    ASSERT_TRUE(enter_start_folder(StartFolder::named, temp.path()).ok());
    EXPECT_EQ(fs::current_path(), temp.path());

    DataHome data(temp / "data");
    const auto entered = enter_start_folder(StartFolder::per_user, "");
    const fs::path now = fs::current_path();
    fs::current_path(before);
    ASSERT_TRUE(entered.ok()) << describe(entered.error());
    EXPECT_EQ(now, temp / "data/sysdeck");
    EXPECT_TRUE(fs::is_directory(temp / "data/sysdeck/settings"));
}

TEST(StartFolder, FolderThatCannotBeUsedFailsNamingItAndStaysWhereItWas) {
    test::TempFolder temp;
    test::write_file(temp / "file", "");
    const fs::path before = fs::current_path();
    struct Case {
        StartFolder start;
        std::string directory;
        std::string data_home;
        StartFolderFailureKind kind;
        std::string says;
    };
    const Case cases[] = {
        {StartFolder::named, temp / "missing", temp.path(), StartFolderFailureKind::not_entered,
         "cannot work in the folder \"" + temp / "missing" +
             "\" (named on the command line): No such file or directory"},
        {StartFolder::named, temp / "file", temp.path(), StartFolderFailureKind::not_entered,
         "cannot work in the folder \"" + temp / "file" +
             "\" (named on the command line): Not a directory"},
        {StartFolder::per_user, "", temp / "file", StartFolderFailureKind::not_made,
         "cannot make the folder \"" + temp / "file" +
             "\": something that is not a folder is there for the per-user folder"},
    };
    for (const Case& c : cases) {
        DataHome data(c.data_home);
        const auto entered = enter_start_folder(c.start, c.directory);
        ASSERT_FALSE(entered.ok()) << c.says;
        EXPECT_EQ(entered.error().kind, c.kind) << c.says;
        EXPECT_EQ(describe(entered.error()), c.says);
        EXPECT_EQ(fs::current_path(), before);
    }
}

TEST(StartFolder, BeforeTheToolkitEntersOnlyWhereNothingMustBeMade) {
    test::TempFolder temp;
    fs::create_directories(temp / "ready/sysdeck/settings");
    fs::create_directories(temp / "bare/sysdeck");
    test::write_file(temp / "file", "");
    const fs::path before = fs::current_path();
    struct Case {
        StartFolder start;
        std::string directory;
        std::string data_home;
        // What follows: "entered DIR", "failed", or "left for later" (nothing done).
        std::string then;
    };
    const Case cases[] = {
        {StartFolder::working, "", temp / "none", "entered " + before.string()},
        {StartFolder::named, temp / "ready", temp / "none", "entered " + temp / "ready"},
        {StartFolder::named, temp / "missing", temp / "none", "failed"},
        {StartFolder::per_user, "", temp / "ready", "entered " + temp / "ready/sysdeck"},
        {StartFolder::per_user, "", temp / "bare", "left for later"},
        {StartFolder::per_user, "", temp / "new", "left for later"},
        {StartFolder::per_user, "", temp / "file", "left for later"},
    };
    const auto made = test::names_in(temp.path());
    for (const Case& c : cases) {
        DataHome data(c.data_home);
        const auto entered = enter_start_folder_making_nothing(c.start, c.directory);
        const fs::path now = fs::current_path();
        fs::current_path(before);
        const std::string then = !entered   ? "left for later"
                                 : *entered ? "entered " + now.string()
                                            : "failed";
        EXPECT_EQ(then, c.then) << c.data_home;
        if (entered && !*entered) {
            EXPECT_EQ(describe(entered->error()),
                      describe(enter_start_folder(c.start, c.directory).error()));
        }
        EXPECT_EQ(test::names_in(temp.path()), made);
        EXPECT_FALSE(fs::exists(temp / "bare/sysdeck/settings"));
    }
}

}  // namespace
}  // namespace sysdeck
