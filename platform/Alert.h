// A modal alert: a text and up to three buttons, left to right in the order given; the
// last button is the default one and answers Enter. Go() shows it, waits for a button
// while the windows keep repainting (their queued messages wait until the handler that
// called Go returns), then deletes the alert. The alert has no close box, so Go() always
// answers with a button; Escape presses the button of an alert that has only one. The
// alert opens centred over the active window, without maximise or minimise buttons, with
// the icon of its type. Keys still being typed into a list when the alert opens (a row
// found by its first letters may open one) are not taken as its answer.
#pragma once

#include <string>
#include <vector>

#include "platform/SupportDefs.h"

enum button_width {
    B_WIDTH_AS_USUAL,
    B_WIDTH_FROM_WIDEST,
    B_WIDTH_FROM_LABEL,
};

enum alert_type {
    B_EMPTY_ALERT,
    B_INFO_ALERT,
    B_IDEA_ALERT,
    B_WARNING_ALERT,
    B_STOP_ALERT,
};

class BAlert {
public:
    // Texts are bytes; invalid UTF-8 is shown with replacement characters.
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);
    BAlert(const BAlert&) = delete;
    BAlert& operator=(const BAlert&) = delete;
    ~BAlert();

    // The index of the button pressed (0 for button0). Deletes the alert.
    int32 Go();

    const char* Title() const;
    const char* Text() const;

private:
    std::string fTitle;
    std::string fText;
    std::vector<std::string> fButtons;
    button_width fWidth;
    alert_type fType;
};
