// Alerts answer with the index of the pressed button; Enter presses the last one.
#include "platform/Alert.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "form_window.h"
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
    platform_test::FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    form.window->onMessage = [](BMessage* message) {
        if (message->what != 9) return;
        platform::test::PressAlertButtonWhenShown(0);
        (new BAlert("About", "Text", "Ok"))->Go();
    };
    form.window->PostMessage(9);
    ASSERT_TRUE(platform_test::WaitFor([&] { return form.window->received.size() == 1; }));
    QWidget* top = platform::test::WidgetOf(form.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QTest::keyClick(top, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received.back(), (platform_test::Received{1, -2}));
    form.window->Quit();
}

}  // namespace
