// Composing a launch: the file path of the invoked entry where the file list found it,
// and the command line made of the Command, the CLI Options and the quoted file path.
// The Command and the CLI Options are the user's shell text and go in unchanged.
#include <string>
#include <string_view>

#include "core/launch/launching.h"

namespace sysdeck {

namespace {

// `folder` and `name` with one "/" between them unless `folder` already ends in one.
std::string joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

std::string launch_file_path(std::string_view folder, std::string_view entry,
                             std::string_view default_folder, std::string_view working_directory) {
    if (folder.empty()) return joined(default_folder, entry);
    // The command runs in its own directory, so a relative Folder is pinned to the
    // launcher's working directory, where the file list read it.
    if (folder.front() != '/') return joined(joined(working_directory, folder), entry);
    return joined(folder, entry);
}

std::string compose_command_line(RecordView record, int options_after, std::string_view entry,
                                 std::string_view default_folder,
                                 std::string_view working_directory) {
    const std::string file = quote_shell_word(
        launch_file_path(record.folder(), entry, default_folder, working_directory));
    std::string line;
    line.reserve(record.command().size() + record.options().size() + file.size() + 2);
    line += record.command();
    line += ' ';
    if (options_after != 0) {
        line += file;
        line += ' ';
        line += record.options();
    } else {
        line += record.options();
        line += ' ';
        line += file;
    }
    return line;
}

}  // namespace sysdeck
