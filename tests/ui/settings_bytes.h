// The bytes of a settings file as Sysdeck writes it, made here independently of the
// program's writer so that a test can compare the file with what it must hold.
#pragma once

#include <string>
#include <vector>

#include "core/system_record.h"

std::string settings_file_of(const std::vector<sysdeck::SystemRecord>& systems);
