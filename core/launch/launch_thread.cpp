// Starting a launch thread. It is detached at once and gets its two strings and its
// teller by value, so it outlives nothing it refers to and the window never waits for it.
#include <cerrno>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "core/launch/launching.h"

namespace sysdeck {

void launch_and_tell(const std::string& command_line, const std::string& command_path,
                     const LaunchTeller& tell) {
    if (std::optional<LaunchFailure> failure = run_launch(command_line, command_path, tell))
        tell(*failure);
}

Result<Done, LaunchFailure> start_launch_thread(std::string command_line, std::string command_path,
                                                LaunchTeller tell) {
    int error = 0;
    // A copy for the failure: the thread's own copies are made, and lost, before it fails.
    std::string command = command_path;
    try {
        std::thread([](const std::string& line, const std::string& path,
                       const LaunchTeller& teller) { launch_and_tell(line, path, teller); },
                    std::move(command_line), std::move(command_path), std::move(tell))
            .detach();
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
