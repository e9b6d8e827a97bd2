// The languages the desktop asks for, in the order the desktop's conventions give them:
// LANGUAGE (a list separated by colons) first, then the locale of LC_ALL, LC_MESSAGES or
// LANG, the first of them that is set. A locale of C or POSIX, or none, means the
// program's own English, and then LANGUAGE is not read. Each language comes without its
// codeset and modifier ("de_DE.UTF-8" gives "de_DE"); English is "en".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sysdeck {

// The environment's value of a variable, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The languages asked for, most wanted first; empty for English.
std::vector<std::string> desktop_languages(const EnvironmentReader& environment);

}  // namespace sysdeck
