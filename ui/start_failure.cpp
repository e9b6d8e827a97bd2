/*
 * Writes the line before the alert waits, then ends the program.
 */
#include "ui/start_failure.h"

#include <cstdlib>

#include "platform/Alert.h"
#include "ui/error_output.h"

void end_start_up(const std::string& reason) {
    write_error_line(reason);
    (new BAlert("Sysdeck Problem", reason.c_str(), "Ok"))->Go();
    std::exit(1);
}
