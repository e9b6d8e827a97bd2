/*
 * Keeps one lister and one wait for the whole process in function-local statics, made on first
 * use; the getters hand out copies, so a later replacement leaves what a caller already took
 * unchanged.
 */
#include "ui/folder_lister.h"

#include <utility>

namespace {

sysdeck::FolderReader::Lister& replacement() {
    static sysdeck::FolderReader::Lister lister;
    return lister;
}

std::chrono::milliseconds& bound() {
    static std::chrono::milliseconds wait = kListingBound;
    return wait;
}

}  // namespace

sysdeck::FolderReader::Lister window_folder_lister() {
    // An empty lister tests false and falls through to the folder's own.
    if (replacement()) return replacement();
    return [](const std::string& folder, const std::string& extensions) {
        return sysdeck::list_matching_entries_apart(folder, extensions);
    };
}

void use_window_folder_lister(sysdeck::FolderReader::Lister lister) {
    replacement() = std::move(lister);
}

std::chrono::milliseconds window_listing_bound() { return bound(); }

void use_window_listing_bound(std::chrono::milliseconds wait) { bound() = wait; }
