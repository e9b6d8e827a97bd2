// Listing a folder in a child process. The child is made with fork() from a process that
// runs other threads, so between fork and _exit it makes system calls only, into buffers
// made before the fork: it opens the folder, reads its entries with getdents64 and writes
// each name with a NUL after it to the pipe; its exit status is 0, or the errno of the
// step that failed. The parent reads the pipe to its end, keeps the matching names, and
// takes the child's status.
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_list.h"

namespace sysdeck {

namespace {

constexpr std::size_t kEntriesBuffer = 64 * 1024;
constexpr std::size_t kNamesBuffer = 256 * 1024;

// The kernel's record of one directory entry, as getdents64 fills it.
struct Entry64 {
    unsigned long long inode;
    long long offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool write_all(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The child's whole work; gives its exit status. System calls only.
int child_lists(const char* folder, int out, char* entries, char* names) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    std::size_t held = 0;
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd, entries, kEntriesBuffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const Entry64*>(entries + at);
            at += entry->length;
            if (is_dot_or_dot_dot(entry->name)) continue;
            const std::size_t size = std::strlen(entry->name) + 1;  // with its NUL
            if (held + size > kNamesBuffer) {
                if (!write_all(out, names, held)) return errno;
                held = 0;
            }
            std::memcpy(names + held, entry->name, size);
            held += size;
        }
    }
    if (held > 0 && !write_all(out, names, held)) return errno;
    return 0;
}

// In the child: keeps only the pipe (as descriptor 3) and /dev/null as the standard
// streams, so that a child held by its folder keeps no file, lock or connection of the
// parent's open, and lists.
[[noreturn]] void run_child(const char* folder, int out, char* entries, char* names) {
    if (out != 3) {
        if (::dup2(out, 3) < 0) ::_exit(errno);
        out = 3;
    }
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0) ::_exit(errno);
    for (int stream = 0; stream < 3; ++stream)
        if (::dup2(null, stream) < 0) ::_exit(errno);
    ::syscall(SYS_close_range, 4u, ~0u, 0u);
    ::_exit(child_lists(folder, out, entries, names));
}

// Reads the pipe to its end, keeping the names that `keep` says yes to. False on a read
// error other than an interruption.
template <typename Keep>
bool read_names(int in, NameList& names, Keep keep) {
    std::vector<char> buffer(kNamesBuffer);
    std::size_t held = 0;  // bytes of a name that the last read cut off
    for (;;) {
        const ssize_t got = ::read(in, buffer.data() + held, buffer.size() - held);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        const std::size_t end = held + static_cast<std::size_t>(got);
        std::size_t start = 0;
        for (;;) {
            const void* nul = std::memchr(buffer.data() + start, '\0', end - start);
            if (nul == nullptr) break;
            const std::size_t stop = static_cast<const char*>(nul) - buffer.data();
            const std::string_view name(buffer.data() + start, stop - start);
            if (keep(name)) names.add(name);
            start = stop + 1;
        }
        held = end - start;
        std::memmove(buffer.data(), buffer.data() + start, held);
        // A name longer than the buffer cannot come from a folder; room is made anyway.
        if (held == buffer.size()) buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

Result<NameList, ListingFailure> list_matching_entries_apart(const std::string& folder,
                                                             std::string_view extensions) {
    if (folder.find('\0') != std::string::npos) return nul_byte_failure(folder);
    const std::vector<std::string_view> pieces = extension_pieces(extensions);
    const auto keep = [&](std::string_view name) {
        return extensions.empty() || matches_extension(name, pieces);
    };

    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return list_matching_entries(folder, extensions);
    // Made before the fork: the child allocates nothing.
    const auto entries = std::make_unique_for_overwrite<char[]>(kEntriesBuffer);
    const auto child_names = std::make_unique_for_overwrite<char[]>(kNamesBuffer);
    const pid_t child = ::fork();
    if (child == 0) run_child(folder.c_str(), pipe_ends[1], entries.get(), child_names.get());
    ::close(pipe_ends[1]);
    if (child < 0) {
        ::close(pipe_ends[0]);
        return list_matching_entries(folder, extensions);
    }

    NameList names;
    const bool read_whole = read_names(pipe_ends[0], names, keep);
    const int read_error = errno;
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!read_whole) return failure_for(folder, read_error);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return names;
    if (WIFEXITED(status)) return failure_for(folder, WEXITSTATUS(status));
    return ListingFailure{
        ListingFailureKind::not_readable, folder,
        std::string("its listing was ended by signal ") + std::to_string(WTERMSIG(status))};
}

}  // namespace sysdeck
