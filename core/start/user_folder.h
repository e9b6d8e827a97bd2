// The per-user folder that the desktop menu starts Sysdeck in: "sysdeck" in the user's XDG
// data folder, $XDG_DATA_HOME/sysdeck or ~/.local/share/sysdeck. It is the program's
// working folder, holding settings/systems.cfg and whatever relative Commands and Folders
// the user keeps beside it, so it lives with the user's data rather than with
// configuration or caches. It is made on first use, with its "settings" folder.
#pragma once

#include <optional>
#include <string>

#include "core/common/private_folders.h"
#include "core/common/result.h"

namespace sysdeck {

// The per-user folder for the given values of XDG_DATA_HOME and HOME (null when unset):
// XDG_DATA_HOME + "/sysdeck" when it is an absolute path, else HOME +
// "/.local/share/sysdeck"; a relative XDG_DATA_HOME is ignored, as the XDG rules say. An
// unset, empty or relative HOME is replaced by `account_home`, the home folder in the
// password database. Nothing when no absolute home folder is known at all.
std::optional<std::string> user_folder_path(const char* xdg_data_home, const char* home,
                                            const std::string& account_home);

// Makes `folder` with every missing parent, then `folder`/settings. Folders it makes are
// the user's alone (mode 0700), as the XDG rules ask; folders already there are left as
// they are. Fails naming the path that could not be made and why.
Result<Done, MakeFolderFailure> make_user_folder(const std::string& folder);

}  // namespace sysdeck
