// The main window as start-up opens it: frame, title and signature, the view tree and its
// names, the "File" menu, the state before the user acts, and the keyboard walk.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <ostream>
#include <set>

#include "platform/Application.h"
#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Font.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/ScrollView.h"
#include "platform/Splitter.h"
#include "platform/TestAccess.h"
#include "platform/TextControl.h"
#include "tests/support/settings_bytes.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace pt = platform::test;

namespace {

// The order counts: the box's children are compared with this list one by one, and the growth test
// pairs its saved frames with these names by index. A control added to the form goes in here at
// the same place.
const std::vector<const char*> kFormNames = {"sysname",    "comname",   "comparam", "chk",
                                             "foldername", "folderext", "save"};

std::vector<std::string> child_names(const BView* view) {
    std::vector<std::string> names;
    for (int32 i = 0; i < view->CountChildren(); ++i) names.push_back(view->ChildAt(i)->Name());
    return names;
}

}  // namespace

TEST(StartUp, WindowHasItsFrameTitleAndSignature) {
    // Declared before the window and therefore destroyed after it, so the window closes while its
    // workspace still stands. The window in turn reads its settings from what the workspace has
    // set up.
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);

    // A BRect includes both its edges, so its width is one less than the count of pixels: 450 - 50
    // is 400, which the toolkit's widget shows as 401, and 500 - 80 is 420, shown as 421.
    EXPECT_EQ(w.window()->Frame(), BRect(50, 80, 450, 500));
    EXPECT_EQ(w.window()->Bounds(), BRect(0, 0, 400, 420));
    EXPECT_STREQ(w.window()->Title(), "Sysdeck 0.4.1");
    EXPECT_TRUE(w.window()->Flags() & B_QUIT_ON_WINDOW_CLOSE);
    EXPECT_STREQ(be_app->Signature(), "application/x-vnd.Vantrel-Sysdeck");

    QWidget* top = pt::WidgetOf(w.window());
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->size(), QSize(401, 421));
    EXPECT_EQ(top->windowTitle(), QString("Sysdeck 0.4.1"));
}

TEST(StartUp, ViewTreeHasItsNamesAndPlaces) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    BWindow* window = w.window();

    ASSERT_EQ(window->CountChildren(), 2);
    EXPECT_STREQ(window->ChildAt(0)->Name(), "Bar");
    EXPECT_NE(dynamic_cast<BMenuBar*>(window->ChildAt(0)), nullptr);
    auto* split = dynamic_cast<Splitter*>(window->ChildAt(1));
    ASSERT_NE(split, nullptr);
    EXPECT_STREQ(split->Name(), "split");
    EXPECT_EQ(split->Orientation(), 0);

    // The splitters hold the scroll views, not the lists, so each list is reached through its
    // scroll view's target.
    auto* v3 = dynamic_cast<BScrollView*>(split->FirstView());
    ASSERT_NE(v3, nullptr);
    EXPECT_STREQ(v3->Name(), "v3");
    EXPECT_STREQ(v3->Target()->Name(), "tl");
    auto* split2 = dynamic_cast<Splitter*>(split->SecondView());
    ASSERT_NE(split2, nullptr);
    EXPECT_STREQ(split2->Name(), "split2");
    EXPECT_EQ(split2->Orientation(), 1);

    auto* box = dynamic_cast<BBox*>(split2->FirstView());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->Name(), "conf");
    EXPECT_STREQ(box->Label(), "Settings");
    EXPECT_EQ(box->ViewColor(), (rgb_color{216, 216, 216, 0}));
    // Compares the whole vector, so a missing, extra or reordered child fails as well as a renamed
    // one.
    EXPECT_EQ(child_names(box), std::vector<std::string>(kFormNames.begin(), kFormNames.end()));
    auto* fancy = dynamic_cast<BScrollView*>(split2->SecondView());
    ASSERT_NE(fancy, nullptr);
    EXPECT_STREQ(fancy->Name(), "Fancy Stuff");
    EXPECT_STREQ(fancy->Target()->Name(), "t32");

    // Every view's widget carries the view's name.
    for (const char* name :
         {"Bar", "split", "split2", "v3", "tl", "conf", "Fancy Stuff", "t32", "sysname", "comname",
          "comparam", "chk", "foldername", "folderext", "save"}) {
        BView* view = w.view(name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(pt::WidgetOf(view)->objectName(), QString(name));
    }
}

