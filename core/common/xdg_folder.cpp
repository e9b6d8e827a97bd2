// Sysdeck's folder under one XDG base folder: the per-user working folder under
// XDG_DATA_HOME and the log's folder under XDG_STATE_HOME follow the same rule.
#include <optional>
#include <string>

#include "core/common/places.h"

namespace sysdeck {

namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<std::string> xdg_sysdeck_folder(const char* xdg_base, const char* home,
                                              const std::string& account_home,
                                              const std::string& home_default) {
    if (is_absolute(xdg_base)) return without_trailing_slashes(xdg_base) + "/sysdeck";
    std::string base;
    if (is_absolute(home)) {
        base = home;
    } else if (is_absolute(account_home.c_str())) {
        base = account_home;
    } else {
        return std::nullopt;
    }
    base = without_trailing_slashes(base);
    if (base == "/") base.clear();
    return base + "/" + home_default + "/sysdeck";
}

}  // namespace sysdeck
