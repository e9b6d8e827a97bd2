// Windows: inclusive geometry, views at their frames and following resizes by their modes,
// view names, the Tab walk, menu shortcuts and the quit path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QtTest/QTest>
#include <memory>

#include "form_window.h"
#include "platform/Application.h"
#include "platform/TestAccess.h"

using sysdeck::test::FormWindow;
using sysdeck::test::Received;
using sysdeck::test::RecordingWindow;
using sysdeck::test::wait_handling_events;

namespace {

TEST(WindowGeometry, FrameAndBoundsIncludeBothEdges) {
    auto* window = new RecordingWindow(BRect(50, 80, 450, 500));
    auto* view = new BView(BRect(10, 20, 109, 69), "inner", B_FOLLOW_NONE, 0);
    window->AddChild(view);
    ASSERT_TRUE(window->ShowAndActivate());
    EXPECT_EQ(platform::test::WidgetOf(window)->geometry(), QRect(50, 80, 401, 421));
    EXPECT_EQ(window->Frame(), BRect(50, 80, 450, 500));
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 400, 420));
    EXPECT_EQ(platform::test::WidgetOf(view)->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(view->Frame(), BRect(10, 20, 109, 69));
    EXPECT_EQ(view->Bounds(), BRect(0, 0, 99, 49));
    EXPECT_EQ(view->Window(), window);
    window->Quit();
}

TEST(WindowGeometry, ViewsFollowTheWindowByTheirResizingModes) {
    struct Case {
        uint32 mode;
        BRect after;  // the frame (50, 20, 99, 49) after the window grew by 100 and 50
    } cases[] = {
        {B_FOLLOW_NONE, BRect(50, 20, 99, 49)},
        {B_FOLLOW_LEFT | B_FOLLOW_TOP, BRect(50, 20, 99, 49)},
        {B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, BRect(150, 70, 199, 99)},
        {B_FOLLOW_LEFT_RIGHT, BRect(50, 20, 199, 49)},
        {B_FOLLOW_TOP_BOTTOM, BRect(50, 20, 99, 99)},
        {B_FOLLOW_ALL_SIDES, BRect(50, 20, 199, 99)},
        {B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, BRect(100, 45, 149, 74)},
        {B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM, BRect(150, 20, 199, 99)},
    };
    auto* window = new RecordingWindow(BRect(100, 100, 299, 199));
    std::vector<BView*> views;
    for (const Case& c : cases) {
        views.push_back(new BView(BRect(50, 20, 99, 49), "v", c.mode, 0));
        window->AddChild(views.back());
    }
    // A child of a view follows that view in the same way.
    auto* inner = new BView(BRect(5, 5, 14, 14), "inner", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, 0);
    views[5]->AddChild(inner);
    ASSERT_TRUE(window->ShowAndActivate());
    window->ResizeTo(299, 149);
    ASSERT_TRUE(wait_handling_events([&] { return window->Bounds() == BRect(0, 0, 299, 149); }));
    QCoreApplication::processEvents();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "mode " << cases[i].mode);
        EXPECT_EQ(views[i]->Frame(), cases[i].after);
    }
    EXPECT_EQ(inner->Frame(), BRect(105, 55, 114, 64));
    window->Quit();
}

TEST(WindowLook, FusionWithLightGreyPanels) {
    auto* window = new RecordingWindow();
    auto* view = new BView(BRect(0, 0, 9, 9), "panel", B_FOLLOW_NONE, 0);
    window->AddChild(view);
    QStyle* style = QApplication::style();
    // The look is Fusion's, under the layer's small adjustment for keyboard menus.
    if (auto* adjusted = qobject_cast<QProxyStyle*>(style)) style = adjusted->baseStyle();
    EXPECT_EQ(style->name().toLower(), "fusion");
    EXPECT_EQ(platform::test::WidgetOf(window)->palette().color(QPalette::Window),
              QColor(216, 216, 216));
    EXPECT_EQ(platform::test::WidgetOf(view)->palette().color(QPalette::Window),
              QColor(216, 216, 216));
    view->SetViewColor(rgb_color{10, 20, 30, 255});
    EXPECT_EQ(platform::test::WidgetOf(view)->palette().color(QPalette::Window),
              QColor(10, 20, 30));
    delete window;
}

