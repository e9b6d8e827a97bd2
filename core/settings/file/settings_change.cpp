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
};

CurrentFile look_at_current(int in, const std::string& name) {
    CurrentFile current{Descriptor(::openat(in, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
                        0, true, SettingsSeen{}};
    if (current.file.get() < 0) {
        if (errno != ENOENT) current.error = errno;
        return current;
    }
    struct stat info {};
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

    CurrentFile current = look_at_current(in, name_of(target.value().path));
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
    if (auto failure =
            put_in_place(SettingsAction::save, path, target.value(), in, systems, steps, &wrote)) {
        // In place all the same: the next save compares with it.
        if (failure->kind == Kind::folder_not_flushed) seen = wrote;
        return failed(*std::move(failure));
    }
    seen = wrote;
    return saved;
}

}  // namespace sysdeck
