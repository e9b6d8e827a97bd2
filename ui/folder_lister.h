// The listing behind the window's file list: the folder's own (sysdeck::list_matching_entries)
// unless another was put in its place, as tests do to hold a listing and let it go.
#pragma once

#include "core/files/folder_reader.h"

// The lister that windows made from now on use.
sysdeck::FolderReader::Lister window_folder_lister();
// Puts `lister` in the folder's place for the windows made from now on; an empty one puts
// the folder's own back.
void use_window_folder_lister(sysdeck::FolderReader::Lister lister);