TEST(StartUp, FormControlsHaveTheirLabelsAndFrames) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);

    struct Expected {
        const char* name;
        const char* label;
        BRect frame;
    };
    // In the box's coordinates; a control may be taller than its frame asks (never lower).
    const Expected controls[] = {
        {"sysname", "System Name", BRect(5, 20, 300, 35)},
        {"comname", "Command", BRect(5, 50, 300, 65)},
        {"comparam", "CLI Options", BRect(5, 80, 300, 95)},
        {"chk", "Options after file", BRect(97, 110, 250, 125)},
        {"foldername", "Folder", BRect(5, 140, 300, 155)},
        {"folderext", "File Extensions", BRect(5, 170, 300, 185)},
        {"save", "Save Settings", BRect(5, 200, 100, 215)},
    };
    for (const Expected& expected : controls) {
        SCOPED_TRACE(expected.name);
        auto* control = dynamic_cast<BControl*>(w.view(expected.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->Label(), expected.label);
        const BRect frame = control->Frame();
        // Three edges must match exactly, and only the bottom has room: "sysname" asks for 35 and
        // passes at 41, but not at 34.
        EXPECT_EQ(frame.left, expected.frame.left);
        EXPECT_EQ(frame.top, expected.frame.top);
        EXPECT_EQ(frame.right, expected.frame.right);
        EXPECT_GE(frame.bottom, expected.frame.bottom);
        if (auto* text = dynamic_cast<BTextControl*>(control)) {
            EXPECT_EQ(text->Divider(), 90.0f);
            EXPECT_STREQ(text->Text(), "");
            EXPECT_EQ(text->Command(), 0u);
        }
    }
    // The codes are written out as numbers rather than taken from the program's constants, so a
    // constant changed there fails here.
    EXPECT_EQ(dynamic_cast<BControl*>(w.view("chk"))->Command(), 234u);
    EXPECT_EQ(dynamic_cast<BControl*>(w.view("save"))->Command(), 616u);

    // The button has a 10-point font of its own; the shared plain font stays as it was.
    BFont buttonFont;
    w.view("save")->GetFont(&buttonFont);
    EXPECT_EQ(buttonFont.Size(), 10.0f);
    BFont textFont;
    w.view("sysname")->GetFont(&textFont);
    EXPECT_EQ(textFont, *be_plain_font);
    EXPECT_EQ(be_plain_font->Size(), BFont().Size());
}

TEST(StartUp, FileMenuHasItsItemsCodesAndShortcut) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    auto* bar = dynamic_cast<BMenuBar*>(w.view("Bar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->CountItems(), 1);
    BMenu* file = bar->SubmenuAt(0);
    EXPECT_STREQ(file->Name(), "File");

    // The separator counts as an item, so three labelled items make four and "About" is at index
    // 2.
    ASSERT_EQ(file->CountItems(), 4);
    EXPECT_STREQ(file->ItemAt(0)->Label(), "Remove System");
    EXPECT_EQ(file->ItemAt(0)->Message()->what, 1u);
    uint32 modifiers = 0;
    // The key and its modifiers come back separately. The modifiers are tested as a bit mask, so
    // other bits may be set beside the command key; for an item without a shortcut the key is 0.
    EXPECT_EQ(file->ItemAt(0)->Shortcut(&modifiers), 'r');
    EXPECT_TRUE(modifiers & B_COMMAND_KEY);
    EXPECT_NE(dynamic_cast<BSeparatorItem*>(file->ItemAt(1)), nullptr);
    EXPECT_STREQ(file->ItemAt(2)->Label(), "About");
    EXPECT_EQ(file->ItemAt(2)->Message()->what, 9u);
    EXPECT_EQ(file->ItemAt(2)->Shortcut(), 0);
    EXPECT_STREQ(file->ItemAt(3)->Label(), "Quit");
    EXPECT_EQ(file->ItemAt(3)->Message()->what, B_QUIT_REQUESTED);
    EXPECT_EQ(file->ItemAt(3)->Shortcut(), 0);
}

struct StoredCase {
    const char* what;
    std::vector<SystemRecord> systems;
    // Test listings name the case rather than dump its bytes.
    friend void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.what; }
};

