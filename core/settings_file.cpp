// Loading and atomically rewriting the settings file. Every failure becomes one line
// that starts with the file's path; the window adds its "sysdeck: " in front.
#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "core/console_output.h"
#include "core/file_bytes.h"
#include "core/final_target.h"
#include "core/regular_file.h"
#include "core/rewrite_temporaries.h"
#include "core/settings_folder.h"
#include "core/settings_format.h"

namespace sysdeck {

namespace {

// The folder that holds `path`, as the user would name it.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string reason(const std::string& path, const std::string& what) { return path + ": " + what; }

std::string error_text(int error) { return std::strerror(error); }

// Where a reason about the file's place starts: with the link's end when the path is a
// link, since that is where the file is read and written.
std::string through(const FinalTarget& target) {
    return target.linked ? "it links to " + quoted_for_message(target.path) + ", and " : "";
}

// A descriptor closed when the load returns, whichever way it does.
struct OpenedFile {
    int fd = -1;
    OpenedFile() = default;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile() {
        if (fd >= 0) ::close(fd);
    }
};

int write_all_to(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int sync_file(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// Creates the file holding the empty map at `target`; a file that could not be written
// whole is removed again, so that the next start does not find half of one.
Result<Done, std::string> create_empty_settings(const std::string& path,
                                                const std::string& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return reason(path, "cannot create it: " + error_text(errno));
    const std::string empty = write_settings(SystemMap{});
    int error = write_all_to(fd, empty);
    if (error == 0) error = sync_file(fd);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(target.c_str());
        return reason(path, "cannot create it: " + error_text(error));
    }
    return Done{};
}

// Why the file at `target` could not be opened for reading.
std::string unreadable_reason(const std::string& path, const FinalTarget& target,
                              const OpenFailure& failure) {
    if (failure.error != 0) return reason(path, "cannot read it: " + error_text(failure.error));
    const std::string what =
        target.linked ? "it links to " + quoted_for_message(target.path) + ", which is " : "it is ";
    return reason(path,
                  "cannot read it: " + what + std::string(failure.kind) + ", not a regular file");
}

}  // namespace

RewriteSteps disk_rewrite_steps() { return RewriteSteps{write_all_to, sync_file}; }

Result<SystemMap, std::string> load_settings_file(const std::string& path) {
    auto followed = final_target(path);
    if (!followed) return reason(path, "cannot check it: " + error_text(followed.error()));
    const FinalTarget& target = followed.value();

    // Opened first, without blocking, so that anything but a regular file is named for
    // what it is (a link to /dev/null is a device, whatever its folder allows).
    OpenedFile file;
    if (target.exists) {
        auto opened = open_regular_file(target.path.c_str());
        if (!opened) return unreadable_reason(path, target, opened.error());
        file.fd = opened.value();
    }
    const std::string folder = folder_of(target.path);
    if (std::optional<std::string> problem = settings_folder_problem(folder, "start Sysdeck again"))
        return reason(path, "cannot load it: " + through(target) + *problem);

    if (!target.exists) {
        // Nothing at the path, or a link to a file that is not there yet: either way the
        // folder where the file belongs takes new files (checked above), so the file is
        // created there holding the empty map, as on a first start. A link stays a link.
        auto created = create_empty_settings(path, target.path);
        if (!created) return created.error();
        return SystemMap{};
    }
    auto bytes = read_descriptor(file.fd);
    if (!bytes) return reason(path, "cannot read it: " + error_text(bytes.error()));
    auto systems = read_settings(bytes.value());
    if (!systems) return reason(path, describe(systems.error()));
    return std::move(systems).value();
}

Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems) {
    return rewrite_settings_file(path, systems, disk_rewrite_steps());
}

Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems,
                                                const RewriteSteps& steps) {
    const std::string bytes = write_settings(systems);
    auto followed = final_target(path);
    if (!followed) {
        return reason(path, "cannot save it: " + error_text(followed.error()) +
                                "; the old file is unchanged");
    }
    const FinalTarget& target = followed.value();
    const std::string folder_path = folder_of(target.path);

    // The folder is open for the whole rewrite: to sweep it, and to flush it at the end.
    const int folder = ::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (std::optional<std::string> problem = settings_folder_problem(folder_path, "save again"))
            return reason(path, "cannot save it: " + through(target) + *problem);
    }
    if (folder >= 0) remove_stale_temporaries(folder, name_of(target.path));
    const auto close_folder = [folder] {
        if (folder >= 0) ::close(folder);
    };

    std::string temporary = temporary_template(target.path);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        close_folder();
        return reason(path, "cannot save it: no temporary file in " +
                                quoted_for_message(folder_path) + ": " + error_text(error));
    }
    const auto give_up = [&](const std::string& what, int error) -> Result<Done, std::string> {
        ::unlink(temporary.c_str());
        close_folder();
        return reason(path, "cannot save it: " + what + ": " + error_text(error) +
                                "; the old file is unchanged");
    };

    // The file keeps the permissions it had; a new one gets the usual rw-r--r--.
    struct stat old_info {};
    const mode_t mode =
        ::stat(target.path.c_str(), &old_info) == 0 ? (old_info.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        return give_up("setting the permissions failed", error);
    }
    if (const int error = steps.write_all(fd, bytes); error != 0) {
        ::close(fd);
        return give_up("writing failed", error);
    }
    if (const int error = steps.sync(fd); error != 0) {
        ::close(fd);
        return give_up("flushing to disk failed", error);
    }
    if (::close(fd) != 0) return give_up("closing failed", errno);
    if (::rename(temporary.c_str(), target.path.c_str()) != 0)
        return give_up("replacing the file failed", errno);

    if (folder < 0) return Done{};
    const int error = steps.sync(folder);
    close_folder();
    // Some file systems cannot flush a folder at all; that says nothing about ours.
    if (error != 0 && error != EINVAL) {
        return reason(path, "saved, but flushing the folder " + quoted_for_message(folder_path) +
                                " failed: " + error_text(error));
    }
    return Done{};
}

}  // namespace sysdeck
