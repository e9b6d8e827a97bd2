#include "ui/folder_lister.h"

#include <utility>

namespace {

sysdeck::FolderReader::Lister& replacement() {
    static sysdeck::FolderReader::Lister lister;
    return lister;
}

}  // namespace

sysdeck::FolderReader::Lister window_folder_lister() {
    if (replacement()) return replacement();
    return [](const std::string& folder, const std::string& extensions) {
        return sysdeck::list_matching_entries_apart(folder, extensions);
    };
}

void use_window_folder_lister(sysdeck::FolderReader::Lister lister) {
    replacement() = std::move(lister);
}
