// Loading and atomically rewriting the settings file. Every failure is returned as what
// failed and where; core/settings/file/settings_file_messages.cpp words it.
#include "core/settings/file/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/common/descriptor.h"
#include "core/settings/file/path_parts.h"
#include "core/settings/file/regular_file.h"
#include "core/settings/file/rewrite_temporaries.h"
#include "core/settings/file/settings_file_steps.h"

namespace sysdeck {

namespace {

using Kind = SettingsFileFailureKind;

// Where `path` leads, or the failure of `action` when the links there cannot be followed.
}  // namespace

Result<FinalTarget, SettingsFileFailure> follow(SettingsAction action, const std::string& path) {
    auto target = final_target(path);
    if (target) return std::move(target).value();
    FinalTarget unfollowed{path, false, false};
    return SettingsFileFailure{action, Kind::links_not_followed, path, std::move(unfollowed),
                               target.error()};
}

namespace {

// The failure of `action` on `path` when the folder that `target` is in cannot hold the
// file, with `error`, else nothing.
std::optional<SettingsFileFailure> folder_failure(SettingsAction action, const std::string& path,
                                                  const FinalTarget& target, int error = 0) {
    std::optional<FolderProblem> problem = settings_folder_problem(folder_of(target.path));
    if (!problem) return std::nullopt;
    SettingsFileFailure unusable{action, Kind::folder_unusable, path, target, error};
    unusable.folder = std::move(*problem);
    return unusable;
}

[[nodiscard]] int write_all_to(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written == 0) return EIO;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

SettingsSeen seen_file(int fd, const std::optional<ContentDigest>& digest) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return SettingsSeen{};
    return SettingsSeen{true, static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino), !digest.has_value(),
                        digest ? digest->value() : ContentDigest::Value{}};
}

