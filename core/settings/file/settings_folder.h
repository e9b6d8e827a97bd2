// The folder that holds the settings file must exist, be a folder and take new files: the
// load creates no folder, and every change is written back at once as a new file renamed
// into place there. This is the one check of it; the load makes it before anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/wording.h"

namespace sysdeck {

enum class FolderProblemKind {
    missing,       // nothing is there
    unreachable,   // it cannot be looked at (the errno says why)
    not_writable,  // a folder that may not be written (the errno says why)
    not_a_folder,  // something else is there, or a part of the path is no folder
};

struct FolderProblem {
    FolderProblemKind kind;
    std::string folder;          // as the path names it
    std::string working_folder;  // the working folder, when `folder` is relative; else empty
    int error = 0;               // for unreachable and not_writable
};

// Why `folder` cannot hold the settings file, or nothing when it can.
[[nodiscard]] std::optional<FolderProblem> settings_folder_problem(const std::string& folder);

// One phrase naming the folder by its full path, what is wrong with it, `state` (what
// this left of the settings file), and what the user can do, `retry` being the last
// step, or the system's text for why at the end, e.g.
//   the folder "/home/u/games/settings" does not exist; nothing was created; create it
//   and start Sysdeck again
Sentence describe_folder(const FolderProblem& problem, Words state, Words retry);

}  // namespace sysdeck
