/*
 * Moves the process into the chosen start folder and reports failure as one finished English line.
 * For a per-user start the steps depend on each other: the path is found, then the folder is made,
 * then entered, and the first step that fails ends the work with its own message.
 */
#include "core/start_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/file_list.h"
#include "core/user_folder.h"

namespace sysdeck {

namespace {

Result<Done, std::string> enter(const std::string& folder, const char* why) {
    if (::chdir(folder.c_str()) == 0) return Done{};
    return std::string("cannot work in the folder \"") + folder + "\" (" + why +
           "): " + std::strerror(errno);
}

}  // namespace

Result<Done, std::string> enter_start_folder(StartFolder start, const std::string& directory) {
    switch (start) {
        case StartFolder::working:
            return Done{};
        case StartFolder::named:
            return enter(directory, "named on the command line");
        case StartFolder::per_user: {
            auto folder = user_folder_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                           default_folder());
            if (!folder) {
                return std::string(
                    "found no home folder for the per-user folder: HOME is not an absolute "
                    "path and the password database names none");
            }
            auto made = make_user_folder(*folder);
            // The text from make_user_folder comes first and this only adds which folder it was
            // for.
            if (!made) return made.error() + " for the per-user folder";
            return enter(*folder, "the per-user folder");
        }
    }
    return Done{};
}

}  // namespace sysdeck
