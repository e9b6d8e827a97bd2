#include "core/settings_prefetch.h"

#include <utility>

namespace sysdeck {

SettingsPrefetch::SettingsPrefetch(std::string path) : path_(std::move(path)) {
    try {
        // found_ is written by the thread alone, and read only after the join.
        thread_ = std::thread([this] { found_.emplace(read_settings_file(path_)); });
    } catch (...) {
        // No thread to be had (std::system_error, std::bad_alloc): take() reads the file.
    }
}

SettingsPrefetch::~SettingsPrefetch() { wait(); }

void SettingsPrefetch::wait() {
    if (thread_.joinable()) thread_.join();
}

Result<SettingsFileRead, SettingsFileFailure> SettingsPrefetch::take() {
    wait();
    if (!found_) return read_settings_file(path_);
    return std::move(*found_);
}

}  // namespace sysdeck
