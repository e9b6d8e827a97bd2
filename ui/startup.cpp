/*
 * Builds both strings anew on each call from the shared constants.
 */
#include "ui/startup.h"

#include "ui/constants.h"

std::string application_signature() {
    return std::string("application/x-vnd.") + Creator + "-" + AppName;
}

std::string window_title() { return std::string(AppName) + " " + Version; }
