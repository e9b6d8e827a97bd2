// A folder that lists slowly: the window waits for it only up to a short bound. Within
// it, the names are shown before the window handles anything else; past it, the file
// list says what it reads, the window goes on with its messages, and the names (or the
// failure) are shown when they come, only while that showing is still current. A folder
// still listing is never listed twice at once. The listings are held and let go here.
#include <QAccessible>
#include <QWidget>

#include "core/common/places.h"
#include "launcher_fixture.h"
#include "platform/TestAccess.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/form.h"
#include "tests/support/held_listings.h"
#include "ui/folder_lister.h"
#include "ui/message_codes.h"

using namespace sysdeck::test;

namespace {

class SlowFolder : public LauncherTest {
protected:
    // The window's own bound, which these tests are about.
    SlowFolder() {
        use_window_folder_lister(held.lister());
        use_window_listing_bound(kListingBound);
    }
    ~SlowFolder() override {
        w.reset();
        use_window_folder_lister(nullptr);
        use_window_listing_bound(kTestListingWait);
    }

    // What the file list tells while it has no rows, and whether it shows the busy pointer.
    std::string files_text() const {
        return platform::test::FocusWidgetOf(w->list("t32"))->accessibleDescription().toStdString();
    }
    bool files_busy() const {
        return platform::test::ViewportOf(w->list("t32"))->cursor().shape() == Qt::BusyCursor;
    }
    std::vector<std::string> arcade_files() const {
        return in_directory_order(roms, {"a.rom", kAwkwardName, "c.zip", ".hidden.rom", "sub.rom"});
    }
    // Posts `what` with "index" to the window; handled with the next events.
    void post(std::uint32_t what, int32 index) {
        BMessage message(what);
        ASSERT_EQ(message.AddInt32(kIndexField, index), B_OK);
        ASSERT_EQ(w->window()->PostMessage(&message), B_OK);
    }

