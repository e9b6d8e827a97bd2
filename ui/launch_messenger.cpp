#include "ui/launch_messenger.h"

#include <mutex>
#include <utility>

#include "core/output/console_output.h"
#include "core/output/output_log.h"
#include "platform/Looper.h"
#include "platform/Message.h"
#include "ui/message_codes.h"
#include "ui/told.h"

namespace {

// The listener and the lock that keeps it alive while a launch thread posts to it.
std::mutex listener_lock;
BLooper* listener = nullptr;

}  // namespace

void listen_for_launch_failures(BLooper* window) {
    std::lock_guard<std::mutex> hold(listener_lock);
    listener = window;
}

void stop_listening_for_launch_failures(BLooper* window) {
    std::lock_guard<std::mutex> hold(listener_lock);
    if (listener == window) listener = nullptr;
}

void tell_launch_failure(const sysdeck::LaunchFailure& failure) {
    // The line first: a window that shows the alert finds the line already written.
    sysdeck::report_failure(sysdeck::describe(failure));
    if (!sysdeck::kept_from_running(failure)) return;
    BMessage message(kLaunchFailed);
    // Deliberately ignored: adding a field to a message of our own fails only for a null
    // name.
    // The alert's text in the user's language, made here on the launch's thread.
    (void)message.AddString(kTextField,
                            told(sysdeck::explanation_for(failure, sysdeck::log_file())));
    std::lock_guard<std::mutex> hold(listener_lock);
    // Deliberately ignored: a window that is quitting takes no more messages, and has no
    // alert left to show.
    if (listener != nullptr) (void)listener->PostMessage(&message);
}

void start_launch(std::string command_line, std::string command_path) {
    auto started = sysdeck::start_launch_thread(std::move(command_line), std::move(command_path),
                                                &tell_launch_failure);
    if (!started) tell_launch_failure(started.error());
}
