// A save of one change: compare, apply to the list or to the file as it now is, write.
#include "core/settings/file/settings_change.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <variant>

#include "core/common/descriptor.h"
#include "core/common/folder_lock.h"
#include "core/settings/file/path_parts.h"
#include "core/settings/file/settings_file_steps.h"

namespace sysdeck {

namespace {

using Kind = SettingsFileFailureKind;

// The settings file as it is now, in folder `in`.
struct CurrentFile {
    Descriptor file;  // not open when nothing is there
    int error = 0;    // the errno of an open or a read that failed
    bool regular = true;
    SettingsSeen seen;
    struct stat info {};  // when open
};

// Whether `name` in folder `in` still looks as it did when `current` was read: nothing
// there still, or the same file with the same size and times. A writer that comes between
// the comparison and the rename (during the new file's flush, say) is caught here.
bool still_as_read(int in, const std::string& name, const CurrentFile& current) {
    struct stat now {};
    if (::fstatat(in, name.c_str(), &now, 0) != 0) return errno == ENOENT && current.file.get() < 0;
    const struct stat& then = current.info;
    return current.file.get() >= 0 && now.st_dev == then.st_dev && now.st_ino == then.st_ino &&
           now.st_size == then.st_size && now.st_mtim.tv_sec == then.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == then.st_mtim.tv_nsec &&
           now.st_ctim.tv_sec == then.st_ctim.tv_sec && now.st_ctim.tv_nsec == then.st_ctim.tv_nsec;
}

// How often a save compares again when the file keeps changing while it writes.
constexpr int kSaveAttempts = 5;

CurrentFile look_at_current(int in, const std::string& name) {
    CurrentFile current{Descriptor(::openat(in, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
                        0,
                        true,
                        SettingsSeen{},
                        {}};
    if (current.file.get() < 0) {
        if (errno != ENOENT) current.error = errno;
        return current;
    }
    struct stat& info = current.info;
    if (::fstat(current.file.get(), &info) != 0) {
        current.error = errno;
        return current;
    }
    if (!S_ISREG(info.st_mode)) {
        current.regular = false;
        return current;
    }
    ContentDigest digest;
    char bytes[64 << 10];
    for (;;) {
        const ssize_t got = ::read(current.file.get(), bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            current.error = errno;
            return current;
        }
        if (got == 0) break;
        digest.update(std::string_view(bytes, static_cast<std::size_t>(got)));
    }
    current.seen = SettingsSeen{true, static_cast<std::uint64_t>(info.st_dev),
                                static_cast<std::uint64_t>(info.st_ino), false, digest.value()};
    return current;
}

// Whether `current` is the file that `seen` tells of, byte for byte.
bool same_file(const SettingsSeen& current, const SettingsSeen& seen) {
    return current.known && seen.known && !seen.digest_pending && current.device == seen.device &&
           current.inode == seen.inode && current.digest == seen.digest;
}

// The digest of `systems` as a save writes them.
ContentDigest::Value digest_of_writing(const SystemMap& systems) {
    ContentDigest digest;
    write_settings(systems, [&](std::string_view piece) {
        digest.update(piece);
        return true;
    });
    return digest.value();
}

// Applies `change` to `systems`; false when the record does not fit.
bool apply(SystemMap& systems, const SettingsChange& change) {
    switch (change.kind) {
        case SettingsChange::Kind::none:
            return true;
        case SettingsChange::Kind::store:
            return systems.store(change.name, change.record);
        case SettingsChange::Kind::remove:
            systems.remove(change.name);
            return true;
    }
    return true;
}

}  // namespace

SavedChange save_settings_change(const std::string& path, SystemMap& systems, SettingsSeen& seen,
                                 const SettingsChange& change, const RewriteSteps& steps) {
    // The loaded list is the file's content as far as a save can tell it: taken now,
    // while the list is still the one loaded.
    if (seen.known && seen.digest_pending) {
        seen.digest = digest_of_writing(systems);
        seen.digest_pending = false;
    }
    SavedChange saved;
    const auto failed = [&](SettingsFileFailure failure) {
        saved.failure = std::move(failure);
        return saved;
    };
    const auto keep_in_list = [&](SettingsFileFailure failure) {
        if (!apply(systems, change)) {
            failure.kind = Kind::no_room;
            failure.system = change.name;
        }
        return failed(std::move(failure));
    };
    auto target = follow(SettingsAction::save, path);
    if (!target) return keep_in_list(target.error());
    auto folder = open_settings_folder(SettingsAction::save, path, target.value());
    if (!folder) return keep_in_list(folder.error());
    const int in = folder.value().get();
    const FolderLock locked(in);

    const std::string name = name_of(target.value().path);
    for (int attempt = 1;; ++attempt) {
        CurrentFile current = look_at_current(in, name);
        SettingsFileFailure unreadable{SettingsAction::save, Kind::changed_unreadable, path,
                                       target.value(), current.error};
        if (current.error != 0) return keep_in_list(unreadable);
        if (!current.regular) {
            unreadable.entry = "no regular file";
            return keep_in_list(unreadable);
        }
        const auto no_room = [&]() {
            SettingsFileFailure full{SettingsAction::save, Kind::no_room, path, target.value()};
            full.system = change.name;
            return failed(std::move(full));
        };
        const bool unchanged = current.file.get() >= 0 && same_file(current.seen, seen);
        if (unchanged) {
            if (!apply(systems, change)) return no_room();
        } else {
            SystemMap now;
            if (current.file.get() >= 0) {
                if (::lseek(current.file.get(), 0, SEEK_SET) != 0) {
                    unreadable.error = errno;
                    return keep_in_list(unreadable);
                }
                auto read = read_settings_from(current.file.get());
                if (!read) {
                    if (const auto* bytes = std::get_if<ReadError>(&read.error()))
                        unreadable.read = *bytes;
                    else
                        unreadable.error = std::get<UnreadableFile>(read.error()).error;
                    return keep_in_list(unreadable);
                }
                now = std::move(read).value();
            }
            if (!apply(now, change)) return no_room();
            systems.replace_all(std::move(now));
            saved.taken_from_file = true;
        }
        SettingsSeen wrote;
        auto failure = put_in_place(SettingsAction::save, path, target.value(), in, systems, steps,
                                    &wrote, [&] { return still_as_read(in, name, current); });
        if (!failure) {
            seen = wrote;
            return saved;
        }
        // Changed while the new file was written: compared, and applied, once more.
        const bool changed_meanwhile = failure->kind == Kind::rewrite_step_failed &&
                                       failure->step == RewriteStep::replace &&
                                       failure->error == EAGAIN;
        if (changed_meanwhile && attempt < kSaveAttempts) continue;
        // In place all the same: the next save compares with it.
        if (failure->kind == Kind::folder_not_flushed) seen = wrote;
        return failed(*std::move(failure));
    }
}

}  // namespace sysdeck
