// The window's texts in the user's language (platform/Translation.h): marked words, and
// sentences with their places filled.
#pragma once

#include <string>

#include "core/common/wording.h"

std::string told(const sysdeck::Words& words);
std::string told(const sysdeck::Sentence& sentence);
