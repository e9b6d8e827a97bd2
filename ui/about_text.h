// The text of the About box: the window title, who made the program, and the thanks.
#pragma once

#include <string>

std::string about_text(const std::string& title);
