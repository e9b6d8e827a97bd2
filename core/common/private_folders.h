// Making folders that are the user's alone (mode 0700), as the XDG rules ask for the
// per-user folders: the working folder under XDG_DATA_HOME and the log's folder.
#pragma once

#include <string>

#include "core/common/result.h"
#include "core/common/wording.h"

namespace sysdeck {

// A folder that could not be made: `error` is mkdir's errno, EEXIST when something that
// is not a folder stands in its place.
struct MakeFolderFailure {
    std::string path;
    int error;
};

// One line such as `cannot make the folder "/home/u/.local": Permission denied`.
std::string describe(const MakeFolderFailure& failure);
// The same in words that the window tells in the user's language.
Sentence sentence_for(const MakeFolderFailure& failure);
// The part of that line after the path: why mkdir's `error` made no folder.
std::string why_not_made(int error);

// Makes `folder` with every missing parent, each with mode 0700; folders already there are
// left as they are.
Result<Done, MakeFolderFailure> make_private_folders(const std::string& folder);

// Makes `path` unless a folder is there already; its parent must exist.
Result<Done, MakeFolderFailure> make_one_folder(const std::string& path);

}  // namespace sysdeck
