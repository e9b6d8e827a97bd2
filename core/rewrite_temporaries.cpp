#include "core/rewrite_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

namespace sysdeck {

namespace {

constexpr std::string_view kMarker = ".tmp-";
// The random part at the end of the name.
constexpr std::size_t kRandomLength = 6;

bool is_alphanumeric(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// A process that exists, also one that we may not signal, is running. A process id that
// has been given to an unrelated process since keeps its file until that one ends too.
bool is_running(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

std::string temporary_name(std::string_view target_name) {
    static constexpr char kAlphanumerics[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    thread_local std::minstd_rand random(std::random_device{}());
    std::string name(target_name);
    name += kMarker;
    name += std::to_string(::getpid());
    name += '-';
    for (std::size_t i = 0; i < kRandomLength; ++i)
        name += kAlphanumerics[random() % (sizeof kAlphanumerics - 1)];
    return name;
}

std::optional<pid_t> temporary_owner(std::string_view entry, std::string_view target_name) {
    if (entry.substr(0, target_name.size()) != target_name) return std::nullopt;
    entry.remove_prefix(target_name.size());
    if (entry.substr(0, kMarker.size()) != kMarker) return std::nullopt;
    entry.remove_prefix(kMarker.size());

    const std::size_t dash = entry.find('-');
    if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
    long long process = 0;
    for (const char digit : entry.substr(0, dash)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        process = process * 10 + (digit - '0');
        if (process > std::numeric_limits<pid_t>::max()) return std::nullopt;
    }
    if (process == 0) return std::nullopt;

    const std::string_view random = entry.substr(dash + 1);
    if (random.size() != kRandomLength) return std::nullopt;
    for (const char byte : random) {
        if (!is_alphanumeric(byte)) return std::nullopt;
    }
    return static_cast<pid_t>(process);
}

void remove_stale_temporaries(int folder, std::string_view target_name) {
    // A descriptor of its own for the listing, since closedir closes it.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) return;
    DIR* directory = ::fdopendir(listed);
    if (directory == nullptr) {
        ::close(listed);
        return;
    }
    std::vector<std::string> stale;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(directory)) {
        const std::optional<pid_t> owner = temporary_owner(entry->d_name, target_name);
        if (owner && (*owner == self || !is_running(*owner))) stale.emplace_back(entry->d_name);
    }
    ::closedir(directory);
    // Deliberately ignored: a file that cannot be removed only stays where it is.
    for (const std::string& name : stale) (void)::unlinkat(folder, name.c_str(), 0);
}

}  // namespace sysdeck
