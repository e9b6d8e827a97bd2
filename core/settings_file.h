// The settings file on disk ("settings/systems.cfg" relative to the working directory in
// the program; the path is a parameter so that tests use a temporary folder).
//
// load_settings_file reads the file into a map, or creates it holding the empty map when
// no entry exists at the path. It creates no folder. On failure it gives a one-line
// reason naming the file (and for bad bytes the offset and what was wrong) and never
// touches the file.
//
// rewrite_settings_file replaces the file's content atomically: the new bytes go to a
// temporary file in the same folder, are flushed, and the temporary file is renamed over
// the old one. On any failure the old file stays byte for byte as it was, the temporary
// file is removed, and the one-line reason is returned.
#pragma once

#include <string>

#include "core/result.h"
#include "core/system_map.h"

namespace sysdeck {

inline constexpr const char* kSettingsPath = "settings/systems.cfg";

Result<SystemMap, std::string> load_settings_file(const std::string& path);
Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems);

}  // namespace sysdeck
