// Controls post their messages to their window when the user acts on them, never for the
// program's calls; text controls keep the exact bytes they were given.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Font.h"
#include "platform/TestAccess.h"
#include "platform/TextControl.h"
#include "test_support.h"

using sysdeck::test::Received;
using sysdeck::test::RecordingWindow;

namespace {

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        window = new RecordingWindow(BRect(100, 100, 499, 299));
        text = new BTextControl(BRect(5, 20, 300, 35), "text", "Label", "start", new BMessage(0),
                                B_FOLLOW_TOP);
        text->SetDivider(90);
        check = new BCheckBox(BRect(97, 60, 250, 75), "check", "Check", new BMessage(234));
        button = new BButton(BRect(5, 100, 100, 115), "button", "Press", new BMessage(616),
                             B_FOLLOW_TOP, B_WILL_DRAW);
        window->AddChild(text);
        window->AddChild(check);
        window->AddChild(button);
        ASSERT_TRUE(window->ShowAndActivate());
    }
    void TearDown() override { window->Quit(); }
    std::vector<Received> Messages() {
        EXPECT_TRUE(window->Settle());
        std::vector<Received> got = window->received;
        window->received.clear();
        return got;
    }
    QLineEdit* Edit() { return qobject_cast<QLineEdit*>(platform::test::FocusWidgetOf(text)); }

    RecordingWindow* window = nullptr;
    BTextControl* text = nullptr;
    BCheckBox* check = nullptr;
    BButton* button = nullptr;
};

TEST_F(ControlsTest, TextGivesBackTheBytesSetUntilTheUserEdits) {
    const std::string cases[] = {
        "",
        "plain",
        "caf\xC3\xA9",         // valid UTF-8
        "bad \xFF\xFE bytes",  // not UTF-8 at all
        "cut \xC3",            // a sequence that stops short
        "over \xC0\xAF long",  // an overlong encoding
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        text->SetText(bytes.c_str());
        EXPECT_EQ(std::string(text->Text()), bytes);
        EXPECT_EQ(Edit()->text(), QString::fromUtf8(bytes));
    }
    text->SetText(std::string("bad \xFF"));
    EXPECT_TRUE(Edit()->text().contains(QChar::ReplacementCharacter));

    // What the user types comes back as UTF-8 of what the field shows.
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClicks(Edit(), "x");
    EXPECT_EQ(std::string(text->Text()), std::string("bad \xEF\xBF\xBDx"));
    // Setting the text again makes the stored bytes count once more.
    text->SetText(std::string("\xFF"));
    EXPECT_EQ(std::string(text->Text()), std::string("\xFF"));
    const std::string withNul("before\0after", 12);
    text->SetText(withNul);
    EXPECT_EQ(text->Bytes(), withNul);
    EXPECT_STREQ(text->Text(), "before");  // a C string ends at the NUL
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

TEST_F(ControlsTest, EnterInATextControlPostsItsMessageAndTypingDoesNot) {
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClicks(Edit(), "typed");
    EXPECT_EQ(Messages(), std::vector<Received>{});
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(Messages(), (std::vector<Received>{{0, -2}}));
    EXPECT_STREQ(text->Text(), "starttyped");
}

TEST_F(ControlsTest, CheckBoxFlipsAndPostsForClickAndSpaceButNotForSetValue) {
    QWidget* box = platform::test::WidgetOf(check);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_EQ(Messages(), (std::vector<Received>{{234, -2}}));
    EXPECT_EQ(check->Value(), B_CONTROL_ON);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Messages(), (std::vector<Received>{{234, -2}}));
    EXPECT_EQ(check->Value(), B_CONTROL_OFF);

    check->SetValue(B_CONTROL_ON);
    EXPECT_EQ(check->Value(), B_CONTROL_ON);
    check->SetValue(B_CONTROL_OFF);
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

TEST_F(ControlsTest, ButtonPostsForClickSpaceAndEnter) {
    QWidget* widget = platform::test::WidgetOf(button);
    QTest::mouseClick(widget, Qt::LeftButton);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Space);
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Messages(), (std::vector<Received>(4, {616, -2})));
    // Enter with Ctrl or Alt is not the button's: nothing is pressed.
    QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

// The frames are 16 pixels high, less than the font needs: the controls grow down.
TEST_F(ControlsTest, ControlsAreAtLeastAsTallAsTheirFontNeedsAndKeepTheirTop) {
    QWidget* edit = Edit();
    EXPECT_GE(platform::test::WidgetOf(text)->height(), edit->sizeHint().height());
    EXPECT_GT(edit->sizeHint().height(), 16);
    for (BView* view : {static_cast<BView*>(check), static_cast<BView*>(button)}) {
        SCOPED_TRACE(view->Name());
        QWidget* widget = platform::test::WidgetOf(view);
        EXPECT_GE(widget->height(), widget->sizeHint().height());
    }
    const BRect frame = text->Frame();
    EXPECT_EQ(frame.left, 5);
    EXPECT_EQ(frame.top, 20);
    EXPECT_EQ(frame.right, 300);
    EXPECT_EQ(edit->x(), 90);  // the field starts at the divider
    EXPECT_EQ(edit->width(), 296 - 90);
}

// A view that wants another size takes a copy of the plain font; the shared one stays.
TEST_F(ControlsTest, OwnFontChangesOneViewOnly) {
    const float plain = be_plain_font->Size();
    BFont font(be_plain_font);
    font.SetSize(plain + 5);
    button->SetFont(&font);
    EXPECT_EQ(be_plain_font->Size(), plain);
    EXPECT_DOUBLE_EQ(platform::test::WidgetOf(button)->font().pointSizeF(), plain + 5);
    EXPECT_NE(platform::test::WidgetOf(check)->font().pointSizeF(), plain + 5);
    // The bigger font makes the button taller, never cut.
    QWidget* widget = platform::test::WidgetOf(button);
    EXPECT_GE(widget->height(), widget->sizeHint().height());
}

}  // namespace
