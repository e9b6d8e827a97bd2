// The first part of the settings load (read_settings_file) on a thread of its own, started
// as early as start-up can, so that reading and parsing a large file overlaps the
// toolkit's start. That part has no effect anyone can see; the window's construction takes
// what it found and runs the rest (finish_settings_load), so a missing file is still
// created, and a failure still told, exactly where the load in one go would do it.
#pragma once

#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "core/common/processor_placement.h"
#include "core/common/result.h"
#include "core/settings/file/settings_file.h"

namespace sysdeck {

class SettingsPrefetch {
public:
    // Starts reading the settings at `path`. A relative path is taken from the working
    // folder, which must not change until the reading has ended.
    explicit SettingsPrefetch(std::string path) : path_(std::move(path)) {
        try {
            // found_ is written by the thread alone, and read only after the join. The
            // reading is kept off the processor of the thread that goes on to start the
            // toolkit, so that the two run side by side (processor_placement.h).
            const int starter = current_processor();
            thread_ = std::thread([this] { found_.emplace(read_settings_file(path_)); });
            keep_off_processor(thread_, starter);
        } catch (...) {
            // No thread to be had (std::system_error, std::bad_alloc): take() reads the file.
        }
    }
    // Waits for the thread, whether or not what it found was taken. (The thread makes it
    // one of a kind: it can be neither copied nor moved.)
    ~SettingsPrefetch() { wait(); }

    // Waits until the reading has ended; at once when it has.
    void wait() {
        if (thread_.joinable()) thread_.join();
    }
    // Waits, then gives what the reading found; called once. When the system had no
    // thread to give, the reading is done here instead, on the caller's thread.
    Result<SettingsFileRead, SettingsFileFailure> take() {
        wait();
        return found_ ? std::move(*found_) : read_settings_file(path_);
    }

private:
    std::string path_;
    std::optional<Result<SettingsFileRead, SettingsFileFailure>> found_;
    // A thread of its own (std::async's shared state would add some 40 KB to the peak
    // memory of an empty start); last, so that it starts once the members it fills are
    // made.
    std::thread thread_;
};

}  // namespace sysdeck
