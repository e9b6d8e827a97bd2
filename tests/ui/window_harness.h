// The main window as start-up makes it, driven with real mouse and key events. Every test
// of this program shares one MainApp, made as the program makes it; each test opens its
// window through MainApp::ReadyToRun in its own working directory (see workspace.h).
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/ListView.h"
#include "platform/Window.h"
#include "tests/support/toolkit_waiting.h"

class MainApp;

namespace sysdeck::test {

// How long the windows of these tests wait for a listing before they go on: as long as
// a test waits for anything (the window's own bound is the program's, kListingBound).
inline constexpr std::chrono::milliseconds kTestListingWait{30000};

// The process's one application object, made with the program's signature, frame and title.
MainApp& shared_app();

// Handles every message the windows have queued, and the events that lead to them.
// Waiting for longer is tests/support/toolkit_waiting.h.
void settle();

// Opens the "File" menu of `window`'s bar with the mouse and clicks the item `label`.
void choose_menu_item(BWindow* window, const QString& label);

// One alert that was shown, as the user saw it.
struct SeenAlert {
    std::string title;
    std::string text;
    int buttons = 0;
    std::string first_button;
    bool warns = false;  // shows the warning icon

    // "title|text|buttons|first button", and "|warning" when it warns.
    std::string line() const;
};

// While it lives, presses the first button of every alert that is shown, and keeps what
// each alert showed.
class AlertAnswerer {
public:
    // `on_seen` hears of each alert just before its button is pressed.
    explicit AlertAnswerer(std::function<void(const SeenAlert&)> on_seen = {});
    ~AlertAnswerer();
    const std::vector<SeenAlert>& seen() const { return seen_; }

private:
    QTimer timer_;
    std::vector<SeenAlert> seen_;
    std::function<void(const SeenAlert&)> on_seen_;
};

class WindowUnderTest {
public:
    // Runs MainApp::ReadyToRun in the current working directory and takes the window it
    // made and showed.
    WindowUnderTest();
    ~WindowUnderTest();
    WindowUnderTest(const WindowUnderTest&) = delete;
    WindowUnderTest& operator=(const WindowUnderTest&) = delete;

    BWindow* window() const { return window_; }
    BView* view(const char* name) const;
    BListView* list(const char* name) const;

    // What the window shows, as its views hold it.
    std::vector<std::string> rows(const char* list_name) const;
    int32 selection(const char* list_name) const;
    std::string text(const char* control_name) const;
    int32 check_value() const;
    std::vector<std::string> form() const;  // the five texts in field order

    // The user's actions.
    void click_row(const char* list_name, int row);
    void click_below_rows(const char* list_name);
    void double_click_row(const char* list_name, int row);
    void press_key(const char* view_name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Types `text` (ASCII) into the view, key after key.
    void type_keys(const char* view_name, const char* text);
    // The same, each key carrying the time `when` (milliseconds) as the window system's
    // keys carry the time they were typed: the test, not the machine's speed, decides
    // which keys come after a pause.
    void type_keys_at(const char* view_name, const char* text, quint64 when);
    void replace_text(const char* control_name, const std::string& text);
    void click_check_box();
    void click_save();
    void press_shortcut(char letter);
    void choose_menu_item(const QString& label);

private:
    BWindow* window_ = nullptr;
};

}  // namespace sysdeck::test
