// Starting a launch thread. It is detached at once and gets its two strings by value,
// so it outlives nothing it refers to and the window never waits for it.
#include <cerrno>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "core/launch/launching.h"

namespace sysdeck {

Result<Done, LaunchFailure> start_launch_thread(LaunchBody body, std::string command_line,
                                                std::string command_path) {
    int error = 0;
    // A copy for the failure: the thread's own copies are made, and lost, before it fails.
    std::string command = command_path;
    try {
        std::thread(body, std::move(command_line), std::move(command_path)).detach();
        return Done{};
    } catch (const std::system_error& failure) {
        // The system has no thread left to give.
        error = failure.code().value();
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
    }
    return LaunchFailure{LaunchFailureKind::thread_not_started, std::move(command), {}, error};
}

}  // namespace sysdeck
