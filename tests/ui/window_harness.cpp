/*
 * Drives the program's main window inside the test process. One application is made on first use
 * and kept; a WindowUnderTest has it open a window, finds views in it by name and sends Qt mouse
 * and key events to the widgets behind them. The actions end in settle(), so that a test reads the
 * views after the messages it caused were handled. A missing view is recorded as a failure and
 * returned as null, so the readers and actions need names that exist and are of the expected kind.
 */
#include "window_harness.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"
#include "platform/TextControl.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/folder_lister.h"
#include "ui/startup.h"

namespace sysdeck::test {

namespace pt = platform::test;

namespace {

// The tests read small local folders on a machine that other tests may load: the window
// waits for such a listing as long as a test waits for anything, so that what follows a
// selection finds its names, as on an idle machine. The tests of slow folders put the
// window's own bound back while they run.
const bool waits_for_local_listings = (use_window_listing_bound(kTestListingWait), true);

}  // namespace

MainApp& shared_app() {
    // Never deleted: the toolkit lives until the process ends, as in the program.
    static MainApp* app = new MainApp(application_signature(), WindowSize, window_title());
    return *app;
}

void settle() {
    // Handling one event can post others, as when a click sends a message that changes a list.
    // Five rounds follow such a chain without blocking for events that have yet to come.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Two buttons, the first "No", with the warning icon, under title "T" and text "Gone?" give
// "T|Gone?|2|No|warning".
std::string SeenAlert::line() const {
    return title + "|" + text + "|" + std::to_string(buttons) + "|" + first_button +
           (warns ? "|warning" : "");
}

AlertAnswerer::AlertAnswerer(std::function<void(const SeenAlert&)> on_seen)
    : on_seen_(std::move(on_seen)) {
    // The timer needs the toolkit, which the application sets up; a child that starts as
    // the program does has made its own.
    if (be_app == nullptr) shared_app();
    timer_.setInterval(10);
    // The timer fires from whichever event loop is running, so an alert that holds up the test in
    // a loop of its own is still answered.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* alert = pt::ActiveAlert();
        if (alert == nullptr) return;
        // Everything is read before the click, which may close the alert. The count rises until no
        // button has that index: with buttons 0 and 1 the loop stops at 2.
        SeenAlert seen;
        seen.title = alert->windowTitle().toStdString();
        seen.text = pt::AlertText(alert).toStdString();
        seen.warns = pt::AlertIconOf(alert) == pt::AlertIcon::warning;
        while (pt::AlertButton(alert, seen.buttons) != nullptr) ++seen.buttons;
        QAbstractButton* first = pt::AlertButton(alert, 0);
        if (first != nullptr) seen.first_button = first->text().toStdString();
        seen_.push_back(seen);
        if (on_seen_) on_seen_(seen);
        if (first != nullptr) QTest::mouseClick(first, Qt::LeftButton);
    });
    timer_.start();
}

AlertAnswerer::~AlertAnswerer() { timer_.stop(); }

WindowUnderTest::WindowUnderTest() {
    MainApp& app = shared_app();
    const int32 before = app.CountWindows();
    app.ReadyToRun();
    // The new window is expected at the end of the list: with two open before, it is at index 2.
    // Unless the count rose by exactly one, window_ stays null, which tests check through
    // window().
    if (app.CountWindows() == before + 1) window_ = app.WindowAt(before);
    if (window_ == nullptr) {
        ADD_FAILURE() << "ReadyToRun made no window";
        return;
    }
    QWidget* top = pt::WidgetOf(window_);
    top->activateWindow();
    // The toolkit's focus widget belongs to the active window, and the keyboard actions rely on
    // it, so activation is not left to the window system alone.
    QApplication::setActiveWindow(top);
    settle();
}

WindowUnderTest::~WindowUnderTest() {
    if (window_ != nullptr) window_->Quit();
    // Lets the work queued by closing run before the next test counts the windows.
    settle();
}

BView* WindowUnderTest::view(const char* name) const {
    BView* found = window_->FindView(name);
    if (found == nullptr) ADD_FAILURE() << "no view named \"" << name << "\"";
    return found;
}

BListView* WindowUnderTest::list(const char* name) const {
    return dynamic_cast<BListView*>(view(name));
}

std::vector<std::string> WindowUnderTest::rows(const char* list_name) const {
    std::vector<std::string> texts;
    const BListView* shown = list(list_name);
    for (int32 i = 0; i < shown->CountItems(); ++i) {
        texts.emplace_back(dynamic_cast<const BStringItem*>(shown->ItemAt(i))->Bytes());
    }
    return texts;
}

