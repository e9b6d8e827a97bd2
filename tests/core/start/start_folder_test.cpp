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

// A start: where the command line says to work, and the XDG_DATA_HOME it runs with.
struct Start {
    StartFolder start;
    std::string directory;
    std::string data_home;
};

// A temporary folder holding a plain file "file", and the working folder the test began
// in, which every start must leave as it was.
class StartFolderTest : public testing::Test {
protected:
    StartFolderTest() { test::write_file(temp / "file", ""); }

    test::TempFolder temp;
    const fs::path before = fs::current_path();
};

TEST_F(StartFolderTest, EntersTheNamedOrPerUserFolder) {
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

TEST_F(StartFolderTest, FolderThatCannotBeUsedFailsNamingItAndStaysWhereItWas) {
    struct Case {
        Start from;
        StartFolderFailureKind kind;
        std::string says;
    };
    const Case cases[] = {
        {{StartFolder::named, temp / "missing", temp.path()},
         StartFolderFailureKind::not_entered,
         "cannot work in the folder \"" + temp / "missing" +
             "\" (named on the command line): No such file or directory"},
        {{StartFolder::named, temp / "file", temp.path()},
         StartFolderFailureKind::not_entered,
         "cannot work in the folder \"" + temp / "file" +
             "\" (named on the command line): Not a directory"},
        {{StartFolder::per_user, "", temp / "file"},
         StartFolderFailureKind::not_made,
         "cannot make the folder \"" + temp / "file" +
             "\": something that is not a folder is there for the per-user folder"},
    };
    for (const Case& c : cases) {
        DataHome data(c.from.data_home);
        const auto entered = enter_start_folder(c.from.start, c.from.directory);
        ASSERT_FALSE(entered.ok()) << c.says;
        EXPECT_EQ(entered.error().kind, c.kind) << c.says;
        EXPECT_EQ(describe(entered.error()), c.says);
        EXPECT_EQ(fs::current_path(), before);
    }
}

TEST_F(StartFolderTest, BeforeTheToolkitEntersOnlyWhereNothingMustBeMade) {
    fs::create_directories(temp / "ready/sysdeck/settings");
    fs::create_directories(temp / "bare/sysdeck");
    struct Case {
        Start from;
        // What follows: "entered DIR", "failed", or "left for later" (nothing done).
        std::string then;
    };
    const Case cases[] = {
        {{StartFolder::working, "", temp / "none"}, "entered " + before.string()},
        {{StartFolder::named, temp / "ready", temp / "none"}, "entered " + temp / "ready"},
        {{StartFolder::named, temp / "missing", temp / "none"}, "failed"},
        {{StartFolder::per_user, "", temp / "ready"}, "entered " + temp / "ready/sysdeck"},
        {{StartFolder::per_user, "", temp / "bare"}, "left for later"},
        {{StartFolder::per_user, "", temp / "new"}, "left for later"},
        {{StartFolder::per_user, "", temp / "file"}, "left for later"},
    };
    const auto made = test::names_in(temp.path());
    for (const Case& c : cases) {
        DataHome data(c.from.data_home);
        const auto entered = enter_start_folder_making_nothing(c.from.start, c.from.directory);
        const fs::path now = fs::current_path();
        fs::current_path(before);
        const std::string then = !entered   ? "left for later"
                                 : *entered ? "entered " + now.string()
                                            : "failed";
        EXPECT_EQ(then, c.then) << c.from.data_home;
        if (entered && !*entered) {
            EXPECT_EQ(describe(entered->error()),
                      describe(enter_start_folder(c.from.start, c.from.directory).error()));
        }
        EXPECT_EQ(test::names_in(temp.path()), made);
        EXPECT_FALSE(fs::exists(temp / "bare/sysdeck/settings"));
    }
}

}  // namespace
}  // namespace sysdeck
