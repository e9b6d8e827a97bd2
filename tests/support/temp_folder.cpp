#include "temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace sysdeck::test {

namespace {

// Whether a user who is neither the owner nor in the group may walk through every folder
// on the way to `folder` and into it.
bool searchable_by_others(const std::filesystem::path& folder) {
    for (std::filesystem::path at = folder;; at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
        if (at == at.parent_path()) return true;
    }
}

std::filesystem::path base_folder(TempFolder::Reach reach) {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    if (reach == TempFolder::Reach::own_user || ::geteuid() != 0 ||
        searchable_by_others(temporary))
        return temporary;
    return "/tmp";
}

}  // namespace

TempFolder::TempFolder(Reach reach) {
    std::string pattern = (base_folder(reach) / "sysdeck-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern).string();
}

TempFolder::~TempFolder() {
    // A test may have taken the folder's own rights away; what it holds goes all the same.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sysdeck::test
