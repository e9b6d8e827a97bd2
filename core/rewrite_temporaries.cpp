#include "core/rewrite_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <random>

#include "core/descriptor.h"

namespace sysdeck {

namespace {

constexpr std::string_view kMarker = ".tmp-";
// The random part at the end of the name is this many of these.
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphanumerics =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A process that exists, also one that we may not signal, is running. A process id that
// has been given to an unrelated process since keeps its file until that one ends too.
bool is_running(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

std::string temporary_name(std::string_view target_name) {
    thread_local std::minstd_rand random(std::random_device{}());
    std::string name(target_name);
    name += kMarker;
    name += std::to_string(::getpid());
    name += '-';
    for (std::size_t i = 0; i < kRandomLength; ++i)
        name += kAlphanumerics[random() % kAlphanumerics.size()];
    return name;
}

std::optional<pid_t> temporary_owner(std::string_view entry, std::string_view target_name) {
    if (!entry.starts_with(target_name)) return std::nullopt;
    entry.remove_prefix(target_name.size());
    if (!entry.starts_with(kMarker)) return std::nullopt;
    entry.remove_prefix(kMarker.size());
    pid_t process = 0;
    const char* end = entry.data() + entry.size();
    const auto [digits_end, error] = std::from_chars(entry.data(), end, process);
    // Then a dash and the random part, and nothing after it.
    const std::string_view rest(digits_end, static_cast<std::size_t>(end - digits_end));
    if (error != std::errc{} || process <= 0 || rest.size() != 1 + kRandomLength ||
        rest.front() != '-' || rest.find_first_not_of(kAlphanumerics, 1) != rest.npos)
        return std::nullopt;
    return process;
}

void remove_stale_temporaries(int folder, std::string_view target_name) {
    // A descriptor of its own for the listing, since closedir closes it.
    Descriptor listed(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    DIR* directory = listed.open() ? ::fdopendir(listed.get()) : nullptr;
    if (directory == nullptr) return;
    listed.release();
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(directory)) {
        const std::optional<pid_t> owner = temporary_owner(entry->d_name, target_name);
        // Deliberately ignored: a file that cannot be removed only stays where it is.
        if (owner && (*owner == self || !is_running(*owner)))
            (void)::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(directory);
}

}  // namespace sysdeck
