// Alerts answer with the index of the pressed button; Enter presses the last one, Escape the
// only one. They show the icon of their type and open centred over their window.
#include "platform/Alert.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <utility>
#include <vector>

#include "form_window.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"

namespace {

TEST(Alert, GoAnswersWithTheIndexOfThePressedButton) {
    struct Case {
        std::vector<const char*> buttons;
        int press;
    } cases[] = {{{"Ok"}, 0},
                 {{"No", "Yes"}, 0},
                 {{"No", "Yes"}, 1},
                 {{"A", "B", "C"}, 2},
                 {{"A", "B", "C"}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons.size() << " buttons, press " << c.press);
        QStringList shown;
        platform::test::PressAlertButtonWhenShown(c.press, [&](QWidget* alert) {
            for (int i = 0; platform::test::AlertButton(alert, i) != nullptr; ++i) {
                shown << platform::test::AlertButton(alert, i)->text();
            }
        });
        auto* alert =
            new BAlert("Title", "Text", c.buttons[0], c.buttons.size() > 1 ? c.buttons[1] : nullptr,
                       c.buttons.size() > 2 ? c.buttons[2] : nullptr);
        EXPECT_EQ(alert->Go(), c.press);
        QStringList expected;
        for (const char* label : c.buttons) expected << label;
        EXPECT_EQ(shown, expected);  // left to right in the order given
    }
}

TEST(Alert, EnterPressesTheLastButtonAndEscapeDoesNotClose) {
    platform::test::WhenAlertShown([](QWidget* alert) {
        QTest::keyClick(alert, Qt::Key_Escape);
        QTest::keyClick(alert, Qt::Key_Return);
    });
    EXPECT_EQ((new BAlert("Title", "Text", "Cancel", "Remove"))->Go(), 1);
}

TEST(Alert, ShowsItsTextAndTitleWithReplacementCharacters) {
    QString text;
    QString title;
    platform::test::PressAlertButtonWhenShown(0, [&](QWidget* alert) {
        text = platform::test::AlertText(alert);
        title = alert->windowTitle();
    });
    (new BAlert("Sysdeck Problem", "Invalid Folder Path \xFF", "Ok"))->Go();
    EXPECT_EQ(title, "Sysdeck Problem");
    EXPECT_TRUE(text.startsWith("Invalid Folder Path "));
    EXPECT_TRUE(text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(platform::test::ActiveAlert(), nullptr);  // gone once Go returned
}

}  // namespace

namespace {

// After the alert the window has the keyboard again: its shortcuts and focus work at once.
TEST(Alert, WindowThatWasActiveIsActiveAgainAfterwards) {
    sysdeck::test::FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    form.window->onMessage = [](BMessage* message) {
        if (message->what != 9) return;
        platform::test::PressAlertButtonWhenShown(0);
        (new BAlert("About", "Text", "Ok"))->Go();
    };
    EXPECT_EQ(form.window->PostMessage(9), B_OK);
    ASSERT_TRUE(
        sysdeck::test::wait_handling_events([&] { return form.window->received.size() == 1; }));
    QWidget* top = platform::test::WidgetOf(form.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top, 30'000));
    QTest::keyClick(top, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received.back(), (sysdeck::test::Received{1, -2}));
    form.window->Quit();
}

}  // namespace

namespace {

// A window that keeps, in order, the messages it handles and the close requests it is
// asked about, and refuses to close.
class LoggingWindow : public sysdeck::test::RecordingWindow {
public:
    bool QuitRequested() override {
        log.push_back("close requested");
        return false;
    }
    std::vector<std::string> log;
};

// The close box clicked while an alert waits: the request is not lost, but handled after
// the handler that shows the alert, in the order it came among the window's messages.
TEST(Alert, CloseBoxClickedWhileAnAlertWaitsIsHandledAfterIt) {
    auto* window = new LoggingWindow();
    ASSERT_TRUE(window->ShowAndActivate());
    window->onMessage = [window](BMessage* message) {
        window->log.push_back("handle " + std::to_string(message->what));
        if (message->what != 1) return;
        platform::test::PressAlertButtonWhenShown(0, [window](QWidget*) {
            EXPECT_EQ(window->PostMessage(2), B_OK);
            platform::test::ClickCloseBox(window);
            EXPECT_EQ(window->PostMessage(3), B_OK);
        });
        (new BAlert("Title", "Text", "Ok"))->Go();
        window->log.push_back("alert answered");
    };
    EXPECT_EQ(window->PostMessage(1), B_OK);
    ASSERT_TRUE(sysdeck::test::wait_handling_events([window] { return window->log.size() == 5; }));
    EXPECT_EQ(window->log, (std::vector<std::string>{"handle 1", "alert answered", "handle 2",
                                                     "close requested", "handle 3"}));
    window->agreeToQuit = true;
    window->Quit();
}

// While an alert waits, the window behind it takes no clicks, keys or shortcuts.
TEST(Alert, WindowBehindTakesNoInputWhileAnAlertWaits) {
    sysdeck::test::FormWindow form;
    for (int i = 0; i < 3; ++i) form.systems->AddItem(new BStringItem("row " + std::to_string(i)));
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* top = platform::test::WidgetOf(form.window);
    QWidget* viewport = platform::test::ViewportOf(form.systems);
    form.window->onMessage = [&](BMessage* message) {
        if (message->what != 9) return;
        platform::test::PressAlertButtonWhenShown(0, [&](QWidget*) {
            const QPoint row = platform::test::RowRect(form.systems, 1).center();
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(top, row));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, row);
            QTest::keyClick(platform::test::FocusWidgetOf(form.systems), Qt::Key_Down);
            QTest::keyClick(platform::test::FocusWidgetOf(form.systems), Qt::Key_R,
                            Qt::ControlModifier);
            QTest::mouseClick(platform::test::WidgetOf(form.button), Qt::LeftButton);
        });
        (new BAlert("About", "Text", "Ok"))->Go();
    };
    EXPECT_EQ(form.window->PostMessage(9), B_OK);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received, (std::vector<sysdeck::test::Received>{{9, -2}}));
    EXPECT_EQ(form.systems->CurrentSelection(), -1);
    while (form.systems->CountItems() > 0) delete form.systems->RemoveItem(int32(0));
    form.window->Quit();
}