Result<Descriptor, SettingsFileFailure> open_settings_folder(SettingsAction action,
                                                             const std::string& path,
                                                             const FinalTarget& target) {
    Descriptor folder(::open(folder_of(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) return folder;
    const int error = errno;
    return folder_failure(action, path, target, error)
        .value_or(SettingsFileFailure{action, Kind::no_temporary_file, path, target, error});
}

std::optional<SettingsFileFailure> put_in_place(SettingsAction action, const std::string& path,
                                                const FinalTarget& target, int in,
                                                const SystemMap& systems, const RewriteSteps& steps,
                                                SettingsSeen* wrote,
                                                const std::function<bool()>& may_replace) {
    const auto failure = [&](Kind kind, int error, RewriteStep step = RewriteStep::write) {
        return SettingsFileFailure{action, kind, path, target, error, step};
    };
    const std::string name = name_of(target.path);
    remove_stale_temporaries(in, name);
    std::string temporary;
    int made = -1;
    for (int attempt = 0; attempt < 100 && made < 0; ++attempt) {
        temporary = temporary_name(name);
        made = ::openat(in, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made < 0 && errno != EEXIST) break;
    }
    if (made < 0) return failure(Kind::no_temporary_file, errno);
    Descriptor file(made);
    const char* placed = temporary.c_str();
    const char* to = name.c_str();
    const auto give_up = [&](RewriteStep step, int error) {
        ::unlinkat(in, placed, 0);
        return failure(Kind::rewrite_step_failed, error, step);
    };

    // The new file takes the old one's owner and group where this process may give them
    // (root may; a user may give a group of their own, and else the file stays theirs),
    // then its permissions, which a change of owner would not keep.
    struct stat old_info {};
    if (::fstatat(in, to, &old_info, 0) == 0) {
        if (::fchown(file.get(), old_info.st_uid, old_info.st_gid) != 0 && errno != EPERM)
            return give_up(RewriteStep::set_permissions, errno);
        if (::fchmod(file.get(), old_info.st_mode & 07777) != 0)
            return give_up(RewriteStep::set_permissions, errno);
    }
    // Written in pieces as they are made: the whole file is never held in memory.
    int error = 0;
    ContentDigest digest;
    const bool written = write_settings(systems, [&](std::string_view piece) {
        digest.update(piece);
        error = steps.write_all(file.get(), piece);
        return error == 0;
    });
    if (!written) return give_up(RewriteStep::write, error);
    if ((error = steps.sync(file.get())) != 0) return give_up(RewriteStep::flush, error);
    const SettingsSeen made_file = seen_file(file.get(), digest);
    if (::close(file.release()) != 0) return give_up(RewriteStep::close, errno);
    if (may_replace && !may_replace()) return give_up(RewriteStep::replace, EAGAIN);
    const bool replace = action == SettingsAction::save;
    const bool renamed = replace ? ::renameat(in, placed, in, to) == 0
                                 : ::renameat2(in, placed, in, to, RENAME_NOREPLACE) == 0;
    if (!renamed) {
        // Where the file system cannot rename without replacing, a link made fails where
        // a file is there already, and the temporary name then goes.
        if (replace || (errno != EINVAL && errno != ENOSYS) || ::linkat(in, placed, in, to, 0) != 0)
            return give_up(RewriteStep::replace, errno);
        ::unlinkat(in, placed, 0);
    }
    if (wrote != nullptr) *wrote = made_file;
    // Some file systems cannot flush a folder at all; that says nothing about ours.
    if ((error = steps.sync(in)) != 0 && error != EINVAL)
        return failure(Kind::folder_not_flushed, error);
    return std::nullopt;
}

namespace {

// put_in_place in the folder of `target`, opened for it.
std::optional<SettingsFileFailure> put_in_its_folder(SettingsAction action, const std::string& path,
                                                     const FinalTarget& target,
                                                     const SystemMap& systems,
                                                     const RewriteSteps& steps,
                                                     SettingsSeen* wrote = nullptr) {
    auto folder = open_settings_folder(action, path, target);
    if (!folder) return folder.error();
    return put_in_place(action, path, target, folder.value().get(), systems, steps, wrote);
}

}  // namespace

RewriteSteps disk_rewrite_steps() {
    return RewriteSteps{write_all_to, [](int fd) { return ::fsync(fd) == 0 ? 0 : errno; }};
}

Result<SettingsFileRead, SettingsFileFailure> read_settings_file(const std::string& path) {
    auto followed = follow(SettingsAction::load, path);
    if (!followed) return followed.error();
    const FinalTarget& target = followed.value();
    SettingsFileFailure failed{SettingsAction::load, Kind::not_readable, path, target};

    // Nothing at the path, or a link to a file that is not there yet: either way the file
    // is to be created where it belongs, once that folder is found to take new files.
    if (!target.exists) {
        if (auto unusable = folder_failure(SettingsAction::load, path, target)) return *unusable;
        return SettingsFileRead{path, target, SystemMap{}, SettingsSeen{}};
    }
    // Opened before the folder is looked at, without blocking, so that anything but a
    // regular file is named for what it is (a link to /dev/null is a device, whatever its
    // folder allows).
    auto opened = open_regular_file(target.path.c_str());
    if (!opened) {
        if (const auto* other = std::get_if<NotARegularFile>(&opened.error())) {
            failed.kind = Kind::not_a_regular_file;
            failed.entry = other->kind;
        } else {
            failed.error = std::get<NotOpened>(opened.error()).error;
        }
        return failed;
    }
    if (auto unusable = folder_failure(SettingsAction::load, path, target)) return *unusable;
    auto systems = read_settings_from(opened.value().get());
    if (systems)
        return SettingsFileRead{path, target, std::move(systems).value(),
                                seen_file(opened.value().get(), std::nullopt)};
    if (const auto* bytes = std::get_if<ReadError>(&systems.error())) {
        failed.kind = Kind::bad_bytes;
        failed.read = *bytes;
    } else {
        failed.error = std::get<UnreadableFile>(systems.error()).error;
    }
    return failed;
}

Result<SystemMap, SettingsFileFailure> finish_settings_load(
    Result<SettingsFileRead, SettingsFileFailure> read, const RewriteSteps& steps,
    SettingsSeen* seen) {
    if (!read) return read.error();
    SettingsFileRead& found = read.value();
    SettingsSeen ignored;
    if (seen == nullptr) seen = &ignored;
    if (found.target.exists) {
        *seen = found.seen;
        return std::move(found.systems);
    }

    // Made holding the empty map through a temporary file, as a rewrite makes it, so that
    // a start cut short leaves no empty file behind. A link stays a link.
    const auto create = [&]() -> int {
        const auto failed = put_in_its_folder(SettingsAction::load, found.path, found.target,
                                              SystemMap{}, steps, seen);
        // The file is in place even when its folder could not be flushed.
        return !failed || failed->kind == Kind::folder_not_flushed ? 0 : failed->error;
    };
    int error = create();
    if (error == EEXIST) {
        // Made meanwhile by someone else: read once more, and take it if it is there now.
        auto again = read_settings_file(found.path);
        if (!again) return again.error();
        if (again.value().target.exists) {
            *seen = again.value().seen;
            return std::move(again.value().systems);
        }
        error = create();
    }
    if (error == 0) return SystemMap{};
    return SettingsFileFailure{SettingsAction::load, Kind::not_created, found.path, found.target,
                               error};
}

Result<Done, SettingsFileFailure> rewrite_settings_file(const std::string& path,
                                                        const SystemMap& systems,
                                                        const RewriteSteps& steps) {
    auto target = follow(SettingsAction::save, path);
    if (!target) return target.error();
    if (auto failed = put_in_its_folder(SettingsAction::save, path, target.value(), systems, steps))
        return *std::move(failed);
    return Done{};
}

}  // namespace sysdeck
