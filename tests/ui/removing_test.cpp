// "Remove System" (Command+R) takes the selected system out of the list and the settings,
// and rewrites the file even when nothing was selected. It leaves the form alone.
#include <unistd.h>

#include "launcher_fixture.h"
#include "tests/support/captured_output.h"
#include "tests/support/settings_bytes.h"

using namespace sysdeck::test;

// Runs one removal by two ways; the string parameter picks the shortcut when it equals "shortcut"
// and the menu item otherwise, and both must leave the same result.
class RemoveChosen : public LauncherTest, public testing::WithParamInterface<const char*> {};

TEST_P(RemoveChosen, TakesTheSelectedSystemAway) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 1);
    // A rewrite puts a new file in the old one's place, so a changed inode shows that it took
    // place.
    const unsigned long before = workspace.settings_inode();

    if (std::string(GetParam()) == "shortcut") {
        w->press_shortcut('r');
    } else {
        w->choose_menu_item("Remove System");
    }

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Broken"}));
    // "Broken" moves up from row 2 to row 1, the place of the removed row, and must not inherit
    // its selection.
    EXPECT_EQ(w->selection("tl"), -1);
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of({systems[0], systems[2]}));
    EXPECT_NE(workspace.settings_inode(), before);
}

INSTANTIATE_TEST_SUITE_P(Way, RemoveChosen, testing::Values("shortcut", "menu"));

TEST_F(LauncherTest, RemoveWithoutASelectionRewritesTheSameFile) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->replace_text("sysname", "typed, not saved");
    const Shown before = shown();
    const std::string bytes = workspace.settings_bytes();
    // Equal bytes alone would also pass if nothing had been written; together with a new inode
    // they show a rewrite of the same map.
    const unsigned long inode = workspace.settings_inode();

    w->press_shortcut('r');

    EXPECT_EQ(shown(), before);
    EXPECT_EQ(workspace.settings_bytes(), bytes);
    EXPECT_NE(workspace.settings_inode(), inode);
}

TEST_F(LauncherTest, RemovingTheListedSystemLeavesItShownButItsFilesLaunchNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    // Taken before the removal, since the form and the file list must still show the system once
    // its record is gone.
    const Shown listed = shown();

    w->press_shortcut('r');

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Texts", "Broken"}));
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of({systems[1], systems[2]}));
    EXPECT_EQ(w->form(), listed.form);
    EXPECT_EQ(w->rows("t32"), listed.files);

    {
        CapturedOutput errors(STDERR_FILENO);
        w->double_click_row("t32", 0);
        // The file row can still be double-clicked, but its system is no longer stored, so one
        // error line is told.
        EXPECT_EQ(lines_starting(errors.text(), "sysdeck: ").size(), 1u);
    }
    // Storing it again makes its files launch: the one launch recorded is this one.
    w->click_save();
    w->double_click_row("t32", 0);
    EXPECT_EQ(wait_for_launches(1).size(), 1u);
}
