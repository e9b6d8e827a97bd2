// The default folder: the home folder of the user running the launcher, as the password
// database records it, ending in "/" so that it reads like a Folder the user typed.
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/common/places.h"

namespace sysdeck {

std::string default_folder() {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // No entry for the user: the empty text, which the listing then reports as missing.
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return {};
    std::string home = found->pw_dir;
    if (home.empty()) return {};
    if (home.back() != '/') home += '/';
    return home;
}

}  // namespace sysdeck
