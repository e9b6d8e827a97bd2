// The folder that holds the settings file must exist, be a folder and take new files: the
// load creates no folder, and every change is written back at once as a new file renamed
// into place there. This is the one check of it; the load makes it before anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sysdeck {

// Why `folder` cannot hold the settings file, or nothing when it can. One phrase naming
// the folder (and the working folder when `folder` is relative) and what the user can do,
// `retry` being the last step, e.g.
//   the folder "settings" in "/home/u/games" does not exist; create it and start Sysdeck again
std::optional<std::string> settings_folder_problem(const std::string& folder,
                                                   std::string_view retry);

}  // namespace sysdeck
