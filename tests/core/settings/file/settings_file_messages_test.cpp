// The settings file's failure lines, whole, for every kind of failure: each names the file
// by its full path (a relative settings path is taken from the working folder), says what
// went wrong and what state the file is in, and ends with the system's text for why when
// a call failed. The start in a folder without "settings" also tells of the per-user folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings/file/settings_file.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

// Runs in a temporary working folder, as the program runs in its start folder.
class SettingsFileMessages : public ::testing::Test {
protected:
    // getcwd with a null buffer and size 0 is the glibc form that allocates a buffer of the right
    // length, so the result must go back through free. The old folder is stored before the chdir,
    // because TearDown needs it to return.
    void SetUp() override {
        char* here = ::getcwd(nullptr, 0);
        ASSERT_NE(here, nullptr);
        before_ = here;
        std::free(here);
        ASSERT_EQ(::chdir(work_.path().c_str()), 0);
    }
    // The working folder belongs to the whole process, so it is put back after each test. TearDown
    // runs before the members are destroyed, which means the process has left the temporary folder
    // by the time work_ goes.
    void TearDown() override { ASSERT_EQ(::chdir(before_.c_str()), 0); }

    // Members are initialised in the order they are declared, so work_ has to stay above root_,
    // which takes its path.
    test::TempFolder work_;
    const std::string root_ = work_.path();
    std::string before_;
};

// Builds a failure at the relative path "settings/systems.cfg", which is also its target, so no
// link is involved. A case changes only the fields its kind needs. The two cases whose line says
// "it links to" swap in a FinalTarget with the last flag true. With error 0 the expected line ends
// without a system text.
SettingsFileFailure failure(SettingsAction action, SettingsFileFailureKind kind, int error = 0) {
    return SettingsFileFailure{action, kind, "settings/systems.cfg",
                               FinalTarget{"settings/systems.cfg", true, false}, error};
}
// The folder's name stays relative and the working folder is handed over beside it; the expected
// lines show the two joined, as root_ + "/settings".
FolderProblem folder(FolderProblemKind kind, const std::string& working, int error = 0) {
    return FolderProblem{kind, "settings", working, error};
}

