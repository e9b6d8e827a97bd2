/*
 * Checks which path the per-user folder gets and how that folder is made on disk. The lookup takes
 * the two environment values and the account's home as arguments, so a table of cases covers it
 * without changing the environment. The making runs in temporary folders, where modes and file
 * contents are read back after the call. Failures are compared by their full described text, so a
 * change of wording breaks these tests too.
 */
#include "core/start/user_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::mode_of;
using test::read_file;
using test::TempFolder;
using test::write_file;

struct PathCase {
    std::string name;
    const char* xdg_data_home;  // null: unset
    const char* home;           // null: unset
    std::string account_home;
    std::string expected;  // empty: the lookup fails
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of
// dumping the bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class UserFolderPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(UserFolderPath, FollowsTheXdgDataFolder) {
    const PathCase& c = GetParam();
    const auto path = user_folder_path(c.xdg_data_home, c.home, c.account_home);
    if (c.expected.empty()) {
        // The streamed value is evaluated only when the expectation fails, that is when there is a
        // path, so an empty optional is never dereferenced.
        EXPECT_FALSE(path.has_value()) << *path;
    } else {
        EXPECT_EQ(path.value_or("(nothing)"), c.expected);
    }
}

// A relative value counts as unset: "data" gives way to HOME, and a HOME of "me" to the account's
// home. Trailing slashes are dropped before joining, so "/data/me//" gives "/data/me/sysdeck" and
// "/" gives "/.local/share/sysdeck".
INSTANTIATE_TEST_SUITE_P(
    Table, UserFolderPath,
    ::testing::Values(
        PathCase{"XdgDataHomeSet", "/data/me", "/home/me", "/home/pw", "/data/me/sysdeck"},
        PathCase{"XdgDataHomeTrailingSlash", "/data/me//", "/home/me", "", "/data/me/sysdeck"},
        PathCase{"XdgDataHomeUnset", nullptr, "/home/me", "/home/pw",
                 "/home/me/.local/share/sysdeck"},
        PathCase{"XdgDataHomeEmpty", "", "/home/me/", "", "/home/me/.local/share/sysdeck"},
        PathCase{"XdgDataHomeRelativeIsIgnored", "data", "/home/me", "",
                 "/home/me/.local/share/sysdeck"},
        PathCase{"HomeUnsetTakesTheAccount", nullptr, nullptr, "/home/pw",
                 "/home/pw/.local/share/sysdeck"},
        PathCase{"HomeRelativeTakesTheAccount", nullptr, "me", "/home/pw/",
                 "/home/pw/.local/share/sysdeck"},
        PathCase{"HomeIsRoot", nullptr, "/", "", "/.local/share/sysdeck"},
        PathCase{"NoHomeAtAll", nullptr, nullptr, "", ""},
        PathCase{"NoAbsoluteHomeAtAll", "rel", "", "relative", ""}),
    [](const auto& info) { return info.param.name; });

TEST(MakeUserFolder, MakesTheMissingFoldersPrivateAndLeavesTheOthers) {
    TempFolder temp;
    // Differs from the 0700 of new folders, so a changed mode on the existing parent would show.
    ASSERT_EQ(::chmod(temp.path().c_str(), 0751), 0);
    const std::string folder = temp / "home/.local/share/sysdeck";

    const auto made = make_user_folder(folder);

    ASSERT_TRUE(made.ok()) << describe(made.error());
    for (const std::string& path : {temp / "home", temp / "home/.local", temp / "home/.local/share",
                                    folder, folder + "/settings"}) {
        EXPECT_TRUE(S_ISDIR(mode_of(path))) << path;
        EXPECT_EQ(mode_of(path) & 07777, 0700u) << path;
    }
    EXPECT_EQ(mode_of(temp.path()) & 07777, 0751u);

    // A second start finds everything there, the user's own settings file included.
    write_file(folder + "/settings/systems.cfg", "(dp0\n.");
    // Loosened from 0700, so a second call that set the mode again would be noticed.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_TRUE(make_user_folder(folder).ok());
    EXPECT_EQ(mode_of(folder) & 07777, 0755u);
    EXPECT_EQ(read_file(folder + "/settings/systems.cfg"), "(dp0\n.");
}

TEST(MakeUserFolder, NamesThePathThatCannotBeMade) {
    TempFolder temp;
    write_file(temp / "share", "a file where a folder should be");
    write_file(temp / "other", "");
    ASSERT_EQ(::mkdir((temp / "other-sysdeck").c_str(), 0700), 0);
    write_file(temp / "other-sysdeck/settings", "");
    // Without the write bit, mkdir inside this folder fails with EACCES.
    ASSERT_EQ(::mkdir((temp / "locked").c_str(), 0500), 0);

    struct Case {
        std::string folder;
        std::string reason;
    };
    // The obstacle stands above the folder, at the folder itself, then at its settings. The
    // message names the obstacle, not the folder asked for: "share/sysdeck" reports "share".
    std::vector<Case> cases = {
        {temp / "share/sysdeck", "cannot make the folder \"" + temp / "share" +
                                     "\": something that is not a folder is there"},
        {temp / "other", "cannot make the folder \"" + temp / "other" +
                             "\": something that is not a folder is there"},
        {temp / "other-sysdeck", "cannot make the folder \"" + temp / "other-sysdeck/settings" +
                                     "\": something that is not a folder is there"},
    };
    // Root may write into a read-only folder, so that case only holds for other users.
    if (::geteuid() != 0)
        cases.push_back(
            {temp / "locked/sysdeck",
             "cannot make the folder \"" + temp / "locked/sysdeck" + "\": Permission denied"});
    for (const Case& c : cases) {
        const auto made = make_user_folder(c.folder);
        ASSERT_FALSE(made.ok()) << c.folder;
        EXPECT_EQ(describe(made.error()), c.reason);
    }
}

}  // namespace
}  // namespace sysdeck
