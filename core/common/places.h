// The places every area starts from: the user's home folder (the default folder of a file
// list and the base of the per-user folders), the launcher's working directory (the base
// of relative Folders and the settings path), and Sysdeck's folder under an XDG base.
#pragma once

#include <optional>
#include <string>

namespace sysdeck {

// The user's home folder from the password database, with a trailing "/"; the empty
// text when the database has no home folder for the user (listing it then fails as
// missing).
std::string default_folder();

// The launcher's working directory as an absolute path (for relative Folders); the
// empty text when it cannot be read.
std::string current_working_directory();

// Sysdeck's folder under an XDG base folder: `xdg_base` + "/sysdeck" when it is an
// absolute path, else HOME + "/" + `home_default` + "/sysdeck" (`home_default` such as
// ".local/state"). An unset, empty or relative HOME is replaced by `account_home`, the
// home folder in the password database. Nothing when no absolute home folder is known.
std::optional<std::string> xdg_sysdeck_folder(const char* xdg_base, const char* home,
                                              const std::string& account_home,
                                              const std::string& home_default);

}  // namespace sysdeck
