// The listing behind the window's file list: the folder's own (sysdeck::list_matching_entries)
// unless another was put in its place, as tests do to hold a listing and let it go.
#pragma once

#include <chrono>

#include "core/files/folder_reader.h"

// The lister that windows made from now on use.
sysdeck::FolderReader::Lister window_folder_lister();
// Puts `lister` in the folder's place for the windows made from now on; an empty one puts
// the folder's own back.
void use_window_folder_lister(sysdeck::FolderReader::Lister lister);

// How long the window waits for a listing before it goes on with its messages (it draws
// meanwhile): a local folder of 100,000 names lists in about half of it, so that on a disk
// that answers at once the names are shown before anything else happens, and a pause this
// short goes unseen.
inline constexpr std::chrono::milliseconds kListingBound{50};

// The wait that windows use: kListingBound unless another was put in its place, as tests
// do that must see a local folder's names before the next message however loaded the
// machine is.
std::chrono::milliseconds window_listing_bound();
void use_window_listing_bound(std::chrono::milliseconds bound);
