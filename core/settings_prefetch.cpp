#include "core/settings_prefetch.h"

#include <new>
#include <system_error>
#include <utility>

namespace sysdeck {

SettingsPrefetch::SettingsPrefetch(std::string path) : path_(std::move(path)) {
    try {
        // found_ is written by the thread alone, and read only after the join.
        thread_ = std::thread([this] { found_.emplace(read_settings_file(path_)); });
    } catch (const std::system_error&) {
        // No thread to be had: take() reads the file itself.
    } catch (const std::bad_alloc&) {
        // Likewise.
    }
}

SettingsPrefetch::~SettingsPrefetch() { wait(); }

void SettingsPrefetch::wait() {
    if (thread_.joinable()) thread_.join();
}

Result<SettingsFileRead, SettingsFileFailure> SettingsPrefetch::take() {
    wait();
    if (!found_) found_.emplace(read_settings_file(path_));
    Result<SettingsFileRead, SettingsFileFailure> found = std::move(*found_);
    found_.reset();
    return found;
}

}  // namespace sysdeck