int32 WindowUnderTest::selection(const char* list_name) const {
    return list(list_name)->CurrentSelection();
}

std::string WindowUnderTest::text(const char* control_name) const {
    return dynamic_cast<BTextControl*>(view(control_name))->Bytes();
}

int32 WindowUnderTest::check_value() const {
    return dynamic_cast<BCheckBox*>(view("chk"))->Value();
}

std::vector<std::string> WindowUnderTest::form() const {
    return {text("sysname"), text("comname"), text("comparam"), text("foldername"),
            text("folderext")};
}

void WindowUnderTest::click_row(const char* list_name, int row) {
    const BListView* shown = list(list_name);
    QTest::mouseClick(pt::ViewportOf(shown), Qt::LeftButton, {}, pt::RowRect(shown, row).center());
    settle();
}

void WindowUnderTest::click_below_rows(const char* list_name) {
    QWidget* viewport = pt::ViewportOf(list(list_name));
    // Three pixels above the lower edge: y is 197 in a viewport 200 high. The rows must leave that
    // strip free, or the click lands on one.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 3));
    settle();
}

void WindowUnderTest::double_click_row(const char* list_name, int row) {
    const BListView* shown = list(list_name);
    QWidget* viewport = pt::ViewportOf(shown);
    const QPoint centre = pt::RowRect(shown, row).center();
    // The single click goes first, as from a real mouse, so the list has handled it when the
    // double click arrives.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
    settle();
}

void WindowUnderTest::press_key(const char* view_name, Qt::Key key,
                                Qt::KeyboardModifiers modifiers) {
    // The widget that takes a view's keys need not be the view's own: for a text control it is the
    // entry field inside.
    QWidget* target = pt::FocusWidgetOf(view(view_name));
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, key, modifiers);
    settle();
}

void WindowUnderTest::type_keys(const char* view_name, const char* text) {
    QWidget* target = pt::FocusWidgetOf(view(view_name));
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(target, text);
    settle();
}

void WindowUnderTest::type_keys_at(const char* view_name, const char* text, quint64 when) {
    QWidget* target = pt::FocusWidgetOf(view(view_name));
    target->setFocus(Qt::OtherFocusReason);
    for (const char* typed = text; *typed != '\0'; ++typed) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Built by hand so that the time can be set. Press and release share it, so calls with
            // 1000 and 1200 are 200 ms apart however slowly the test runs.
            QKeyEvent key(type, QTest::asciiToKey(*typed), Qt::NoModifier, QString(QChar(*typed)));
            key.setTimestamp(when);
            QApplication::sendEvent(target, &key);
        }
    }
    settle();
}

void WindowUnderTest::replace_text(const char* control_name, const std::string& text) {
    QWidget* field = pt::FocusWidgetOf(view(control_name));
    // The click gives the field the focus; selecting all and deleting empties it, so an empty
    // `text` leaves it empty.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromStdString(text));
    settle();
}

void WindowUnderTest::click_check_box() {
    QWidget* box = pt::WidgetOf(view("chk"));
    // Near the left edge, where the indicator is, because the widget may be wider than its text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    settle();
}

void WindowUnderTest::click_save() {
    QTest::mouseClick(pt::WidgetOf(view("save")), Qt::LeftButton);
    settle();
}

void WindowUnderTest::press_shortcut(char letter) {
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = focused != nullptr ? focused : pt::WidgetOf(window_);
    QTest::keyClick(target, letter, Qt::ControlModifier);
    settle();
}

void choose_menu_item(BWindow* window, const QString& label) {
    QWidget* barWidget = pt::WidgetOf(window->FindView("Bar"));
    auto* bar = qobject_cast<QMenuBar*>(barWidget);
    // The view's widget may be the menu bar itself or a holder around it.
    if (bar == nullptr) bar = barWidget->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->actions().isEmpty());
    QAction* file = bar->actions().first();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    QMenu* menu = file->menu();
    ASSERT_NE(menu, nullptr);
    // The item's place is asked for only once the menu is on the screen. A failed assertion here
    // returns from this function, not from the calling test.
    ASSERT_TRUE(wait_handling_events([menu] { return menu->isVisible(); }));
    QAction* item = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == label) item = action;
    }
    ASSERT_NE(item, nullptr) << label.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    settle();
}

void WindowUnderTest::choose_menu_item(const QString& label) {
    test::choose_menu_item(window_, label);
}

}  // namespace sysdeck::test
