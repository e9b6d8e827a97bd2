// The first part of the settings load (read_settings_file) on a thread of its own, started
// as early as start-up can, so that reading and parsing a large file overlaps the
// toolkit's start. That part has no effect anyone can see; the window's construction takes
// what it found and runs the rest (finish_settings_load), so a missing file is still
// created, and a failure still told, exactly where the load in one go would do it.
#pragma once

#include <future>
#include <string>
#include <utility>

#include "core/result.h"
#include "core/settings_file.h"

namespace sysdeck {

class SettingsPrefetch {
public:
    // Starts reading the settings at `path`. A relative path is taken from the working
    // folder, which must not change until the reading has ended. Destruction waits for the
    // reading, whether or not what it found was taken.
    explicit SettingsPrefetch(std::string path) : path_(std::move(path)) {
        try {
            // The thread reads its own copy of the path.
            found_ = std::async(std::launch::async, read_settings_file, path_);
        } catch (...) {
            // No thread to be had (std::system_error, std::bad_alloc): take() reads the file.
        }
    }

    // Waits until the reading has ended; at once when it has.
    void wait() const {
        if (found_.valid()) found_.wait();
    }
    // Waits, then gives what the reading found; called once. When the system had no
    // thread to give, the reading is done here instead, on the caller's thread.
    Result<SettingsFileRead, SettingsFileFailure> take() {
        return found_.valid() ? found_.get() : read_settings_file(path_);
    }

private:
    std::string path_;
    // Made by std::async on a thread of its own, so that its end waits for the thread.
    std::future<Result<SettingsFileRead, SettingsFileFailure>> found_;
};

}  // namespace sysdeck
