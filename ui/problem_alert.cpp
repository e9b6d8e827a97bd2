/*
 * Writes a problem's English line first, then shows the translated alert, so the line is out while
 * the alert still waits.
 */
#include "ui/problem_alert.h"

#include <cstdlib>

#include "core/output/console_output.h"
#include "platform/Alert.h"
#include "ui/told.h"

void show_problem(const std::string& text) {
    const std::string title = told(SYSDECK_WORDS("Alert", "Sysdeck Problem"));
    const std::string ok = told(SYSDECK_WORDS("Alert", "Ok"));
    (new BAlert(title.c_str(), text.c_str(), ok.c_str(), nullptr, nullptr, B_WIDTH_AS_USUAL,
                B_WARNING_ALERT))
        ->Go();
}

void tell_problem(const sysdeck::Sentence& reason) {
    sysdeck::report_failure(reason.english());
    show_problem(told(reason));
}

void end_start_up(const sysdeck::Sentence& reason) {
    tell_problem(reason);
    // Static objects are destroyed here, but the callers' locals, such as start_program's ThisApp,
    // are not.
    std::exit(1);
}
