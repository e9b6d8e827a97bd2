// The window's texts in the user's language (platform/Translation.h): marked words, and
// sentences with their places filled; in a right-to-left language each path or name in
// a sentence keeps its own direction.
#pragma once

#include <string>

#include "core/common/wording.h"

std::string told(const sysdeck::Words& words);
std::string told(const sysdeck::Sentence& sentence);