TEST_F(SettingsFileMessages, EachFailureNamesTheFullPathWhatWentWrongAndTheFileState) {
    using Kind = SettingsFileFailureKind;
    const auto load = SettingsAction::load;
    const auto save = SettingsAction::save;
    // The failures carry relative paths, yet each line must start with this full one, which holds
    // because SetUp made root_ the working folder.
    const std::string file = root_ + "/settings/systems.cfg";
    const std::string folder_named = "\"" + root_ + "/settings\"";

    SettingsFileFailure missing_folder = failure(load, Kind::folder_unusable);
    missing_folder.folder = folder(FolderProblemKind::missing, root_);
    // The same problem with only the action changed must give other advice: a load says "nothing
    // was created" and offers --user-folder, while a save says "nothing was saved; create it and
    // save again".
    SettingsFileFailure missing_folder_at_save = missing_folder;
    missing_folder_at_save.action = save;
    SettingsFileFailure read_only_folder = failure(load, Kind::folder_unusable);
    read_only_folder.folder = folder(FolderProblemKind::not_writable, root_, EACCES);
    SettingsFileFailure folder_is_a_file = failure(save, Kind::folder_unusable);
    folder_is_a_file.folder = folder(FolderProblemKind::not_a_folder, root_);
    // The missing folder here is the one the link leads into, given as an absolute path with an
    // empty working folder. The expected line therefore names the link's target and, unlike a
    // plain missing folder at load, does not offer --user-folder.
    SettingsFileFailure linked_into_missing = failure(load, Kind::folder_unusable);
    linked_into_missing.target = FinalTarget{"/elsewhere/settings/systems.cfg", false, true};
    linked_into_missing.folder =
        FolderProblem{FolderProblemKind::missing, "/elsewhere/settings", {}};
    SettingsFileFailure pipe = failure(load, Kind::not_a_regular_file);
    pipe.entry = "a named pipe (FIFO)";
    // Copies the pipe's failure and changes only target and entry, so the two lines differ just in
    // "it is a ..." against "it links to ..., which is a ...".
    SettingsFileFailure linked_device = pipe;
    linked_device.target = FinalTarget{"/dev/null", true, true};
    linked_device.entry = "a character device";
    SettingsFileFailure bad_bytes = failure(load, Kind::bad_bytes);
    // The position and the quoted token both reach the line, as "at byte 13: unknown opcode 'Z'".
    bad_bytes.read = ReadError{ReadErrorKind::unknown_opcode, 13, "'Z'"};
    SettingsFileFailure disk_full = failure(save, Kind::rewrite_step_failed, ENOSPC);
    // The step chooses the wording within one kind: write gives "writing the new list failed", and
    // replace gives "the new file could not take the old one's place".
    disk_full.step = RewriteStep::write;
    SettingsFileFailure not_replaced = failure(save, Kind::rewrite_step_failed, EISDIR);
    not_replaced.step = RewriteStep::replace;

    // The name only labels a mismatch in the test output; line is the complete text expected from
    // describe.
    struct Case {
        const char* name;
        SettingsFileFailure failure;
        std::string line;
    };
    const std::vector<Case> cases{
        {"start in a folder without settings", missing_folder,
         file + ": cannot load the settings: the folder " + folder_named +
             " does not exist; nothing was created; create it and start Sysdeck again, or start "
             "\"sysdeck --user-folder\", which keeps the list in a folder of your own, as the "
             "menu does"},
        {"save into a folder gone", missing_folder_at_save,
         file + ": cannot save the settings: the folder " + folder_named +
             " does not exist; nothing was saved; create it and save again"},
        {"read-only folder", read_only_folder,
         file + ": cannot load the settings: the folder " + folder_named +
             " may not be written, so Sysdeck could not keep your changes; the settings file is "
             "unchanged: Permission denied"},
        {"folder is a file", folder_is_a_file,
         file + ": cannot save the settings: " + folder_named +
             " is not a folder; nothing was saved; make it a folder and save again"},
        {"link into a missing folder", linked_into_missing,
         file + ": cannot load the settings: it links to \"/elsewhere/settings/systems.cfg\", "
                "and the folder \"/elsewhere/settings\" does not exist; nothing was created; "
                "create it and start Sysdeck again"},
        {"named pipe", pipe,
         file + ": cannot load the settings: it is a named pipe (FIFO), not a regular file; it is "
                "left as it is"},
        {"link to a device", linked_device,
         file + ": cannot load the settings: it links to \"/dev/null\", which is a character "
                "device, not a regular file; it is left as it is"},
        {"links in a circle", failure(load, Kind::links_not_followed, ELOOP),
         file + ": cannot load the settings: the links that lead to the file cannot be followed; "
                "the settings file is unchanged: Too many levels of symbolic links"},
        {"unreadable", failure(load, Kind::not_readable, EACCES),
         file + ": cannot load the settings: the file cannot be read; the settings file is "
                "unchanged: Permission denied"},
        {"not created", failure(load, Kind::not_created, EROFS),
         file + ": cannot load the settings: the file is missing and cannot be created; nothing "
                "was created: Read-only file system"},
        {"bad bytes", bad_bytes,
         file + ": cannot load the settings: at byte 13: unknown opcode 'Z'; the settings file is "
                "unchanged"},
        {"no temporary file", failure(save, Kind::no_temporary_file, EPERM),
         file + ": cannot save the settings: no new file can be made in the folder " +
             folder_named +
             " to write the list to first; the settings file is unchanged: Operation not "
             "permitted"},
        {"disk full", disk_full,
         file + ": cannot save the settings: writing the new list failed; the settings file is "
                "unchanged: No space left on device"},
        {"not replaced", not_replaced,
         file + ": cannot save the settings: the new file could not take the old one's place; "
                "the settings file is unchanged: Is a directory"},
        {"folder not flushed", failure(save, Kind::folder_not_flushed, EIO),
         file + ": the settings are saved, but the folder " + folder_named +
             " could not be written to the disk, so after a power cut the old settings may come "
             "back: Input/output error"},
    };
    // Whole lines are compared, so any change of wording in describe has to be made in the table
    // too. The endings such as "Permission denied" are the C library's English texts for the errno
    // values, and another library or locale could word them differently.
    for (const Case& c : cases) EXPECT_EQ(describe(c.failure), c.line) << c.name;
}

TEST_F(SettingsFileMessages, AnAbsolutePathIsNamedAsItIs) {
    SettingsFileFailure unreadable =
        failure(SettingsAction::load, SettingsFileFailureKind::not_readable, EACCES);
    // Both paths are set to the same value so that the target still matches the settings path, as
    // in failure(). The expected line has no root_ in front, although the test also runs in the
    // temporary folder.
    unreadable.path = unreadable.target.path = "/srv/games/settings/systems.cfg";
    EXPECT_EQ(describe(unreadable),
              "/srv/games/settings/systems.cfg: cannot load the settings: the file cannot be "
              "read; the settings file is unchanged: Permission denied");
}

}  // namespace
}  // namespace sysdeck
