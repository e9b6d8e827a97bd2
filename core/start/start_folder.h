// Moving the program into the folder its command line chose, before the toolkit starts
// where it can: from then on the settings path, relative Commands and Folders, and
// relative paths among the toolkit's options are taken from there, exactly as when
// Sysdeck is started from a terminal in that folder.
#pragma once

#include <optional>
#include <string>

#include "core/common/result.h"
#include "core/common/wording.h"
#include "core/start/program_options.h"
#include "core/start/user_folder.h"

namespace sysdeck {

enum class StartFolderFailureKind {
    not_entered,  // the folder could not be entered (error)
    no_home,      // the per-user folder has no home folder to be in
    not_made,     // the per-user folder, or a folder on its way, could not be made (made)
};

struct StartFolderFailure {
    StartFolderFailureKind kind;
    StartFolder start;
    std::string folder;           // not_entered: the folder
    int error = 0;                // not_entered: chdir's errno
    MakeFolderFailure made = {};  // not_made
};

// One line naming the folder and the reason, e.g.
//   cannot work in the folder "/x" (named on the command line): No such file or directory
std::string describe(const StartFolderFailure& failure);
// The same in words that the window tells in the user's language.
Sentence sentence_for(const StartFolderFailure& failure);

// Working folder: nothing to do. Named: enters `directory`, which must exist, as `cd`
// would; nothing is made. Per user: finds the per-user folder from XDG_DATA_HOME, HOME and
// the password database, makes it and its "settings" folder when missing, and enters it.
Result<Done, StartFolderFailure> enter_start_folder(StartFolder start,
                                                    const std::string& directory);

// The same for start-up before the toolkit has started, when nothing may be made yet
// (the toolkit may still find no display): gives nothing, and does nothing, when the
// per-user folder or its "settings" folder is not there yet or no home folder is known,
// which is then left to enter_start_folder. Otherwise it enters as that does.
std::optional<Result<Done, StartFolderFailure>> enter_start_folder_making_nothing(
    StartFolder start, const std::string& directory);

}  // namespace sysdeck
