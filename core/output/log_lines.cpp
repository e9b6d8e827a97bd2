// The log's own lines about launches and starts (output_log.h).
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/common/message_quoting.h"
#include "core/output/output_log.h"

namespace sysdeck {

namespace {

// "signal 9 (KILL)", or "signal 9" where the C library cannot name it; safe on the launch
// threads.
std::string signal_text(int signal) {
    std::string text = "signal " + std::to_string(signal);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    if (const char* name = sigabbrev_np(signal)) text += std::string(" (") + name + ")";
#endif
    return text;
}

// Statuses the shell gives for a program ended by a signal: 128 and the signal's number.
constexpr int kShellSignalBase = 128;
constexpr int kHighestSignal = 64;

}  // namespace

std::string launch_end_line(const std::string& command_line, int wait_status, double seconds) {
    char ran[64];
    std::snprintf(ran, sizeof ran, "ended after %.3f s, ", seconds);
    std::string line = ran;
    if (WIFSIGNALED(wait_status)) {
        line += signal_text(WTERMSIG(wait_status));
    } else {
        const int status = WEXITSTATUS(wait_status);
        line += "exit status " + std::to_string(status);
        if (status > kShellSignalBase && status <= kShellSignalBase + kHighestSignal)
            line += ": the shell's code for " + signal_text(status - kShellSignalBase);
    }
    line += ": " + quoted_for_message(command_line) + "\n";
    return line;
}

std::string start_line(const std::string& version, const std::string& folder,
                       const std::string& settings_file) {
    return "Sysdeck " + version + " started in " + quoted_for_message(folder) + ", settings file " +
           quoted_for_message(settings_file);
}

}  // namespace sysdeck
