#include "core/settings/file/rewrite_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <random>

#include "core/common/descriptor.h"

namespace sysdeck {

constexpr std::string_view kMarker = ".tmp-";
// The random part at the end of the name is this many of these.
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphanumerics =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string temporary_name(std::string_view target_name) {
    thread_local std::minstd_rand random(std::random_device{}());
    std::string name = std::string(target_name).append(kMarker) + std::to_string(::getpid()) + '-';
    for (std::size_t i = 0; i < kRandomLength; ++i)
        name += kAlphanumerics[random() % kAlphanumerics.size()];
    return name;
}

std::optional<pid_t> temporary_owner(std::string_view entry, std::string_view target_name) {
    const std::string prefix = std::string(target_name).append(kMarker);
    if (!entry.starts_with(prefix)) return std::nullopt;
    entry.remove_prefix(prefix.size());
    pid_t process = 0;
    const char* digits = entry.data();
    const auto [digits_end, error] = std::from_chars(digits, digits + entry.size(), process);
    entry.remove_prefix(static_cast<std::size_t>(digits_end - digits));
    // Then a dash and the random part, and nothing after it.
    if (error != std::errc{} || process <= 0 || entry.size() != 1 + kRandomLength ||
        !entry.starts_with('-') || entry.find_first_not_of(kAlphanumerics, 1) != entry.npos)
        return std::nullopt;
    return process;
}

void remove_stale_temporaries(int folder, std::string_view target_name) {
    // A descriptor of its own for the listing, since closedir closes it.
    Descriptor listed(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    DIR* directory = listed.get() >= 0 ? ::fdopendir(listed.get()) : nullptr;
    if (directory == nullptr) return;
    listed.release();
    while (const dirent* entry = ::readdir(directory)) {
        const std::optional<pid_t> owner = temporary_owner(entry->d_name, target_name);
        // This process's own, or one whose process has ended: a process that exists, also
        // one that we may not signal, is running (a process id given to an unrelated
        // process since keeps its file until that one ends too). Deliberately ignored: a
        // file that cannot be removed only stays where it is.
        if (owner && (*owner == ::getpid() || (::kill(*owner, 0) != 0 && errno != EPERM)))
            (void)::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(directory);
}

}  // namespace sysdeck
