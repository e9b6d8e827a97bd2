#include "core/files/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/common/places.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace sysdeck {
namespace {

using test::TempFolder;
using test::write_file;

// A folder holding one entry of each kind that the filter has to tell apart.
class FileListFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.rom", "b.ROM", "c.zip", ".rom", ".hidden.rom", ".gb", "x.gb",
                                 "game.tar.gz", ".tar.gz", "plain", "ab", "a.rom ", "\xff\xfe.rom"})
            write_file(folder / name, "");
        mkdir((folder / "sub.rom").c_str(), 0755);
        mkdir((folder / "subdir").c_str(), 0755);
        symlink("nowhere", (folder / "link.rom").c_str());
        mkfifo((folder / "pipe.zip").c_str(), 0644);
    }

    // What a plain readdir of the folder gives, "." and ".." left out.
    std::vector<std::string> plain_readdir() const {
        std::vector<std::string> names;
        DIR* directory = opendir(folder.path().c_str());
        while (const dirent* entry = readdir(directory)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(directory);
        return names;
    }

    FileList list(const std::string& extensions) const {
        return list_system_files(SystemRecord{"s", "/bin/true", "", 0, folder.path(), extensions},
                                 "/unused/");
    }

    TempFolder folder;
};

TEST_F(FileListFolder, EmptyExtensionsListEveryEntryOnceInTheDirectorysOrder) {
    FileList files = list("");
    ASSERT_TRUE(files.names.ok()) << describe(files.names.error());
    EXPECT_EQ(files.names.value().strings(), plain_readdir());
    EXPECT_EQ(files.names.value().size(), 17u);
}

TEST_F(FileListFolder, KeepsNamesWhoseLastFourBytesEqualAPiece) {
    const std::set<std::string> rom_names{"a.rom",        ".rom",    ".hidden.rom",
                                          "\xff\xfe.rom", "sub.rom", "link.rom"};
    std::set<std::string> rom_and_zip = rom_names;
    rom_and_zip.insert({"c.zip", "pipe.zip"});
    struct Case {
        std::string extensions;
        std::set<std::string> expected;
    };
    const std::vector<Case> cases{
        {".rom", rom_names},
        {".rom,.zip", rom_and_zip},
        {".zip,.rom,", rom_and_zip},
        {".rom, .zip", rom_names},  // the blank belongs to the five-byte piece " .zip"
        {".ROM", {"b.ROM"}},        // case is not folded
        {".gb", {".gb"}},           // shorter piece: only the name that is exactly it
        {"ab", {"ab"}},
        {".tar.gz", {}},       // longer piece: not even the name that is exactly it
        {",,,", {}},           // empty pieces match nothing
        {".,..", {}},          // "." and ".." are never entries
        {"rom ", {"a.rom "}},  // the tail is the last four bytes, blank included
    };
    for (const Case& c : cases) {
        FileList files = list(c.extensions);
        ASSERT_TRUE(files.names.ok()) << c.extensions;
        std::vector<std::string> expected;
        for (const std::string& name : plain_readdir())
            if (c.expected.count(name) != 0) expected.push_back(name);
        EXPECT_EQ(files.names.value().strings(), expected)
            << "File Extensions \"" << c.extensions << "\"";
    }
}

TEST(FolderChoice, RecordFolderExactlyAsStoredIsGuardedAndEmptyFolderIsTheDefault) {
    EXPECT_EQ(choose_folder(" /data/roms ", "/home/u/").folder, " /data/roms ");
    EXPECT_TRUE(choose_folder(" /data/roms ", "/home/u/").guarded);
    EXPECT_EQ(choose_folder("roms", "/home/u/").folder, "roms");
    EXPECT_EQ(choose_folder("", "/home/u/").folder, "/home/u/");
    EXPECT_FALSE(choose_folder("", "/home/u/").guarded);
}

TEST(FileList, EmptyFolderListsTheDefaultFolderUnguarded) {
    TempFolder home;
    write_file(home / "a.rom", "");
    write_file(home / "b.txt", "");
    FileList files =
        list_system_files(SystemRecord{"s", "/x/e", "", 0, "", ".rom"}, home.path() + "/");
    EXPECT_FALSE(files.choice.guarded);
    EXPECT_EQ(files.choice.folder, home.path() + "/");
    ASSERT_TRUE(files.names.ok());
    EXPECT_EQ(files.names.value().strings(), std::vector<std::string>{"a.rom"});
}

