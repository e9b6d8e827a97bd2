// Loading and atomically rewriting the settings file. Every failure is returned as what
// failed and where; core/settings_file_messages.cpp words it.
#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// A descriptor closed when the procedure returns, whichever way it does.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder of `target`, open for a whole procedure: every file in it is made, renamed,
// removed and flushed through this descriptor, so that a link to the folder that another
// program changes meanwhile changes nothing.
int open_folder_of(const std::string& target) {
    return ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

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

// What stopped a file from being put in place.
struct PlacingFailure {
    SettingsFileFailureKind kind;  // no_temporary_file, rewrite_step_failed, folder_not_flushed
    RewriteStep step;
    int error;
};

// Writes the settings of `systems` to a new temporary file in `folder`, flushes it, and
// renames it to `name` there, over the file there when `replace`, or only where there is
// none (else the replace step fails with EEXIST); then flushes the folder. The file keeps
// the permissions of the one it replaces; a new one has those the umask leaves of
// rw-rw-rw-. On a failure before the rename the temporary file is removed again.
std::optional<PlacingFailure> put_in_place(int folder, const std::string& name,
                                           const SystemMap& systems, const RewriteSteps& steps,
                                           bool replace) {
    remove_stale_temporaries(folder, name);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporary_name(name);
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return PlacingFailure{SettingsFileFailureKind::no_temporary_file, {}, errno};
    const auto give_up = [&](RewriteStep step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(folder, temporary.c_str(), 0);
        return PlacingFailure{SettingsFileFailureKind::rewrite_step_failed, step, error};
    };

    struct stat old_info {};
    if (::fstatat(folder, name.c_str(), &old_info, 0) == 0 &&
        ::fchmod(fd, old_info.st_mode & 07777) != 0)
        return give_up(RewriteStep::set_permissions, errno);
    // Written in pieces as they are made: the whole file is never held in memory.
    int write_error = 0;
    const bool written = write_settings(systems, [&](std::string_view piece) {
        write_error = steps.write_all(fd, piece);
        return write_error == 0;
    });
    if (!written) return give_up(RewriteStep::write, write_error);
    if (const int error = steps.sync(fd); error != 0) return give_up(RewriteStep::flush, error);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return give_up(RewriteStep::close, errno);
    if (replace) {
        if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
            return give_up(RewriteStep::replace, errno);
    } else {
        // Where the file system cannot rename without replacing, a link made fails where
        // a file is there already, and the temporary name then goes.
        if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) return give_up(RewriteStep::replace, errno);
            if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0)
                return give_up(RewriteStep::replace, errno);
            ::unlinkat(folder, temporary.c_str(), 0);
        }
    }
    // Some file systems cannot flush a folder at all; that says nothing about ours.
    if (const int error = steps.sync(folder); error != 0 && error != EINVAL)
        return PlacingFailure{SettingsFileFailureKind::folder_not_flushed, {}, error};
    return std::nullopt;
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
    Descriptor file;
    if (target.exists) {
        auto opened = open_regular_file(target.path.c_str());
        if (!opened) {
            if (const auto* other = std::get_if<NotARegularFile>(&opened.error())) {
                SettingsFileFailure refused = failure(load, Kind::not_a_regular_file, path, target);
                refused.entry = other->kind;
                return refused;
            }
            return failure(load, Kind::not_readable, path, target,
                           std::get<NotOpened>(opened.error()).error);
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
        if (const auto* bytes = std::get_if<ReadError>(&systems.error())) {
            SettingsFileFailure bad = failure(load, Kind::bad_bytes, path, target);
            bad.read = *bytes;
            return bad;
        }
        return failure(load, Kind::not_readable, path, target,
                       std::get<UnreadableFile>(systems.error()).error);
    }
    return SettingsFileRead{path, target, std::move(systems).value()};
}

Result<SystemMap, SettingsFileFailure> finish_settings_load(
    Result<SettingsFileRead, SettingsFileFailure> read) {
    return finish_settings_load(std::move(read), disk_rewrite_steps());
}

Result<SystemMap, SettingsFileFailure> finish_settings_load(
    Result<SettingsFileRead, SettingsFileFailure> read, const RewriteSteps& steps) {
    if (!read) return read.error();
    SettingsFileRead& found = read.value();
    if (found.target.exists) return std::move(found.systems);

    // Made holding the empty map through a temporary file, as a rewrite makes it, so that
    // a start cut short leaves no empty file behind. A link stays a link.
    const auto create = [&]() -> int {
        const Descriptor folder(open_folder_of(found.target.path));
        if (folder.fd < 0) return errno;
        const auto failed =
            put_in_place(folder.fd, name_of(found.target.path), SystemMap{}, steps, false);
        // The file is in place even when its folder could not be flushed.
        if (!failed || failed->kind == SettingsFileFailureKind::folder_not_flushed) return 0;
        return failed->error;
    };
    int error = create();
    if (error == EEXIST) {
        // Made meanwhile by someone else: read once more, and take it if it is there now.
        auto again = read_settings_file(found.path);
        if (!again) return again.error();
        if (again.value().target.exists) return std::move(again.value().systems);
        error = create();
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

    const Descriptor folder(open_folder_of(target.path));
    if (folder.fd < 0) {
        const int error = errno;
        if (std::optional<FolderProblem> problem =
                settings_folder_problem(folder_of(target.path))) {
            SettingsFileFailure unusable = failure(save, Kind::folder_unusable, path, target);
            unusable.folder = std::move(*problem);
            return unusable;
        }
        return failure(save, Kind::no_temporary_file, path, target, error);
    }
    const auto failed = put_in_place(folder.fd, name_of(target.path), systems, steps, true);
    if (!failed) return Done{};
    SettingsFileFailure said = failure(save, failed->kind, path, target, failed->error);
    said.step = failed->step;
    return said;
}

}  // namespace sysdeck
