// Moving the program into the folder its command line chose, before the window is made:
// from then on the settings path and relative Commands and Folders are taken from there,
// exactly as when Sysdeck is started from a terminal in that folder.
#pragma once

#include <string>

#include "core/program_options.h"
#include "core/result.h"

namespace sysdeck {

// Working folder: nothing to do. Named: enters `directory`, which must exist, as `cd`
// would; nothing is made. Per user: finds the per-user folder from XDG_DATA_HOME, HOME and
// the password database, makes it and its "settings" folder when missing, and enters it.
// Fails with one line naming the folder and the reason.
Result<Done, std::string> enter_start_folder(StartFolder start, const std::string& directory);

}  // namespace sysdeck