TEST(FileList, FailureSaysWhichKindOnWhichFolderWithTheSystemsReason) {
    TempFolder root;
    write_file(root / "file", "");
    struct Case {
        std::string folder;
        ListingFailureKind kind;
        std::string reason;
    };
    // The bytes before the NUL name a folder that can be listed; the Folder is another.
    const std::string with_nul = root.path() + std::string("\0/elsewhere", 11);
    const std::vector<Case> cases{
        {root / "missing", ListingFailureKind::missing, "No such file or directory"},
        {root / "file", ListingFailureKind::not_a_folder, "Not a directory"},
        {root / "file/below", ListingFailureKind::not_a_folder, "Not a directory"},
        {with_nul, ListingFailureKind::invalid_path, "it holds a NUL byte"},
    };
    for (const Case& c : cases) {
        FileList files = list_system_files(SystemRecord{"s", "/x/e", "", 0, c.folder, ""}, "/");
        EXPECT_TRUE(files.choice.guarded);
        ASSERT_FALSE(files.names.ok()) << c.folder;
        EXPECT_EQ(files.names.error().kind, c.kind) << c.folder;
        EXPECT_EQ(files.names.error().folder, c.folder);
        EXPECT_EQ(files.names.error().reason, c.reason);
    }
    EXPECT_EQ(
        describe(list_folder(root / "missing").error()),
        "cannot list folder \"" + (root / "missing") + "\": missing (No such file or directory)");
    EXPECT_EQ(describe(list_folder(root / "file").error()),
              "cannot list folder \"" + (root / "file") + "\": not a folder (Not a directory)");
    EXPECT_EQ(describe(list_folder(with_nul).error()),
              "cannot list folder \"" + root.path() +
                  "\\x00/elsewhere\": not a valid path (it holds a NUL byte)");
}

// Lists `folder` as an unprivileged user (the superuser passes every permission check),
// and gives back describe()'s text of the failure, or "listed" when the listing worked.
std::string listing_as_unprivileged_user(const std::string& folder) {
    return test::run_as_unprivileged_user([&folder]() -> std::string {
        auto names = list_folder(folder);
        if (names.ok()) return "listed";
        if (names.error().kind != ListingFailureKind::not_readable)
            return "wrong kind: " + describe(names.error());
        return describe(names.error());
    });
}

TEST(FileList, FolderThatMayNotBeReadIsNotReadable) {
    TempFolder root;
    chmod(root.path().c_str(), 0755);
    const std::string locked = root / "locked";
    mkdir(locked.c_str(), 0000);
    EXPECT_EQ(listing_as_unprivileged_user(locked),
              "cannot list folder \"" + locked + "\": not readable (Permission denied)");
    chmod(locked.c_str(), 0755);
}

TEST(DefaultFolder, IsTheUsersHomeFolderWithATrailingSlash) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    std::string home = user->pw_dir;
    if (home.back() != '/') home += '/';
    EXPECT_EQ(default_folder(), home);
}

}  // namespace
}  // namespace sysdeck

namespace sysdeck {
namespace {

// A listing made in a child process gives what the listing here gives: the same names in
// the same order for every filter, across the pipe's buffers, and the same failures.
TEST_F(FileListFolder, ListedApartTheNamesAreTheSame) {
    for (const char* extensions : {"", ".rom", ".rom,.zip", ".gb", ",", "rom "}) {
        auto here = list_matching_entries(folder.path(), extensions);
        auto apart = list_matching_entries_apart(folder.path(), extensions);
        ASSERT_TRUE(here.ok() && apart.ok()) << extensions;
        EXPECT_EQ(apart.value().strings(), here.value().strings()) << extensions;
    }
}

TEST(FileList, ListedApartAFolderOfManyNamesComesWhole) {
    TempFolder many;
    // Some 480 KB of names: more than one buffer of the child's and of the pipe's.
    for (int i = 0; i < 12000; ++i)
        write_file(many / ("entry-with-a-name-of-forty-bytes-" + std::to_string(100000 + i)), "");
    auto here = list_matching_entries(many.path(), "");
    auto apart = list_matching_entries_apart(many.path(), "");
    ASSERT_TRUE(here.ok() && apart.ok());
    EXPECT_EQ(apart.value().size(), 12000u);
    EXPECT_EQ(apart.value().strings(), here.value().strings());
}

TEST(FileList, ListedApartFailuresAreTheSame) {
    TempFolder root;
    write_file(root / "file", "");
    const std::string with_nul = root.path() + std::string("\0/elsewhere", 11);
    for (const std::string& folder :
         {root / "missing", root / "file", root / "file/below", with_nul}) {
        auto here = list_matching_entries(folder, "");
        auto apart = list_matching_entries_apart(folder, "");
        ASSERT_FALSE(here.ok() || apart.ok()) << folder;
        EXPECT_EQ(describe(apart.error()), describe(here.error()));
    }
}

// The child keeps none of the caller's descriptors: its own, listed by itself, are the
// standard streams, the pipe and the folder it reads.
TEST(FileList, ListedApartTheChildHoldsOnlyThePipeAndTheFolder) {
    TempFolder root;
    write_file(root / "held", "");
    const int held = open((root / "held").c_str(), O_RDONLY);  // not close-on-exec
    ASSERT_GE(held, 0);
    auto apart = list_matching_entries_apart("/proc/self/fd", "");
    close(held);
    ASSERT_TRUE(apart.ok()) << describe(apart.error());
    std::vector<std::string> descriptors = apart.value().strings();
    std::sort(descriptors.begin(), descriptors.end());
    EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

}  // namespace
}  // namespace sysdeck