class StartUpWithStored : public testing::TestWithParam<StoredCase> {};

// Right after start-up: one row per stored system in the settings file's order, nothing
// selected, the form and the file list empty, the focus in the systems list.
TEST_P(StartUpWithStored, ListsEveryNameAndShowsNothingYet) {
    Workspace workspace(GetParam().systems);
    // Taken after the workspace wrote the file and before the window opens, so the comparison at
    // the end shows that start-up left the stored bytes unchanged.
    const std::string before = workspace.settings_bytes();
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);

    std::vector<std::string> names;
    for (const SystemRecord& r : GetParam().systems) names.push_back(r.name);
    EXPECT_EQ(w.rows("tl"), names);
    EXPECT_EQ(w.selection("tl"), -1);
    // form() gives five texts, so this asks for five empty strings, not for an empty vector.
    EXPECT_EQ(w.form(), std::vector<std::string>(5, ""));
    EXPECT_EQ(w.check_value(), 0);
    EXPECT_TRUE(w.rows("t32").empty());
    // The focus is kept in two places, the window's own record and the toolkit's focus widget, and
    // both must name the list.
    EXPECT_EQ(w.window()->CurrentFocus(), w.view("tl"));
    EXPECT_EQ(QApplication::focusWidget(), pt::FocusWidgetOf(w.view("tl")));
    EXPECT_EQ(workspace.settings_bytes(), before);
}

// The names in "several" would expose any tidying of the list. "Zeta" before "demo" shows sorting,
// "demo" beside "Demo" shows folding of case, "Demo " shows trimming, and the empty name shows
// skipping. The last one ends in the byte ff, which is never valid in UTF-8, so a lossy conversion
// on the way to the row would change it.
INSTANTIATE_TEST_SUITE_P(
    Stored, StartUpWithStored,
    testing::Values(StoredCase{"none", {}},
                    StoredCase{"several",
                               {
                                   {"Zeta", "/bin/cat", "", 0, "/tmp/", ""},
                                   {"demo", "/bin/cat", "-n", 1, "", ".txt"},
                                   {"", "/bin/true", "", 0, "", ""},
                                   {"Demo", "/bin/cat", "", 0, "", ""},
                                   {"Demo ", "/bin/cat", "", 0, "", ""},
                                   {"caf\xc3\xa9 \xff", "/bin/cat", "", 0, "", ""},
                               }}),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.what); });

TEST(StartUp, TabWalksTheViewsInTreeOrder) {
    Workspace workspace(std::vector<SystemRecord>{{"Demo", "/bin/cat", "", 0, "", ""}});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    // Starts and ends with "tl", so the ninth Tab also checks that the walk wraps round from the
    // file list to the systems list.
    const std::vector<std::string> walk = {"tl",         "sysname",   "comname", "comparam", "chk",
                                           "foldername", "folderext", "save",    "t32",      "tl"};
    ASSERT_EQ(w.window()->CurrentFocus(), w.view("tl"));
    // Begins at 1 because walk[0] already has the focus. Each key goes to whatever widget the
    // previous one reached, so after one wrong stop the later steps are likely to fail too; the
    // first failure is the one to look at.
    for (std::size_t step = 1; step < walk.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_NE(w.window()->CurrentFocus(), nullptr);
        EXPECT_EQ(std::string(w.window()->CurrentFocus()->Name()), walk[step]) << "Tab " << step;
    }
    // Goes back from the last entry: at step 9 the focus is on "tl" and must move to walk[8],
    // "t32"; at step 1 it returns to walk[0]. Qt reports Shift+Tab as a key of its own,
    // Key_Backtab, with Shift held.
    for (std::size_t step = walk.size() - 1; step > 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        ASSERT_NE(w.window()->CurrentFocus(), nullptr);
        EXPECT_EQ(std::string(w.window()->CurrentFocus()->Name()), walk[step - 1])
            << "Shift+Tab from " << walk[step];
    }
}

