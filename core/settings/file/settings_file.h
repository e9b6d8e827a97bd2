// The settings file on disk ("settings/systems.cfg" relative to the working directory in
// the program; the path is a parameter so that tests use a temporary folder).
//
// A symbolic link at the path (as dotfile managers make them) is followed, through any
// chain of links: the file is read and replaced where the last link leads, and the links
// stay as they are. "The folder" below is the folder of that file.
//
// load_settings_file first checks that the folder exists and takes new files (the one
// check of it; a missing or read-only folder fails the load, since no change could be
// kept). It then reads the file into a map, or, when nothing is there (also a link whose
// end is missing), creates the file holding the empty map (the six bytes "(dp0\n.") the
// way a rewrite makes its file (below), except that it never replaces one that another
// program made meanwhile. It creates no folder. Anything at the path that is not a regular
// file (a named pipe, a socket, a device, a folder) is refused at once, without blocking,
// with what it is. On failure it says what failed (below) and never touches the file.
//
// rewrite_settings_file replaces the file's content atomically: the new bytes go to a
// temporary file in the same folder, are flushed, and the temporary file is renamed over
// the old one, and the folder is flushed too; all of it through one descriptor of the
// folder, opened first. The file keeps the permissions it had, and its owner and group
// where the process may give them (root may); a file made anew has the permissions that
// the umask leaves of rw-rw-rw-. On any failure the old file stays byte for
// byte as it was, the temporary file is removed, and the failure is returned. (A failure
// to flush the folder after the rename is returned as well, though the new content is
// then already in place.) Temporary files that crashed rewrites left in the folder are
// removed first (see core/settings/file/rewrite_temporaries.h). Every descriptor it opens is
// close-on-exec, so no launched command inherits one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/content_digest.h"
#include "core/common/result.h"
#include "core/model/system_map.h"
#include "core/settings/file/final_target.h"
#include "core/settings/file/settings_folder.h"
#include "core/settings/format/settings_format.h"

namespace sysdeck {

inline constexpr const char* kSettingsPath = "settings/systems.cfg";

enum class SettingsAction { load, save };

enum class SettingsFileFailureKind {
    links_not_followed,   // a link at the path could not be read, or they loop (error)
    not_a_regular_file,   // a named pipe, a socket, a device or a folder stands there (entry)
    not_readable,         // opening or reading the file failed (error)
    folder_unusable,      // the folder cannot hold the file (folder)
    not_created,          // the missing file could not be made (error)
    bad_bytes,            // the bytes are not a map of systems (read)
    changed_unreadable,   // changed by someone else since, and now unreadable (read or error)
    no_room,              // the saved system does not fit in memory (system)
    no_temporary_file,    // the rewrite could not make its temporary file (error)
    rewrite_step_failed,  // a step of the rewrite failed, the old file is whole (step, error)
    folder_not_flushed,   // the new file is in place, but its folder was not flushed (error)
};

// The steps of a rewrite after its temporary file is made, in their order.
enum class RewriteStep { set_permissions, write, flush, close, replace };

struct SettingsFileFailure {
    SettingsAction action;
    SettingsFileFailureKind kind;
    std::string path;    // the settings path as given
    FinalTarget target;  // where the path leads; "the folder" is this path's folder
    int error = 0;       // the errno of the call that failed
    RewriteStep step = RewriteStep::write;  // rewrite_step_failed
    std::string_view entry = {};            // not_a_regular_file: e.g. "a socket"
    FolderProblem folder = {};              // folder_unusable
    ReadError read = {};                    // bad_bytes, changed_unreadable
    std::string system = {};                // no_room: the system's name
};

// The settings file as the window last read or wrote it: which file it was (its device
// and inode, so that a file put in its place, or a folder link turned to another folder,
// is another file) and the SHA-256 digest of its bytes (so that any edit of them shows).
// After a write, the digest of the bytes written. After a load, the digest is left to be
// taken (digest_pending): it is that of the loaded list as a save writes it, taken at the
// next save before the list changes (core/settings/file/settings_change.h), so that no
// start pays for hashing the file it reads. Not `known` when there is nothing to compare
// with: any file then counts as changed.
struct SettingsSeen {
    bool known = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool digest_pending = false;
    ContentDigest::Value digest = {};
};

// The failure as one line that starts with the settings file's full path (a relative
// path is taken from the working folder), for the window to write after "sysdeck: ": what
// went wrong in plain words, the state the file is left in, and the system's text for
// why when a call failed, e.g.
//   /home/u/settings/systems.cfg: cannot load the settings: at byte 17: unknown opcode
//   'Z'; the settings file is unchanged
//   /home/u/settings/systems.cfg: cannot save the settings: writing the new list failed;
//   the settings file is unchanged: No space left on device
std::string describe(const SettingsFileFailure& failure);
// The same in words that the window tells in the user's language.
Sentence sentence_for(const SettingsFileFailure& failure);

// The disk operations that write a new file, replaceable so that tests can make the disk
// fail (root passes every permission check, so a read-only folder proves nothing). Each
// gives 0 on success or an errno value.
struct RewriteSteps {
    int (*write_all)(int fd, std::string_view bytes);  // all of one piece, or a failure
    int (*sync)(int fd);                               // flush the file to the disk
};

// The real operations: write(2) until every byte is written, and fsync(2).
RewriteSteps disk_rewrite_steps();

// The load in its two parts, so that start-up can run the first on another thread while
// the toolkit starts (core/settings/file/settings_prefetch.h).
//
// read_settings_file is what the load does that nobody can see: it follows the links,
// looks at what stands at the path, checks the folder, opens the file without blocking,
// reads and parses it, or finds that nothing is there. It may run on any thread.
struct SettingsFileRead {
    std::string path;    // the settings path as given
    FinalTarget target;  // where it leads; nothing there (exists false): the file is missing
    SystemMap systems;   // the file's map; empty when the file is missing
    SettingsSeen seen;   // the file read, when it was there
};
Result<SettingsFileRead, SettingsFileFailure> read_settings_file(const std::string& path);

// finish_settings_load is the rest, run where the load belongs (the window's
// construction): it creates the file that was missing, holding the empty map, with
// `steps`, and gives the map, or the failure of either part. A file that appeared at the
// path after it was found missing (another Sysdeck starting in the same folder) is read as
// it now is. `seen`, when given, is set to the file read or made.
Result<SystemMap, SettingsFileFailure> finish_settings_load(
    Result<SettingsFileRead, SettingsFileFailure> read,
    const RewriteSteps& steps = disk_rewrite_steps(), SettingsSeen* seen = nullptr);

// The two parts in one go.
inline Result<SystemMap, SettingsFileFailure> load_settings_file(const std::string& path) {
    return finish_settings_load(read_settings_file(path));
}

Result<Done, SettingsFileFailure> rewrite_settings_file(
    const std::string& path, const SystemMap& systems,
    const RewriteSteps& steps = disk_rewrite_steps());

}  // namespace sysdeck
