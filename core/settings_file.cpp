// Loading and atomically rewriting the settings file. Every failure becomes one line
// that starts with the file's path; the window adds its "sysdeck: " in front.
#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/file_bytes.h"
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

std::string reason(const std::string& path, const std::string& what) { return path + ": " + what; }

std::string error_text(int error) { return std::strerror(error); }

// `verb` is what failed ("create", "save"), `retry` what the user does once the folder is there.
std::string missing_folder_reason(const std::string& path, const std::string& verb,
                                  const std::string& retry) {
    const std::string folder = folder_of(path);
    return reason(path, "cannot " + verb + " it: the folder \"" + folder +
                            "\" does not exist; create the folder \"" + folder + "\" and " + retry);
}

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

// Creates the file holding the empty map; a file that could not be written whole is
// removed again, so that the next start does not find half of one.
Result<Done, std::string> create_empty_settings(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return missing_folder_reason(path, "create", "start Sysdeck again");
        return reason(path, "cannot create it: " + error_text(error));
    }
    const std::string empty = write_settings(SystemMap{});
    int error = write_all_to(fd, empty);
    if (error == 0) error = sync_file(fd);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(path.c_str());
        return reason(path, "cannot create it: " + error_text(error));
    }
    return Done{};
}

}  // namespace

RewriteSteps disk_rewrite_steps() { return RewriteSteps{write_all_to, sync_file}; }

Result<SystemMap, std::string> load_settings_file(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOTDIR) {
            return reason(path, "cannot reach it: \"" + folder_of(path) + "\" is not a folder");
        }
        if (error != ENOENT) return reason(path, "cannot check it: " + error_text(error));
        auto created = create_empty_settings(path);
        if (!created) return created.error();
        return SystemMap{};
    }
    auto bytes = read_file(path);
    if (!bytes) return reason(path, "cannot read it: " + error_text(bytes.error()));
    auto systems = read_settings(std::move(bytes).value());
    if (!systems) return reason(path, describe(systems.error()));
    return std::move(systems).value();
}

Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems) {
    return rewrite_settings_file(path, systems, disk_rewrite_steps());
}

Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems,
                                                const RewriteSteps& steps) {
    const std::string bytes = write_settings(systems);
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return missing_folder_reason(path, "save", "save again");
        if (error == ENOTDIR)
            return reason(path, "cannot save it: \"" + folder_of(path) + "\" is not a folder");
        return reason(path, "cannot save it: no temporary file in \"" + folder_of(path) +
                                "\": " + error_text(error));
    }
    const auto give_up = [&](const std::string& what, int error) -> Result<Done, std::string> {
        ::unlink(temporary.c_str());
        return reason(path, "cannot save it: " + what + ": " + error_text(error) +
                                "; the old file is unchanged");
    };

    // The file keeps the permissions it had; a new one gets the usual rw-r--r--.
    struct stat old_info {};
    const mode_t mode = ::stat(path.c_str(), &old_info) == 0 ? (old_info.st_mode & 07777) : 0644;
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
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return give_up("replacing the file failed", errno);

    const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const int error = steps.sync(folder);
        ::close(folder);
        // Some file systems cannot flush a folder at all; that says nothing about ours.
        if (error != 0 && error != EINVAL) {
            return reason(path, "saved, but flushing the folder \"" + folder_of(path) +
                                    "\" failed: " + error_text(error));
        }
    }
    return Done{};
}

}  // namespace sysdeck