// A desktop's scheme that changes while the program runs, as a dark one chosen in the
// desktop's settings: the window and the settings box, whose view colour is the panel
// grey, both take the new panel colour; a view of another colour keeps it.
TEST(WindowLook, DesktopsPaletteReachesTheWindowAndTheBox) {
    FormWindow form;
    auto* coloured = new BView(BRect(0, 0, 9, 9), "coloured", B_FOLLOW_NONE, 0);
    coloured->SetViewColor(rgb_color{10, 20, 30, 255});
    form.window->AddChild(coloured);
    ASSERT_TRUE(form.window->ShowAndActivate());
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    const QColor panel(0x2a, 0x2e, 0x32);
    dark.setColor(QPalette::Window, panel);
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QColor window = platform::test::WidgetOf(form.window)->palette().color(QPalette::Window);
    const QColor box = platform::test::WidgetOf(form.box)->palette().color(QPalette::Window);
    const QColor other = platform::test::WidgetOf(coloured)->palette().color(QPalette::Window);
    QApplication::setPalette(before);
    EXPECT_EQ(window, panel);
    EXPECT_EQ(box, panel);
    EXPECT_EQ(other, QColor(10, 20, 30));
    form.window->Quit();
}

// The frame around a list is drawn in the highlight colour while the list has the focus.
TEST(WindowLook, AFocusedListShowsItsFocusOnItsFrame) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* systems = platform::test::WidgetOf(form.systemsScroll);
    QWidget* files = platform::test::WidgetOf(form.filesScroll);
    const QColor highlight = systems->palette().color(QPalette::Active, QPalette::Highlight);
    // The colour of the frame's left edge, halfway down.
    auto edge = [](QWidget* frame) {
        return frame->grab().toImage().pixelColor(0, frame->height() / 2);
    };
    ASSERT_TRUE(platform::test::FocusWidgetOf(form.systems)->hasFocus());
    EXPECT_EQ(edge(systems), highlight);
    EXPECT_NE(edge(files), highlight);

    QWidget* filesList = platform::test::FocusWidgetOf(form.files);
    filesList->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(wait_handling_events([filesList] { return filesList->hasFocus(); }));
    EXPECT_NE(edge(systems), highlight);
    EXPECT_EQ(edge(files), highlight);
    form.window->Quit();
}

TEST(WindowViews, FoundByNameAndCarryTheirNameAsObjectName) {
    FormWindow form;
    for (const char* name :
         {"Bar", "split", "v3", "tl", "split2", "conf", "sysname", "comname", "comparam", "chk",
          "foldername", "folderext", "save", "Fancy Stuff", "t32"}) {
        SCOPED_TRACE(name);
        BView* view = form.window->FindView(name);
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->Name(), name);
        EXPECT_EQ(platform::test::WidgetOf(view)->objectName(), QString(name));
        EXPECT_EQ(view->Window(), form.window);
    }
    EXPECT_EQ(form.window->FindView("nothing"), nullptr);
    // The box shows its label.
    auto* box = qobject_cast<QGroupBox*>(platform::test::WidgetOf(form.box));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Settings");
    EXPECT_EQ(form.window->FindView("tl")->Parent(), form.systemsScroll);
    EXPECT_EQ(form.window->FindView("save")->Parent(), form.box);
    delete form.window;
}

// The window's views are one tree: a view added to the window has no parent view, joins
// the Tab order and the search, and leaves both when it is taken out; the tree's root is
// none of the program's views and no search finds it.
TEST(WindowViews, AViewAddedToTheWindowJoinsTheTreeAndLeavesIt) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    const int32 before = form.window->CountChildren();
    auto* extra = new BView(BRect(0, 300, 40, 340), "extra", B_FOLLOW_NONE, B_NAVIGABLE);
    form.window->AddChild(extra);
    EXPECT_EQ(form.window->CountChildren(), before + 1);
    EXPECT_EQ(form.window->ChildAt(before), extra);
    EXPECT_EQ(form.window->FindView("extra"), extra);
    EXPECT_EQ(extra->Parent(), nullptr);
    EXPECT_EQ(extra->Window(), form.window);
    EXPECT_EQ(form.window->FindView(""), nullptr);
    form.window->FindView("t32")->MakeFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(form.window->CurrentFocus(), nullptr);
    EXPECT_STREQ(form.window->CurrentFocus()->Name(), "extra");

    ASSERT_TRUE(form.window->RemoveChild(extra));
    EXPECT_FALSE(form.window->RemoveChild(extra));
    EXPECT_EQ(form.window->CountChildren(), before);
    EXPECT_EQ(form.window->FindView("extra"), nullptr);
    EXPECT_EQ(extra->Window(), nullptr);
    delete extra;
    form.window->Quit();
}

