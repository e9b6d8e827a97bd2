// The directory a system's command runs in: the Command text up to its last "/", with
// the trailing "/" bytes removed unless nothing else is left. The text is not split into
// words, so a "/" in a later word of the Command counts like any other.
#include <string>
#include <string_view>

#include "core/launch/launching.h"

namespace sysdeck {

std::string command_directory(std::string_view command_path) {
    std::size_t last_slash = command_path.rfind('/');
    if (last_slash == std::string_view::npos) return {};
    std::string_view prefix = command_path.substr(0, last_slash + 1);
    std::size_t last_other = prefix.find_last_not_of('/');
    if (last_other == std::string_view::npos) return std::string(prefix);
    return std::string(prefix.substr(0, last_other + 1));
}

}  // namespace sysdeck
