// Alerts answer with the index of the pressed button; Enter presses the last one.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "platform/Alert.h"
#include "platform/TestAccess.h"

namespace {

TEST(Alert, GoAnswersWithTheIndexOfThePressedButton) {
    struct Case {
        std::vector<const char*> buttons;
        int press;
    } cases[] = {{{"Ok"}, 0}, {{"No", "Yes"}, 0}, {{"No", "Yes"}, 1}, {{"A", "B", "C"}, 2},
                 {{"A", "B", "C"}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons.size() << " buttons, press " << c.press);
        QStringList shown;
        platform::test::PressAlertButtonWhenShown(c.press, [&](QWidget* alert) {
            for (int i = 0; platform::test::AlertButton(alert, i) != nullptr; ++i) {
                shown << platform::test::AlertButton(alert, i)->text();
            }
        });
        auto* alert = new BAlert("Title", "Text", c.buttons[0],
                                 c.buttons.size() > 1 ? c.buttons[1] : nullptr,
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