TEST(WindowKeyboard, TabWalksTheViewsInTreeOrderFromTheFirstList) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    ASSERT_NE(form.window->CurrentFocus(), nullptr);
    EXPECT_STREQ(form.window->CurrentFocus()->Name(), "tl");
    const char* walk[] = {"sysname",   "comname", "comparam", "chk", "foldername",
                          "folderext", "save",    "t32",      "tl"};
    for (const char* name : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(form.window->CurrentFocus(), nullptr);
        EXPECT_STREQ(form.window->CurrentFocus()->Name(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_STREQ(form.window->CurrentFocus()->Name(), "t32");
    form.window->Quit();
}

TEST(WindowKeyboard, CtrlIsTheCommandKeyOfMenuShortcuts) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received, (std::vector<Received>{{1, -2}}));
    form.window->received.clear();
    // R alone, or with Alt, is no shortcut.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received, std::vector<Received>{});
    form.window->Quit();
}

TEST(WindowKeyboard, AltReachesTheMenuBarAndArrowsChooseItsItems) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Alt alone highlights "File"; Down opens it on "Remove System"; Down skips the
    // separator to "About"; Enter chooses it.
    QTest::keyPress(focus, Qt::Key_Alt);
    QTest::keyRelease(focus, Qt::Key_Alt);
    auto* qbar = qobject_cast<QMenuBar*>(platform::test::WidgetOf(form.bar));
    ASSERT_NE(qbar, nullptr);
    ASSERT_TRUE(wait_handling_events([qbar] { return qbar->activeAction() != nullptr; }));
    QTest::keyClick(qbar, Qt::Key_Down);
    QMenu* menu = qbar->actions().first()->menu();
    ASSERT_TRUE(wait_handling_events([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(wait_handling_events([&] { return !form.window->received.empty(); }));
    EXPECT_EQ(form.window->received, (std::vector<Received>{{9, -2}}));
    form.window->Quit();
}

// F10 opens the bar's first menu and Alt+F opens "File", whose title still reads "File".
// One Escape closes it and gives the keyboard back to the field that had it, so that
// what is typed next reaches the field.
TEST(WindowKeyboard, F10AndAltWithTheTitlesFirstLetterOpenTheMenuAndEscapeLeavesIt) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_F, Qt::AltModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        FormWindow form;
        ASSERT_TRUE(form.window->ShowAndActivate());
        auto* qbar = qobject_cast<QMenuBar*>(platform::test::WidgetOf(form.bar));
        ASSERT_NE(qbar, nullptr);
        QMenu* menu = qbar->actions().first()->menu();
        EXPECT_EQ(menu->title().remove(u'&'), "File");
        QWidget* entry = platform::test::FocusWidgetOf(form.texts[0]);
        entry->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(wait_handling_events([entry] { return entry->hasFocus(); }));
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        ASSERT_TRUE(wait_handling_events([menu] { return menu->isVisible(); }));
        // The open menu takes the keys: Escape closes it and nothing was chosen.
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(wait_handling_events([menu] { return !menu->isVisible(); }));
        ASSERT_TRUE(form.window->Settle());
        // The window system hands the window the keyboard back once the popup is gone.
        platform::test::FocusFromWindowSystem(platform::test::WidgetOf(form.window));
        EXPECT_EQ(qbar->activeAction(), nullptr) << "the bar kept the keyboard";
        EXPECT_EQ(QApplication::focusWidget(), entry);
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        EXPECT_EQ(form.texts[0]->Text(), std::string("ab"));
        EXPECT_EQ(form.window->received, std::vector<Received>{});
        form.window->Quit();
    }
}

// The menu's title looks as it did before it had a mnemonic: no letter is underlined.
TEST(WindowLook, MenuTitleReadsAsWritten) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    auto* qbar = qobject_cast<QMenuBar*>(platform::test::WidgetOf(form.bar));
    ASSERT_NE(qbar, nullptr);
    QMenu* menu = qbar->actions().first()->menu();
    const QString withMnemonic = menu->title();
    ASSERT_NE(withMnemonic, "File");
    const QImage shown = qbar->grab().toImage();
    menu->setTitle("File");
    const QImage plain = qbar->grab().toImage();
    menu->setTitle(withMnemonic);
    EXPECT_EQ(shown, plain);
    form.window->Quit();
}

