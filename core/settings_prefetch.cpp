#include "core/settings_prefetch.h"

#include <utility>

namespace sysdeck {

SettingsPrefetch::SettingsPrefetch(std::string path) : path_(std::move(path)) {
    try {
        // The thread reads its own copy of the path.
        found_ = std::async(std::launch::async, read_settings_file, path_);
    } catch (...) {
        // No thread to be had (std::system_error, std::bad_alloc): take() reads the file.
    }
}

}  // namespace sysdeck
