// The launcher's working directory as an absolute path. The launcher never changes it,
// so a relative Folder means the same folder for the whole run.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/common/places.h"

namespace sysdeck {

std::string current_working_directory() {
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // The directory was removed or may not be read: the empty text, so that a
        // relative Folder stays relative rather than being joined to a wrong place.
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

}  // namespace sysdeck
