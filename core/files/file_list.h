// The file list of a system: which folder to list, the listing itself and the extension
// filter. Nothing here needs a window; the window only shows the names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"
#include "core/files/name_list.h"
#include "core/model/system_record.h"

namespace sysdeck {

struct FolderChoice {
    std::string folder;  // the record's Folder exactly as stored, or the default folder
    bool guarded;        // true for the record's own Folder: a failure shows the alert
};

// The record's Folder when it is not empty, else `default_folder` (unguarded).
FolderChoice choose_folder(std::string_view record_folder, std::string_view default_folder);

// invalid_path: the Folder holds a NUL byte, so no folder has that name (the system would
// take the bytes before it for another folder's name).
enum class ListingFailureKind { missing, not_a_folder, not_readable, invalid_path };

struct ListingFailure {
    ListingFailureKind kind;
    std::string folder;
    std::string reason;  // the operating system's reason, e.g. strerror(errno)
};

// The failure for the operating system's `error` on `folder`: ENOENT is missing, ENOTDIR
// not a folder, anything else not readable.
ListingFailure failure_for(const std::string& folder, int error);
// The failure for a folder that holds a NUL byte.
ListingFailure nul_byte_failure(const std::string& folder);

// One line such as `cannot list folder "/x": missing (No such file or directory)`, for
// the window to write after "sysdeck: ". The kinds read "missing", "not a folder", "not
// readable" and "not a valid path"; the folder is quoted with its control bytes escaped.
std::string describe(const ListingFailure& failure);

// Every name of `folder` except "." and "..", of every kind and dotfiles included, in
// the directory's own order, read whole in one pass before anything is returned; no
// sorting and no per-entry query. The kind follows the operating system's error:
// ENOENT is missing, ENOTDIR not a folder, anything else (EACCES...) not readable; a
// folder holding a NUL byte is not a valid path and is never handed to the system.
Result<NameList, ListingFailure> list_folder(const std::string& folder);

// list_folder keeping only the names that match `extensions` (every name when the text
// is empty). The same single pass, and still nothing is returned before it has ended, so
// a failure half-way gives no partial list; names that are dropped are never copied.
Result<NameList, ListingFailure> list_matching_entries(const std::string& folder,
                                                       std::string_view extensions);

// list_matching_entries, the folder read by a child process made for it that hands the
// names over a pipe. A folder that never answers (a network share whose server has gone)
// can hold whoever reads it in the kernel for good, beyond the reach of any signal; so
// held, a child process keeps nobody else from ending, where a thread would keep its whole
// process from ending. The caller waits in reading the pipe, which a signal does end. The
// child holds no descriptor of the caller's but the pipe. Where no child can be made, the
// folder is read here.
Result<NameList, ListingFailure> list_matching_entries_apart(const std::string& folder,
                                                             std::string_view extensions);

// The File Extensions text cut at every ",": pieces may be empty; nothing is trimmed.
std::vector<std::string_view> extension_pieces(std::string_view extensions);

// Whether `name`'s last four bytes (the whole name when shorter) equal one of `pieces`,
// byte for byte. A piece longer than four bytes or empty matches no directory entry.
bool matches_extension(std::string_view name, const std::vector<std::string_view>& pieces);

// The names to show for `record`: its chosen folder listed and filtered by its
// extensions (no filter when the extensions text is empty), in the directory's order.
struct FileList {
    FolderChoice choice;
    Result<NameList, ListingFailure> names;
};
FileList list_system_files(RecordView record, std::string_view default_folder);

}  // namespace sysdeck