    HeldListings held;
    // The Arcade system's Folder as stored, which is what is listed.
    std::string arcade_folder() const { return systems[0].folder; }
};

// The selection and a launch of the first file queued together: the launch finds the file
// only when the names were shown before the window went on.
TEST_F(SlowFolder, WithinTheBoundTheNamesComeBeforeTheNextMessage) {
    // A folder that answers at once, however loaded the machine: within a bound this long.
    use_window_listing_bound(kTestListingWait);
    ASSERT_NO_FATAL_FAILURE(open());
    post(kShowSystem, 0);
    post(kLaunchEntry, 0);
    EXPECT_EQ(wait_for_launches(1).size(), 1u);
    EXPECT_EQ(w->rows("t32"), arcade_files());
    EXPECT_EQ(files_text(), "");
    EXPECT_FALSE(files_busy());
}

TEST_F(SlowFolder, PastTheBoundTheWindowGoesOnAndShowsTheNamesWhenTheyCome) {
    ASSERT_NO_FATAL_FAILURE(open());
    held.hold(arcade_folder());
    post(kShowSystem, 0);
    post(kLaunchEntry, 0);  // handled while the folder is read: there is no row to launch
    settle();
    ASSERT_TRUE(held.wait_begun(arcade_folder(), 1));
    EXPECT_EQ(w->form(), form_of(systems[0]));
    EXPECT_TRUE(w->rows("t32").empty());
    EXPECT_EQ(files_text(), "Reading the folder \"" + arcade_folder() + "\"\u2026");
    EXPECT_TRUE(files_busy());

    // The form goes on taking edits while the folder is read.
    w->replace_text("comparam", "-edited");
    EXPECT_EQ(w->text("comparam"), "-edited");

    held.release(arcade_folder());
    EXPECT_TRUE(wait_handling_events([&] { return !w->rows("t32").empty(); }));
    EXPECT_EQ(w->rows("t32"), arcade_files());
    EXPECT_EQ(files_text(), "");
    EXPECT_FALSE(files_busy());
    EXPECT_TRUE(workspace.recorded(recorder).empty());
    EXPECT_TRUE(alerts->seen().empty());
}

// Another system chosen and launched from while the first one's folder is read; the first
// one's names, when they come, are stale and never shown. Choosing the slow system again
// waits for the same listing.
TEST_F(SlowFolder, AnotherSystemIsShownAndLaunchedFromWhileOneWaits) {
    ASSERT_NO_FATAL_FAILURE(open());
    held.hold(arcade_folder());
    w->click_row("tl", 0);
    ASSERT_TRUE(held.wait_begun(arcade_folder(), 1));
    w->click_row("tl", 1);
    EXPECT_EQ(w->rows("t32"), directory_order(texts));
    EXPECT_EQ(files_text(), "");
    w->double_click_row("t32", 0);
    EXPECT_EQ(wait_for_launches(1).size(), 1u);

    held.release(arcade_folder());
    ASSERT_TRUE(held.wait_ended(arcade_folder(), 1));
    settle();
    EXPECT_EQ(w->rows("t32"), directory_order(texts));

    held.hold(arcade_folder());
    w->click_row("tl", 0);
    ASSERT_TRUE(held.wait_begun(arcade_folder(), 2));
    w->click_row("tl", 1);
    w->click_row("tl", 0);  // the folder still does not answer: no second listing
    EXPECT_EQ(held.begun(arcade_folder()), 2);
    held.release(arcade_folder());
    EXPECT_TRUE(wait_handling_events([&] { return !w->rows("t32").empty(); }));
    EXPECT_EQ(w->rows("t32"), arcade_files());
    EXPECT_EQ(held.begun(arcade_folder()), 2);
    EXPECT_EQ(held.most_at_once(arcade_folder()), 1);
}

// The names are dropped by whatever makes the showing stale: another system, an emptied
// selection (which clears the form), Remove.
TEST_F(SlowFolder, StaleNamesAreNeverShown) {
    struct Case {
        const char* what;
        std::function<void(WindowUnderTest&)> act;
    };
    const std::vector<Case> cases{
        {"selection emptied", [](WindowUnderTest& w) { w.click_below_rows("tl"); }},
        {"removed", [](WindowUnderTest& w) { w.press_shortcut('r'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(open());
        held.hold(arcade_folder());
        const int before = held.ended(arcade_folder());
        w->click_row("tl", 0);
        ASSERT_FALSE(files_text().empty());
        c.act(*w);
        EXPECT_EQ(files_text(), "");
        EXPECT_FALSE(files_busy());
        held.release(arcade_folder());
        ASSERT_TRUE(held.wait_ended(arcade_folder(), before + 1));
        settle();
        EXPECT_TRUE(w->rows("t32").empty());
        EXPECT_TRUE(alerts->seen().empty());
        w.reset();
    }
}

// A slow folder that fails tells it when it fails: the alert for the system's own Folder,
// the error line for the default folder; nothing once the showing is stale.
TEST_F(SlowFolder, AFailingSlowListingIsToldWhenItFailsAndNotOnceStale) {
    systems.push_back({"Home", recorder, "", 0, "", ""});
    const std::string home = sysdeck::default_folder();
    held.fail(home, {sysdeck::ListingFailureKind::not_readable, home, "Permission denied"});
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string broken = systems[2].folder;
    struct Case {
        const char* what;
        int row;
        std::string folder;
        bool stale;
        std::size_t alerts;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        // The alert names no folder; the line does.
        {"own folder",
         2,
         broken,
         false,
         1,
         {"cannot show the files of system \"Broken\": cannot list folder \"" + broken +
          "\": missing (No such file or directory)"}},
        {"own folder, stale", 2, broken, true, 0, {}},
        {"default folder",
         3,
         home,
         false,
         0,
         {"cannot show the files of system \"Home\": cannot list folder \"" + home +
          "\": not readable (Permission denied)"}},
        {"default folder, stale", 3, home, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = alerts->seen().size();
        const int ended = held.ended(c.folder);
        w->click_row("tl", 1);  // from another system, so that the click is a new choice
        CapturedOutput errors(STDERR_FILENO);
        held.hold(c.folder);
        w->click_row("tl", c.row);
        const bool waited = held.wait_begun(c.folder, ended + 1);
        if (c.stale) w->click_row("tl", 1);
        held.release(c.folder);
        const bool ended_now = held.wait_ended(c.folder, ended + 1);
        if (c.alerts > 0) wait_handling_events([&] { return alerts->seen().size() > before; });
        settle();
        const std::vector<std::string> lines = lines_starting(errors.text(), "sysdeck: ");
        EXPECT_TRUE(waited);
        EXPECT_TRUE(ended_now);
        EXPECT_EQ(lines, c.lines);
        ASSERT_EQ(alerts->seen().size(), before + c.alerts);
        if (c.alerts > 0) {
            EXPECT_EQ(alerts->seen().back().text, "Invalid Folder Path");
        }
        if (!c.stale) {
            EXPECT_EQ(w->form(), form_of(systems[static_cast<std::size_t>(c.row)]));
        }
        EXPECT_EQ(files_text(), "");
    }
}

}  // namespace
