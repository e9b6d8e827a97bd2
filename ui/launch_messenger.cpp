#include "ui/launch_messenger.h"

#include <mutex>
#include <optional>

#include "core/launch/launching.h"
#include "core/output/output_log.h"
#include "platform/Looper.h"
#include "platform/Message.h"
#include "ui/message_codes.h"

namespace {

// The listener and the lock that keeps it alive while a launch thread posts to it.
std::mutex listener_lock;
BLooper* listener = nullptr;

// From any thread: posts kLaunchFailed with `text` to the listening window, if any.
void post_launch_failure(const std::string& text) {
    BMessage message(kLaunchFailed);
    // Deliberately ignored: adding a field to a message of our own fails only for a null
    // name.
    (void)message.AddString(kTextField, text);
    std::lock_guard<std::mutex> hold(listener_lock);
    // Deliberately ignored: a window that is quitting takes no more messages, and has no
    // alert left to show.
    if (listener != nullptr) (void)listener->PostMessage(&message);
}

}  // namespace

void listen_for_launch_failures(BLooper* window) {
    std::lock_guard<std::mutex> hold(listener_lock);
    listener = window;
}

void stop_listening_for_launch_failures(BLooper* window) {
    std::lock_guard<std::mutex> hold(listener_lock);
    if (listener == window) listener = nullptr;
}

void launch_and_tell(const std::string& command_line, const std::string& command_path) {
    if (std::optional<sysdeck::LaunchFailure> failure =
            sysdeck::run_launch(command_line, command_path))
        post_launch_failure(sysdeck::explain_to_user(*failure, sysdeck::log_file()));
}