// Ctrl+Q asks the window's QuitRequested, as "Quit" does, from whichever view has the focus,
// once for each press; the "Quit" item shows the key.
TEST(WindowKeyboard, CtrlQAsksQuitRequested) {
    FormWindow form;
    form.window->agreeToQuit = false;
    ASSERT_TRUE(form.window->ShowAndActivate());
    auto* qbar = qobject_cast<QMenuBar*>(platform::test::WidgetOf(form.bar));
    ASSERT_NE(qbar, nullptr);
    const QList<QAction*> items = qbar->actions().first()->menu()->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.back()->text(), "Quit");
    EXPECT_EQ(items.back()->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_Q));
    QWidget* entry = platform::test::FocusWidgetOf(form.texts[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    entry->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(wait_handling_events([entry] { return entry->hasFocus(); }));
    QTest::keyClick(entry, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(wait_handling_events([&] { return form.window->quitRequests == 2; }));
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->quitRequests, 2);
    EXPECT_EQ(form.texts[0]->Text(), std::string());  // the key typed nothing
    form.window->agreeToQuit = true;
    form.window->Quit();
}

// A window's shortcut posts its message from whichever view has the focus, a list or a
// text field, and types nothing there.
TEST(WindowKeyboard, AShortcutPostsItsMessageFromAnyView) {
    FormWindow form;
    form.window->AddShortcut('s', B_COMMAND_KEY, new BMessage(616));
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* entry = platform::test::FocusWidgetOf(form.texts[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    entry->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(wait_handling_events([entry] { return entry->hasFocus(); }));
    QTest::keyClick(entry, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(form.window->Settle());
    EXPECT_EQ(form.window->received, (std::vector<Received>{{616, -2}, {616, -2}}));
    EXPECT_EQ(form.texts[0]->Text(), std::string());
    form.window->Quit();
}

// Opens the bar's menu and clicks the item labelled `label`, as the user does.
void ChooseMenuItem(BMenuBar* bar, const QString& label) {
    auto* qbar = qobject_cast<QMenuBar*>(platform::test::WidgetOf(bar));
    ASSERT_NE(qbar, nullptr);
    QAction* title = qbar->actions().first();
    QTest::mouseClick(qbar, Qt::LeftButton, {}, qbar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_TRUE(wait_handling_events([menu] { return menu->isVisible(); }));
    for (QAction* action : menu->actions()) {
        if (action->text() == label) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    FAIL() << "no item " << label.toStdString();
}

TEST(WindowMenu, ChosenItemPostsItsMessageToTheWindow) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    ChooseMenuItem(form.bar, "About");
    ASSERT_TRUE(wait_handling_events([&] { return !form.window->received.empty(); }));
    EXPECT_EQ(form.window->received, (std::vector<Received>{{9, -2}}));
    form.window->Quit();
}

TEST(WindowMenu, BarIsAsHighAsItsPreferredSizeAndTheContentStartsBelowIt) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    EXPECT_GT(form.barHeight, 10);
    EXPECT_EQ(form.bar->Frame(), BRect(0, 0, 400, form.barHeight - 1));
    EXPECT_EQ(form.split->Frame().top, form.barHeight);
    EXPECT_EQ(form.split->Frame().bottom, 420);
    form.window->Quit();
}

// The close box and a B_QUIT_REQUESTED message (the "Quit" item's) both ask QuitRequested;
// a window that agrees goes, and with B_QUIT_ON_WINDOW_CLOSE the application's Run ends.
TEST(WindowQuit, CloseBoxAndQuitItemEndTheApplicationThroughQuitRequested) {
    struct App : BApplication {
        explicit App(bool viaMenu)
            : BApplication("application/x-vnd.test-quit"), viaMenu(viaMenu) {}
        void ReadyToRun() override {
            form = std::make_unique<FormWindow>();
            form->window->agreeToQuit = true;
            form->window->onMessage = nullptr;
            form->window->ShowAndActivate();
            if (viaMenu) {
                ChooseMenuItem(form->bar, "Quit");
            } else {
                platform::test::WidgetOf(form->window)->close();  // the close box
            }
            quitRequests = &form->window->quitRequests;
            observed = *quitRequests;  // nothing asked yet: the request is a queued message
        }
        bool viaMenu;
        std::unique_ptr<FormWindow> form;
        int* quitRequests = nullptr;
        int observed = -1;
    };
    for (bool viaMenu : {false, true}) {
        SCOPED_TRACE(viaMenu ? "Quit item" : "close box");
        App app(viaMenu);
        app.Run();  // returns only once the application has quit
        EXPECT_EQ(app.observed, 0);
        EXPECT_EQ(app.CountWindows(), 0);  // the window quit, which deleted it
    }
}

TEST(WindowQuit, WindowThatRefusesStays) {
    auto* window = new RecordingWindow();
    window->agreeToQuit = false;
    ASSERT_TRUE(window->ShowAndActivate());
    platform::test::WidgetOf(window)->close();
    EXPECT_EQ(window->PostMessage(B_QUIT_REQUESTED), B_OK);
    ASSERT_TRUE(window->Settle());
    EXPECT_EQ(window->quitRequests, 2);
    EXPECT_TRUE(platform::test::WidgetOf(window)->isVisible());
    window->agreeToQuit = true;
    window->Quit();
}

}  // namespace