// An alert shown while another waits takes the input; the outer one has it again after.
TEST(Alert, AnAlertInsideAnotherTakesTheInput) {
    int inner = -1;
    platform::test::WhenAlertShown([&inner](QWidget* outer) {
        platform::test::PressAlertButtonWhenShown(
            1, [outer](QWidget* shown) { EXPECT_NE(shown, outer); });
        inner = (new BAlert("Inner", "Text", "A", "B"))->Go();
        QTest::mouseClick(platform::test::AlertButton(outer, 0), Qt::LeftButton);
    });
    EXPECT_EQ((new BAlert("Outer", "Text", "Ok", "Other"))->Go(), 0);
    EXPECT_EQ(inner, 1);
}

}  // namespace

namespace {

// Escape and the close box answer an alert of one button with it; an alert that offers a
// choice waits for one of its buttons (here Return presses the last).
TEST(Alert, EscapeAndTheCloseBoxAnswerWithTheOnlyButton) {
    const std::vector<std::pair<const char*, void (*)(QWidget*)>> ways = {
        {"Escape",
         [](QWidget* alert) {
             QTest::keyClick(platform::test::AlertButton(alert, 0), Qt::Key_Escape);
         }},
        {"close box", [](QWidget* alert) { platform::test::ClickCloseBox(alert); }},
    };
    for (const auto& [way, answer] : ways) {
        SCOPED_TRACE(way);
        platform::test::WhenAlertShown(answer);
        EXPECT_EQ((new BAlert("About", "Text", "Ok"))->Go(), 0);
        platform::test::WhenAlertShown([answer](QWidget* alert) {
            answer(alert);
            QTest::keyClick(alert, Qt::Key_Return);
        });
        EXPECT_EQ((new BAlert("Title", "Text", "Cancel", "Remove"))->Go(), 1);
    }
}

// The minimise and maximise buttons that a window manager shows all the same leave the
// alert as it was: on the screen, of its size, waiting for its answer.
TEST(Alert, MinimisedOrMaximisedItComesBackAsItWas) {
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        SCOPED_TRACE(state);
        bool back = false;
        platform::test::WhenAlertShown([&](QWidget* alert) {
            const QSize size = alert->size();
            alert->setWindowState(state);
            back = sysdeck::test::wait_handling_events([&] {
                return alert->isVisible() && alert->windowState() == Qt::WindowNoState &&
                       alert->size() == size;
            });
            QTest::mouseClick(platform::test::AlertButton(alert, 0), Qt::LeftButton);
        });
        EXPECT_EQ((new BAlert("About", "Text", "Ok"))->Go(), 0);
        EXPECT_TRUE(back);
    }
}

