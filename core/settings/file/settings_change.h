// Saving one change of the window (a system stored, a system removed) without losing what
// someone else wrote into the settings file since the window last read or wrote it:
// another program, another Sysdeck, the user's editor, or a folder link turned to another
// folder.
//
// Under an exclusive lock of the settings folder (flock(2), which every Sysdeck takes for
// the check and the write, so that two windows saving at once never miss each other), the
// file at the path is compared with what the window last saw of it (SettingsSeen): the
// same device and inode, and the same SHA-256 digest of every byte, read in full, as the
// digest of the bytes the window last wrote, or after a load the digest of the loaded
// list as a save writes it. The comparison cannot miss a change: an edit in place changes
// the bytes, and with them the digest (two contents with one digest would be a SHA-256
// collision, which nobody has found); a file put in the path's place, or the same path
// reached through a folder link that now leads elsewhere, is another inode; a file that
// is gone is not the one seen; and nothing is compared that a writer could leave as it
// was (times, sizes). A loaded file that Sysdeck did not write may read as the same list
// without being those bytes: it then counts as changed, which only means that the change
// is applied to that same list read again.
//
// Another program does not take the lock: one that writes the file after the comparison,
// while the new file is written and flushed, is caught just before the rename (the file
// at the path is then no longer the same inode with the same size and times), and the
// save compares and applies its change once more (up to five times).
//
// - Unchanged: the window's list with the change applied is written.
// - Changed: the file is read as it is now, the change applied to that, and the result
//   written; the window's list becomes that result (taken_from_file). A file that is
//   gone counts as the empty list.
// - Changed and unreadable as settings (bad bytes, an unreadable file, anything but a
//   regular file): nothing is written, the file is left as it is, and the failure says so.
//
// On success `seen` becomes the file written. On a failure the window's list still takes
// the change (as the window had it before any check), except when it does not fit in
// memory (no_room); `seen` is left as it was, so the next save compares with the same file.
#pragma once

#include <optional>
#include <string>

#include "core/model/system_map.h"
#include "core/model/system_record.h"
#include "core/settings/file/settings_file.h"

namespace sysdeck {

struct SettingsChange {
    enum class Kind { none, store, remove };
    Kind kind = Kind::none;
    std::string name;     // the system stored or removed
    SystemRecord record;  // store: the record
};

struct SavedChange {
    bool taken_from_file = false;  // the list is now the file's as it was, with the change
    std::optional<SettingsFileFailure> failure;
};

SavedChange save_settings_change(const std::string& path, SystemMap& systems, SettingsSeen& seen,
                                 const SettingsChange& change,
                                 const RewriteSteps& steps = disk_rewrite_steps());

}  // namespace sysdeck
