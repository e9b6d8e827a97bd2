// The folder that holds the settings file must exist and take writes before the load runs:
// the load creates no folder, and every change is written back as soon as it is made.
#pragma once

#include <optional>
#include <string>

// Why the folder of `settings_path` cannot hold the settings, as one line naming it and
// what the user can do; nothing when it can.
std::optional<std::string> settings_folder_problem(const std::string& settings_path);
