// Loading and atomically rewriting the settings file. Every failure is returned as what
// failed and where; core/settings_file_messages.cpp words it.
#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/path_parts.h"
#include "core/regular_file.h"
#include "core/rewrite_temporaries.h"

namespace sysdeck {

namespace {

// A failure of `action` on `path`, which leads to `target`.
SettingsFileFailure failure(SettingsAction action, SettingsFileFailureKind kind,
                            const std::string& path, const FinalTarget& target, int error = 0) {
    return SettingsFileFailure{action, kind, path, target, error};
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

[[nodiscard]] int write_all_to(int fd, std::string_view bytes) {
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

[[nodiscard]] int sync_file(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// Creates the file holding the empty map at `target`; gives 0 or the errno that stopped
// it. A file that could not be written whole is removed again, so that the next start
// does not find half of one.
[[nodiscard]] int create_empty_settings(const std::string& target) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const std::string empty = write_settings(SystemMap{});
    int error = write_all_to(fd, empty);
    if (error == 0) error = sync_file(fd);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(target.c_str());
    return error;
}

}  // namespace

RewriteSteps disk_rewrite_steps() { return RewriteSteps{write_all_to, sync_file}; }

Result<SettingsFileRead, SettingsFileFailure> read_settings_file(const std::string& path) {
    constexpr SettingsAction load = SettingsAction::load;
    using Kind = SettingsFileFailureKind;
    auto followed = final_target(path);
    if (!followed) {
        return failure(load, Kind::links_not_followed, path, FinalTarget{path, false, false},
                       followed.error());
    }
    const FinalTarget& target = followed.value();

    // Opened first, without blocking, so that anything but a regular file is named for
    // what it is (a link to /dev/null is a device, whatever its folder allows).
    OpenedFile file;
    if (target.exists) {
        auto opened = open_regular_file(target.path.c_str());
        if (!opened) {
            if (opened.error().error != 0)
                return failure(load, Kind::not_readable, path, target, opened.error().error);
            SettingsFileFailure refused = failure(load, Kind::not_a_regular_file, path, target);
            refused.entry = opened.error().kind;
            return refused;
        }
        file.fd = opened.value();
    }
    if (std::optional<FolderProblem> problem = settings_folder_problem(folder_of(target.path))) {
        SettingsFileFailure unusable = failure(load, Kind::folder_unusable, path, target);
        unusable.folder = std::move(*problem);
        return unusable;
    }

    // Nothing at the path, or a link to a file that is not there yet: either way the
    // folder where the file belongs takes new files (checked above), and the file is to
    // be created there.
    if (!target.exists) return SettingsFileRead{path, target, SystemMap{}};
    auto systems = read_settings_from(file.fd);
    if (!systems) {
        if (systems.error().error != 0)
            return failure(load, Kind::not_readable, path, target, systems.error().error);
        SettingsFileFailure bad = failure(load, Kind::bad_bytes, path, target);
        bad.read = systems.error().read;
        return bad;
    }
    return SettingsFileRead{path, target, std::move(systems).value()};
}

Result<SystemMap, SettingsFileFailure> finish_settings_load(
    Result<SettingsFileRead, SettingsFileFailure> read) {
    if (!read) return read.error();
    SettingsFileRead& found = read.value();
    if (found.target.exists) return std::move(found.systems);

    // Created holding the empty map, as on a first start. A link stays a link.
    int error = create_empty_settings(found.target.path);
    if (error == EEXIST) {
        // Made meanwhile by someone else: read once more, and take it if it is there now.
        auto again = read_settings_file(found.path);
        if (!again) return again.error();
        if (again.value().target.exists) return std::move(again.value().systems);
        error = create_empty_settings(found.target.path);
    }
    if (error != 0) {
        return failure(SettingsAction::load, SettingsFileFailureKind::not_created, found.path,
                       found.target, error);
    }
    return SystemMap{};
}

Result<SystemMap, SettingsFileFailure> load_settings_file(const std::string& path) {
    return finish_settings_load(read_settings_file(path));
}

Result<Done, SettingsFileFailure> rewrite_settings_file(const std::string& path,
                                                        const SystemMap& systems) {
    return rewrite_settings_file(path, systems, disk_rewrite_steps());
}

Result<Done, SettingsFileFailure> rewrite_settings_file(const std::string& path,
                                                        const SystemMap& systems,
                                                        const RewriteSteps& steps) {
    constexpr SettingsAction save = SettingsAction::save;
    using Kind = SettingsFileFailureKind;
    auto followed = final_target(path);
    if (!followed) {
        return failure(save, Kind::links_not_followed, path, FinalTarget{path, false, false},
                       followed.error());
    }
    const FinalTarget& target = followed.value();
    const std::string folder_path = folder_of(target.path);

    // The folder is open for the whole rewrite: to sweep it, and to flush it at the end.
    const int folder = ::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (std::optional<FolderProblem> problem = settings_folder_problem(folder_path)) {
            SettingsFileFailure unusable = failure(save, Kind::folder_unusable, path, target);
            unusable.folder = std::move(*problem);
            return unusable;
        }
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
        return failure(save, Kind::no_temporary_file, path, target, error);
    }
    const auto give_up = [&](RewriteStep step, int error) -> Result<Done, SettingsFileFailure> {
        ::unlink(temporary.c_str());
        close_folder();
        SettingsFileFailure failed = failure(save, Kind::rewrite_step_failed, path, target, error);
        failed.step = step;
        return failed;
    };

    // The file keeps the permissions it had; a new one gets the usual rw-r--r--.
    struct stat old_info {};
    const mode_t mode =
        ::stat(target.path.c_str(), &old_info) == 0 ? (old_info.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        return give_up(RewriteStep::set_permissions, error);
    }
    // Written in pieces as they are made: the whole file is never held in memory.
    int write_error = 0;
    const bool written = write_settings(systems, [&](std::string_view piece) {
        write_error = steps.write_all(fd, piece);
        return write_error == 0;
    });
    if (!written) {
        ::close(fd);
        return give_up(RewriteStep::write, write_error);
    }
    if (const int error = steps.sync(fd); error != 0) {
        ::close(fd);
        return give_up(RewriteStep::flush, error);
    }
    if (::close(fd) != 0) return give_up(RewriteStep::close, errno);
    if (::rename(temporary.c_str(), target.path.c_str()) != 0)
        return give_up(RewriteStep::replace, errno);

    if (folder < 0) return Done{};
    const int error = steps.sync(folder);
    close_folder();
    // Some file systems cannot flush a folder at all; that says nothing about ours.
    if (error != 0 && error != EINVAL)
        return failure(save, Kind::folder_not_flushed, path, target, error);
    return Done{};
}

}  // namespace sysdeck
