// The file list of a system: choose its folder, list it, and keep the names that carry
// one of its extensions. Only the window shows the result.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_list.h"

namespace sysdeck {

FolderChoice choose_folder(std::string_view record_folder, std::string_view default_folder) {
    if (record_folder.empty()) return FolderChoice{std::string(default_folder), false};
    return FolderChoice{std::string(record_folder), true};
}

FileList list_system_files(const SystemRecord& record, std::string_view default_folder) {
    FolderChoice choice = choose_folder(record.folder, default_folder);
    Result<std::vector<std::string>, ListingFailure> names = list_folder(choice.folder);
    if (names.ok() && !record.extensions.empty()) {
        const std::vector<std::string_view> pieces = extension_pieces(record.extensions);
        // Filtering in place keeps the directory's order and moves instead of copying.
        std::erase_if(names.value(), [&pieces](const std::string& name) {
            return !matches_extension(name, pieces);
        });
    }
    return FileList{std::move(choice), std::move(names)};
}

}  // namespace sysdeck
