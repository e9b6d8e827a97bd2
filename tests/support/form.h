// What the window's form shows for a stored system: its five texts in field order
// (System Name, Command, CLI Options, Folder, File Extensions).
#pragma once

#include <string>
#include <vector>

#include "core/model/system_record.h"

namespace sysdeck::test {

std::vector<std::string> form_of(const SystemRecord& record);

}  // namespace sysdeck::test
