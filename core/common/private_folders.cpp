/*
 * Makes a folder and its missing parents, open to their owner alone, and words a failure for the
 * user. Each prefix of the path goes through one mkdir; the first that fails ends the walk, and
 * its path and errno become the sentence.
 */
#include "core/common/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/common/message_quoting.h"
#include "core/common/wording.h"

namespace sysdeck {

namespace {

Sentence reason_not_made(int error) {
    if (error == EEXIST)
        return SYSDECK_WORDS("Failures", "something that is not a folder is there");
    return Sentence(Words{"", "%1"}).with(SystemReason{error});
}

}  // namespace

std::string why_not_made(int error) { return reason_not_made(error).english(); }

Sentence sentence_for(const MakeFolderFailure& failure) {
    return Sentence(SYSDECK_WORDS("Failures", "cannot make the folder %1: %2"))
        .with(quoted_for_message(failure.path))
        .with(reason_not_made(failure.error));
}

std::string describe(const MakeFolderFailure& failure) { return sentence_for(failure).english(); }

Result<Done, MakeFolderFailure> make_one_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return Done{};
    // Saved before stat, which may overwrite errno.
    const int error = errno;
    struct stat status {};
    // stat follows symbolic links, so a link to a folder counts as the folder.
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return Done{};
    return MakeFolderFailure{path, error};
}

Result<Done, MakeFolderFailure> make_private_folders(const std::string& folder) {
    // Each parent in turn, from the root down, so that only missing ones are made.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        // In "/a//b" the second slash would give "/a/" again, just after "/a" was made.
        if (folder[slash - 1] == '/') continue;
        auto made = make_one_folder(folder.substr(0, slash));
        if (!made) return made;
    }
    return make_one_folder(folder);
}

}  // namespace sysdeck