// The icon tells what the alert is: a failure warns, a notice informs.
TEST(Alert, ShowsTheIconOfItsType) {
    using platform::test::AlertIcon;
    struct Case {
        alert_type type;
        AlertIcon icon;
    } cases[] = {{B_WARNING_ALERT, AlertIcon::warning},
                 {B_INFO_ALERT, AlertIcon::information},
                 {B_STOP_ALERT, AlertIcon::critical},
                 {B_EMPTY_ALERT, AlertIcon::none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        AlertIcon shown = AlertIcon::other;
        platform::test::PressAlertButtonWhenShown(
            0, [&](QWidget* alert) { shown = platform::test::AlertIconOf(alert); });
        (new BAlert("Sysdeck Problem", "Text", "Ok", nullptr, nullptr, B_WIDTH_AS_USUAL, c.type))
            ->Go();
        EXPECT_EQ(shown, c.icon);
    }
    // Made without a type, an alert informs.
    AlertIcon shown = AlertIcon::other;
    platform::test::PressAlertButtonWhenShown(
        0, [&](QWidget* alert) { shown = platform::test::AlertIconOf(alert); });
    (new BAlert("About", "Text", "Ok"))->Go();
    EXPECT_EQ(shown, AlertIcon::information);
}

// An alert has neither a maximise nor a minimise button, keeps its size, and opens centred
// over the window it answers for.
TEST(Alert, OpensCentredOverItsWindowAtAFixedSize) {
    sysdeck::test::FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* top = platform::test::WidgetOf(form.window);
    top->move(300, 200);
    ASSERT_TRUE(
        sysdeck::test::wait_handling_events([top] { return top->pos() == QPoint(300, 200); }));
    QRect shown;
    Qt::WindowFlags flags;
    QSize least, most;
    form.window->onMessage = [&](BMessage* message) {
        if (message->what != 9) return;
        platform::test::PressAlertButtonWhenShown(0, [&](QWidget* alert) {
            shown = alert->frameGeometry();
            flags = alert->windowFlags();
            least = alert->minimumSize();
            most = alert->maximumSize();
        });
        (new BAlert("About", "A text of some length, to make the alert wide.", "Ok"))->Go();
    };
    EXPECT_EQ(form.window->PostMessage(9), B_OK);
    ASSERT_TRUE(form.window->Settle());
    ASSERT_FALSE(shown.isEmpty());
    const QPoint off = shown.center() - top->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()), 1) << "alert at " << shown.x() << "," << shown.y();
    EXPECT_LE(std::abs(off.y()), 1) << "alert at " << shown.x() << "," << shown.y();
    EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(least, most);
    form.window->Quit();
}

// Keys that reach the window before a menu's popup has taken the keyboard (a busy program
// opens it late) can choose an item and close the popup before the toolkit hears that the
// popup took the focus; the toolkit then holds the closed popup as the active window. An
// alert opened then still belongs to the shown window.
TEST(Alert, BelongsToTheShownWindowWhenAClosedPopupIsActive) {
    sysdeck::test::FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* top = platform::test::WidgetOf(form.window);
    QMenu popup;
    popup.addAction("Item");
    popup.popup(top->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(sysdeck::test::wait_handling_events([&] { return popup.isVisible(); }));
    popup.hide();
    platform::test::FocusFromWindowSystem(&popup);
    ASSERT_EQ(QApplication::activeWindow(), &popup);
    QWindow* belongsTo = nullptr;
    form.window->onMessage = [&](BMessage* message) {
        if (message->what != 9) return;
        platform::test::PressAlertButtonWhenShown(
            0, [&](QWidget* alert) { belongsTo = alert->windowHandle()->transientParent(); });
        (new BAlert("About", "Text", "Ok"))->Go();
    };
    EXPECT_EQ(form.window->PostMessage(9), B_OK);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(belongsTo, top->windowHandle());
    form.window->Quit();
}

// A key as the window system delivers it, with the time it was typed (milliseconds).
void TypeAt(QWidget* to, Qt::Key key, const QString& text, quint64 when) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(when);
        QApplication::sendEvent(to, &event);
    }
}

