// Starting a launch thread. It is detached at once and gets its two strings by value,
// so it outlives nothing it refers to and the window never waits for it.
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "core/launching.h"

namespace sysdeck {

Result<Done, std::string> start_launch_thread(LaunchBody body, std::string command_line,
                                              std::string command_path) {
    try {
        std::thread(body, std::move(command_line), std::move(command_path)).detach();
    } catch (const std::exception& failure) {
        // std::system_error when the system has no thread left to give.
        return std::string("cannot start a launch thread (") + failure.what() + ")";
    }
    return Done{};
}

}  // namespace sysdeck
