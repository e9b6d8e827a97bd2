// Quitting: the "Quit" item and the close box both end the application's loop, with the
// window gone and nothing written, also when the form holds edits that were not saved,
// and also when the close box is clicked while the About alert waits: then once the
// alert has been answered.
// Each case runs the program's start-up in a child process (QuitChild) that acts once the
// window is shown and reports whether Run() returned.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "child_run.h"
#include "core/common/places.h"
#include "platform/Application.h"
#include "platform/ListView.h"
#include "platform/TestAccess.h"
#include "platform/TextControl.h"
#include "platform/Window.h"
#include "tests/support/captured_output.h"
#include "tests/support/held_listings.h"
#include "ui/MainApp.h"
#include "ui/folder_lister.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;

namespace pt = platform::test;

namespace {

const char* const kSettings =
    "(dp0\nS'Demo'\np1\n(lp2\nS'Demo'\np3\naS'/bin/cat'\np4\naS''\np5\n"
    "aI0\naS''\np6\naS''\np7\nas.";

enum class Way { menu, close_box, close_box_while_about_waits, menu_while_a_listing_never_ends };

// Waits in the loop for the shown window, types into its form, then quits it the way
// given. While the About alert waits, the close request is to wait too: the alert is
// answered first, and the window still stands then.
void quit_once_shown(Way way) {
    MainApp& app = shared_app();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, way] {
        if (be_app->CountWindows() != 1 || be_app->WindowAt(0)->IsHidden()) return;
        poll.stop();
        BWindow* window = be_app->WindowAt(0);
        QWidget* field = pt::FocusWidgetOf(window->FindView("comparam"));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "not saved");
        switch (way) {
            case Way::menu:
                choose_menu_item(window, "Quit");
                break;
            case Way::close_box:
                pt::ClickCloseBox(window);
                break;
            case Way::menu_while_a_listing_never_ends: {
                // The system's folder never answers; the window says it reads it.
                const auto* systems = static_cast<const BListView*>(window->FindView("tl"));
                QTest::mouseClick(pt::ViewportOf(systems), Qt::LeftButton, {},
                                  pt::RowRect(systems, 0).center());
                settle();
                std::printf("files tell: %s\n", pt::FocusWidgetOf(window->FindView("t32"))
                                                    ->accessibleDescription()
                                                    .toStdString()
                                                    .c_str());
                choose_menu_item(window, "Quit");
                break;
            }
            case Way::close_box_while_about_waits:
                pt::WhenAlertShown([window](QWidget* alert) {
                    pt::ClickCloseBox(window);
                    settle();
                    std::printf("alert answered, windows %d\n",
                                static_cast<int>(be_app->CountWindows()));
                    QTest::mouseClick(pt::AlertButton(alert, 0), Qt::LeftButton);
                });
                choose_menu_item(window, "About");
                break;
        }
    });
    poll.start(20);
    app.Run();
    std::printf("run returned, windows %d\n", static_cast<int>(be_app->CountWindows()));
    std::fflush(stdout);
}

}  // namespace

class Quit : public testing::TestWithParam<const char*> {};

TEST_P(Quit, EndsTheLoopAndWritesNothing) {
    Workspace workspace{std::string(kSettings)};
    const std::string scratch = workspace.make_folder("scratch", {});

    const ChildRun run = run_child_here(std::string("QuitChild.DISABLED_") + GetParam(), scratch);

    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_EQ(lines_starting(run.out, "run returned, windows "), std::vector<std::string>{"0"})
        << run.out;
    EXPECT_TRUE(lines_starting(run.err, "sysdeck: ").empty()) << run.err;
    EXPECT_EQ(workspace.settings_bytes(), kSettings);
    if (std::string(GetParam()) == "CloseBoxWhileAboutWaits") {
        EXPECT_EQ(lines_starting(run.out, "alert answered, windows "),
                  std::vector<std::string>{"1"})
            << run.out;
    }
    if (std::string(GetParam()) == "MenuWhileAListingNeverEnds") {
        EXPECT_EQ(lines_starting(run.out, "files tell: Reading the folder "),
                  std::vector<std::string>{"\"" + sysdeck::default_folder() + "\"\u2026"})
            << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Way, Quit,
                         testing::Values("Menu", "CloseBox", "CloseBoxWhileAboutWaits",
                                         "MenuWhileAListingNeverEnds"));

TEST(QuitChild, DISABLED_Menu) { quit_once_shown(Way::menu); }
TEST(QuitChild, DISABLED_MenuWhileAListingNeverEnds) {
    // Held for good: nobody lets it go, not even at the process's end.
    static HeldListings* const never = new HeldListings();
    never->hold(sysdeck::default_folder());
    use_window_folder_lister(never->lister());
    use_window_listing_bound(kListingBound);
    quit_once_shown(Way::menu_while_a_listing_never_ends);
}
TEST(QuitChild, DISABLED_CloseBox) { quit_once_shown(Way::close_box); }
TEST(QuitChild, DISABLED_CloseBoxWhileAboutWaits) {
    quit_once_shown(Way::close_box_while_about_waits);
}