// Typing "gone two" into the systems list: the "g" selects "Gone", whose handler opens an
// alert while the user is still typing. The rest of that burst was meant for the list, so
// its Space does not answer the alert; a key after a pause does. A key that is not typing
// ends the burst at once.
TEST(Alert, KeysOfTheTypingThatOpenedItAreNotItsAnswer) {
    struct Case {
        const char* what;
        std::vector<std::pair<Qt::Key, QString>> toTheList;  // keys 50 ms apart
        QString toTheAlert;                                  // keys 150 ms apart, then
        quint64 pause;                                       // a Space this much later
        bool burstIgnored;
    } cases[] = {
        {"typing on", {{Qt::Key_G, "g"}}, "one two", 2000, true},
        {"an arrow after typing", {{Qt::Key_X, "x"}, {Qt::Key_Down, ""}}, "", 0, false},
    };
    quint64 start = 5'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start += 100'000;
        sysdeck::test::FormWindow form;
        for (const char* name : {"Gone", "Two"}) form.systems->AddItem(new BStringItem(name));
        ASSERT_TRUE(form.window->ShowAndActivate());
        bool shownAfterTheBurst = false;
        bool answeredBySpace = false;
        form.window->onMessage = [&](BMessage* message) {
            if (message->what != 1009) return;
            platform::test::WhenAlertShown([&](QWidget* alert) {
                QWidget* ok = platform::test::AlertButton(alert, 0);
                quint64 when = start + 50 * c.toTheList.size();
                for (const QChar typed : c.toTheAlert) {
                    when += 150;
                    const Qt::Key key =
                        typed == u' ' ? Qt::Key_Space : Qt::Key(typed.toUpper().unicode());
                    TypeAt(ok, key, typed, when);
                }
                shownAfterTheBurst = alert->isVisible();
                TypeAt(ok, Qt::Key_Space, " ", when + 150 + c.pause);
                answeredBySpace = !alert->isVisible();
                if (!answeredBySpace) QTest::mouseClick(ok, Qt::LeftButton);
            });
            (new BAlert("Invalid Folder Path", "Text", "Ok"))->Go();
        };
        for (size_t i = 0; i < c.toTheList.size(); ++i) {
            TypeAt(platform::test::FocusWidgetOf(form.systems), c.toTheList[i].first,
                   c.toTheList[i].second, start + 50 * i);
        }
        ASSERT_TRUE(
            sysdeck::test::wait_handling_events([&] { return !form.window->received.empty(); }));
        ASSERT_TRUE(form.window->Settle());
        EXPECT_TRUE(shownAfterTheBurst);
        EXPECT_TRUE(answeredBySpace);
        EXPECT_EQ(form.window->received, (std::vector<sysdeck::test::Received>{{1009, 0}}));
        while (form.systems->CountItems() > 0) delete form.systems->RemoveItem(int32(0));
        form.window->Quit();
    }
}

// The burst belongs to the window whose list was typed into: an alert over another window
// takes the next key at once, however soon it comes.
TEST(Alert, TypingIntoAnotherWindowsListDoesNotHoldBackItsAnswer) {
    const quint64 start = 9'000'000;
    sysdeck::test::FormWindow typedInto;
    typedInto.systems->AddItem(new BStringItem("Gone"));
    ASSERT_TRUE(typedInto.window->ShowAndActivate());
    TypeAt(platform::test::FocusWidgetOf(typedInto.systems), Qt::Key_G, "g", start);
    ASSERT_TRUE(typedInto.window->Settle());
    ASSERT_EQ(typedInto.systems->CurrentSelection(), 0);  // the key was taken as typing

    sysdeck::test::FormWindow other;
    ASSERT_TRUE(other.window->ShowAndActivate());
    bool answeredBySpace = false;
    platform::test::WhenAlertShown([&](QWidget* alert) {
        QWidget* ok = platform::test::AlertButton(alert, 0);
        TypeAt(ok, Qt::Key_Space, " ", start + 150);
        answeredBySpace = !alert->isVisible();
        if (!answeredBySpace) QTest::mouseClick(ok, Qt::LeftButton);
    });
    (new BAlert("Title", "Text", "Ok"))->Go();
    EXPECT_TRUE(answeredBySpace);
    delete typedInto.systems->RemoveItem(int32(0));
    other.window->Quit();
    typedInto.window->Quit();
}

}  // namespace
