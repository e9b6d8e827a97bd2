// The file list of a system: choose its folder, then list it keeping the names that
// carry one of its extensions. Only the window shows the result.
#include "core/files/file_list.h"

#include <string>
#include <string_view>
#include <utility>

namespace sysdeck {

FolderChoice choose_folder(std::string_view record_folder, std::string_view default_folder) {
    if (record_folder.empty()) return FolderChoice{std::string(default_folder), false};
    return FolderChoice{std::string(record_folder), true};
}

FileList list_system_files(RecordView record, std::string_view default_folder) {
    FolderChoice choice = choose_folder(record.folder(), default_folder);
    auto names = list_matching_entries(choice.folder, record.extensions());
    return FileList{std::move(choice), std::move(names)};
}

}  // namespace sysdeck
