#include "ui/problem_alert.h"

#include "platform/Alert.h"
#include "ui/error_output.h"

void tell_problem(const std::string& reason) {
    write_error_line(reason);
    (new BAlert("Sysdeck Problem", reason.c_str(), "Ok"))->Go();
}
