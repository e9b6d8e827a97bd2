/*
 * Works out the path of the per-user folder and makes it, leaving both the path rules and the
 * making to shared helpers.
 */
#include "core/start/user_folder.h"

#include "core/common/places.h"

namespace sysdeck {

std::optional<std::string> user_folder_path(const char* xdg_data_home, const char* home,
                                            const std::string& account_home) {
    return xdg_sysdeck_folder(xdg_data_home, home, account_home, ".local/share");
}

Result<Done, MakeFolderFailure> make_user_folder(const std::string& folder) {
    auto made = make_private_folders(folder);
    if (!made) return made;
    // Comes second because its parent must exist.
    return make_one_folder(folder + "/settings");
}

}  // namespace sysdeck
