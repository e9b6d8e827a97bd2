// The two strings start-up composes from the constants: the application signature and the
// main window's title.
#pragma once

#include <string>

// "application/x-vnd." + Creator + "-" + AppName.
std::string application_signature();
// AppName + " " + Version.
std::string window_title();
