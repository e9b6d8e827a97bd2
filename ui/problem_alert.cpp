#include "ui/problem_alert.h"

#include <cstdlib>

#include "core/output/console_output.h"
#include "platform/Alert.h"

void show_problem(const std::string& text) {
    (new BAlert("Sysdeck Problem", text.c_str(), "Ok", nullptr, nullptr, B_WIDTH_AS_USUAL,
                B_WARNING_ALERT))
        ->Go();
}

void tell_problem(const std::string& reason) {
    sysdeck::report_failure(reason);
    show_problem(reason);
}

void end_start_up(const std::string& reason) {
    tell_problem(reason);
    std::exit(1);
}