// Every control of the form is shown whole: inside the box, inside the pane and the
// window, with its label's text fitting its place.
void expect_form_shown_whole(const WindowUnderTest& w) {
    QWidget* top = pt::WidgetOf(w.window());
    for (const char* name : kFormNames) {
        SCOPED_TRACE(name);
        QWidget* control = pt::WidgetOf(w.view(name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        const QRect inTop(control->mapTo(top, QPoint(0, 0)), control->size());
        // Every ancestor up to the window is checked, not just the window, because a child widget
        // is clipped by each parent around it: a control can lie inside the window and still be
        // cut off by its pane. All rectangles are in the window's coordinates.
        for (QWidget* outer = control->parentWidget(); outer != nullptr;
             outer = outer->parentWidget()) {
            const QRect outerInTop(outer == top ? QPoint(0, 0) : outer->mapTo(top, QPoint(0, 0)),
                                   outer->size());
            EXPECT_TRUE(outerInTop.contains(inTop))
                << outer->objectName().toStdString() << " cuts it off";
            // The window is the last one compared; mapTo needs a target that is an ancestor of the
            // widget, so the walk must not go beyond it.
            if (outer == top) break;
        }
        for (QLabel* label : control->findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
    }
}

TEST(StartUp, FormControlsAreShownWholeAtTheFirstSize) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    expect_form_shown_whole(w);
}

// The window declares the least size it can be made (the window system learns it as the
// window's minimum size): there the form is whole, "Save Settings" can be pressed and the
// file list shows three rows.
TEST(StartUp, AtItsLeastSizeEveryControlStaysWithinReach) {
    Workspace workspace(std::vector<SystemRecord>{});
    std::vector<std::string> names;
    // Twelve files are more than the three rows asked for below, so the list has enough to fill
    // them.
    for (int i = 0; i < 12; ++i) names.push_back("file " + std::to_string(i));
    const std::string folder = workspace.make_folder("files", names);
    // The folder has to exist before its path can be stored, and the settings have to be written
    // before the window opens and reads them.
    workspace.write_settings({{"Files", "/bin/true", "", 0, folder, ""}});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    QWidget* top = pt::WidgetOf(w.window());
    const QSize least = top->minimumSize();
    // The widget's minimum and that of its native window handle are kept separately; the second is
    // the one the window system is told.
    EXPECT_EQ(top->windowHandle()->minimumSize(), least);
    // Not larger than the first size, which stays as it is.
    EXPECT_LE(least.width(), 401);
    EXPECT_LE(least.height(), 421);
    EXPECT_EQ(top->size(), QSize(401, 421));

    w.click_row("tl", 0);
    ASSERT_EQ(w.rows("t32").size(), names.size());
    // Asks for far less than the minimum, so the window must stop at its least size by itself. The
    // file list was filled before this, while the window still had its first size.
    w.window()->ResizeTo(0, 0);
    settle();
    ASSERT_EQ(top->size(), least);

    expect_form_shown_whole(w);
    const QWidget* files = pt::ViewportOf(w.list("t32"));
    // Rows count from 0, so this is the third. Its whole rectangle must lie in the viewport; a row
    // cut at the lower edge does not pass.
    EXPECT_TRUE(files->rect().contains(pt::RowRect(w.list("t32"), 2)));
    // The selected system is saved without a change, so the file's bytes might not tell whether
    // the click worked. A new inode number does: another file has taken the old one's place.
    const unsigned long inode = workspace.settings_inode();
    w.click_save();
    EXPECT_NE(workspace.settings_inode(), inode);
}

// Whether the entry field of text control `control` shows its whole text, from its start.
bool shows_whole_text(BView* control) {
    auto* edit = qobject_cast<QLineEdit*>(pt::FocusWidgetOf(control));
    if (edit == nullptr) return false;
    // Scrolls the field back to its start. After typing, a long text shows its end, and the right
    // edge would then match the last character although the beginning is out of sight.
    edit->setCursorPosition(0);
    // The point just inside the field's right edge lies past the text's last character.
    return edit->cursorPositionAt(QPoint(edit->width() - 6, edit->height() / 2)) ==
           edit->text().size();
}

// When the window grows wider, the box and its five text fields grow with it; the labels
// and dividers, the check box and the button stay as they are.
TEST(StartUp, TextFieldsGrowWithTheWindow) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    // These 50 characters must be too long for the field at its first size; otherwise the check
    // after the resize would prove nothing about growth.
    const std::string folder = "/home/someone/Games/Nintendo Entertainment System/";
    w.replace_text("foldername", folder);
    EXPECT_FALSE(shows_whole_text(w.view("foldername")));
    std::vector<BRect> before;
    std::vector<QRect> labels;
    for (const char* name : kFormNames) {
        before.push_back(w.view(name)->Frame());
        // A control without a label inside is stored as an empty QRect, which keeps the three
        // vectors in step and lets the same comparison serve all seven controls later.
        auto* label = pt::WidgetOf(w.view(name))->findChild<QLabel*>();
        labels.push_back(label != nullptr ? label->geometry() : QRect());
    }
    const BRect box = w.view("conf")->Frame();

    w.window()->ResizeTo(700, 600);
    settle();

    // How the splitter shares out the extra width is not laid down here, so the box's growth is
    // measured: the window's width goes from 400 to 700, and more than 200 of those 300 must reach
    // the box.
    const float grown = w.view("conf")->Frame().Width() - box.Width();
    EXPECT_GT(grown, 200);
    for (std::size_t i = 0; i < kFormNames.size(); ++i) {
        SCOPED_TRACE(kFormNames[i]);
        BView* control = w.view(kFormNames[i]);
        BRect expected = before[i];
        auto* text = dynamic_cast<BTextControl*>(control);
        if (text != nullptr) {
            // Only the right edge moves: with a growth of 220, a field that ended at 300 must end
            // at 520. The full frame is compared below, so a shift caused by the greater height
            // would fail too.
            expected.right += grown;
            EXPECT_EQ(text->Divider(), 90.0f);
        }
        EXPECT_EQ(control->Frame(), expected);
        auto* label = pt::WidgetOf(control)->findChild<QLabel*>();
        EXPECT_EQ(label != nullptr ? label->geometry() : QRect(), labels[i]);
    }
    EXPECT_EQ(w.text("foldername"), folder);
    EXPECT_TRUE(shows_whole_text(w.view("foldername")));
}

// A first start, with no systems, says in the systems list how to add the first one: drawn
// in the list (not a row) and heard as the list's description, until the first Save.
TEST(StartUp, AnEmptySystemsListTellsHowToAddTheFirstUntilItIsSaved) {
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    auto* list = qobject_cast<QAbstractItemView*>(pt::WidgetOf(w.list("tl")));
    ASSERT_NE(list, nullptr);
    const auto description = [list] {
        // Asks the accessibility interface, as a screen reader would. Without an interface the
        // answer is "?", not an empty string, so the last check of this test cannot pass by
        // accident.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list);
        return heard != nullptr ? heard->text(QAccessible::Description).toStdString() : "?";
    };
    const auto drawn_colours = [list] {
        // Renders the viewport and counts its distinct colours. A plain background gives one,
        // while text with smoothed edges adds several shades, so more than two is taken as a sign
        // of drawn text.
        const QImage shown = list->viewport()->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
        return colours.size();
    };

    EXPECT_EQ(w.rows("tl"), std::vector<std::string>{});
    const std::string hint = description();
    // Only the button's label is required in the hint, which leaves the rest of its wording free
    // to change.
    EXPECT_NE(hint.find("Save Settings"), std::string::npos) << hint;
    EXPECT_GT(drawn_colours(), 2u) << "no text is drawn in the empty list";
    w.click_row("tl", 0);  // a click on the hint selects nothing
    EXPECT_EQ(w.selection("tl"), -1);

    // A name alone is enough for this save; the other fields stay empty. The new row and the
    // cleared description are both read from the same window, without a restart.
    w.replace_text("sysname", "First");
    w.click_save();

    EXPECT_EQ(w.rows("tl"), std::vector<std::string>{"First"});
    EXPECT_EQ(description(), "");
}
