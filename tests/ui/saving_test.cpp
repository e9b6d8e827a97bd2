// "Save Settings" stores the form under its System Name, appends a row only for a new
// name, rewrites the settings file and shows the stored system.
#include "launcher_fixture.h"
#include "tests/support/files.h"
#include "tests/support/form.h"
#include "tests/support/settings_bytes.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace {}  // namespace

TEST_F(LauncherTest, SaveOfANewNameAppendsItsRowAndShowsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The fourth field is the check box value: the 1 here is matched by the single click below,
    // which turns the box on.
    const SystemRecord fresh{"Fresh", recorder, "-q", 1, texts + "/", ".txt"};
    w->replace_text("sysname", fresh.name);
    w->replace_text("comname", fresh.command);
    w->replace_text("comparam", fresh.options);
    w->click_check_box();
    w->replace_text("foldername", fresh.folder);
    w->replace_text("folderext", fresh.extensions);

    w->click_save();

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken", "Fresh"}));
    // The new row is appended without being selected, although the form shows its system.
    EXPECT_EQ(w->selection("tl"), -1);
    std::vector<SystemRecord> stored = systems;
    stored.push_back(fresh);
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    EXPECT_EQ(w->form(), form_of(fresh));
    EXPECT_EQ(w->check_value(), 1);
    // The file list keeps the order the directory gives, which need not be alphabetical, so the
    // expected names are put in that order too.
    EXPECT_EQ(w->rows("t32"), in_directory_order(texts, {"one.txt", "two.txt"}));
}

// Ctrl+S is the desktop's key for "Save Settings": from the field being edited it saves
// what the form holds, as the button does, and the key types nothing into the field.
TEST_F(LauncherTest, CtrlSSavesAsTheButtonDoes) {
    ASSERT_NO_FATAL_FAILURE(open());
    const SystemRecord fresh{"Fresh", recorder, "", 0, texts + "/", ".txt"};
    w->replace_text("sysname", fresh.name);
    w->replace_text("comname", fresh.command);
    w->replace_text("foldername", fresh.folder);
    w->replace_text("folderext", fresh.extensions);

    w->press_key("folderext", Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken", "Fresh"}));
    std::vector<SystemRecord> stored = systems;
    stored.push_back(fresh);
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    EXPECT_EQ(w->form(), form_of(fresh));
}

TEST_F(LauncherTest, SaveOfAStoredNameReplacesItInPlace) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    w->replace_text("comparam", "-w");
    w->replace_text("folderext", ".zip");

    w->click_save();

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken"}));
    // Replacing in place keeps the row count and the position, so the selection still points at
    // row 0.
    EXPECT_EQ(w->selection("tl"), 0);
    std::vector<SystemRecord> stored = systems;
    stored[0].options = "-w";
    stored[0].extensions = ".zip";
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    // Only c.zip passes the new extension, which shows that the list was refreshed from the saved
    // record and not left as the click had filled it.
    EXPECT_EQ(w->rows("t32"), (std::vector<std::string>{"c.zip"}));
}

TEST_F(LauncherTest, SaveOfTheEmptyNameTwiceKeepsOneRow) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->replace_text("comname", recorder);
    w->replace_text("foldername", texts);
    std::vector<SystemRecord> stored = systems;
    // The empty name is a name like any other: round one appends its row, round two finds it
    // stored and replaces it, so the list has four rows both times.
    stored.push_back({"", recorder, "", 0, texts, ""});

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        w->click_save();
        EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken", ""}));
        EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
        EXPECT_EQ(w->form(), form_of(stored.back()));
        // With empty extensions nothing is filtered out, so the whole folder is listed.
        EXPECT_EQ(w->rows("t32"), directory_order(texts));
    }
}

TEST_F(LauncherTest, SaveOfANewNameWhileAnotherIsSelectedThenRemoveTakesTheSelectedOne) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    // Only the name is edited, so the new record takes its other fields from "Arcade", which stays
    // stored under its own name.
    w->replace_text("sysname", "Arcade 2");

    w->click_save();

    SystemRecord copy = systems[0];
    copy.name = "Arcade 2";
    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken", "Arcade 2"}));
    // The list still selects "Arcade" while the form shows "Arcade 2". The removal below must go
    // by the selection, not by the name in the form.
    EXPECT_EQ(w->selection("tl"), 0);
    std::vector<SystemRecord> stored = systems;
    stored.push_back(copy);
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    EXPECT_EQ(w->form(), form_of(copy));

    w->press_shortcut('r');

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Texts", "Broken", "Arcade 2"}));
    stored.erase(stored.begin());
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    // The removal took row 0 and left the form as the save had filled it.
    EXPECT_EQ(w->form(), form_of(copy));
}

TEST_F(LauncherTest, SaveOfASystemWhoseFolderCannotBeListedStoresItFirst) {
    ASSERT_NO_FATAL_FAILURE(open());
    const SystemRecord gone{"Gone", recorder, "", 0, workspace.at("nowhere") + "/", ""};
    w->replace_text("sysname", gone.name);
    w->replace_text("comname", gone.command);
    w->replace_text("foldername", gone.folder);

    w->click_save();

    // The assertion stops the test before seen()[0] could be read from an empty list. The alert
    // comes from listing the folder, and the record must be in the file and the list all the same.
    ASSERT_EQ(alerts->seen().size(), 1u);
    EXPECT_EQ(alerts->seen()[0].text, "Invalid Folder Path");
    std::vector<SystemRecord> stored = systems;
    stored.push_back(gone);
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    EXPECT_EQ(w->rows("tl").back(), "Gone");
    EXPECT_TRUE(w->rows("t32").empty());
}

// Texts that are not UTF-8 go from the file through the form and back unchanged.
TEST_F(LauncherTest, SaveOfAShownSystemKeepsItsExactBytes) {
    // Added before open() so that the window starts with it as row 3. The name mixes a valid
    // two-byte character with FF and FE, which UTF-8 never uses; the options hold a lone
    // continuation byte and the folder ends in a cut-off sequence.
    systems.push_back(
        {"caf\xc3\xa9 \xff\xfe", recorder, "-o \x80\x01", 1, texts + "/\xe9", ".t\xffx"});
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string bytes = workspace.settings_bytes();
    w->click_row("tl", 3);
    EXPECT_EQ(w->form(), form_of(systems[3]));

    w->click_save();

    // A conversion that replaced invalid bytes on the way in or out would change the file here.
    EXPECT_EQ(workspace.settings_bytes(), bytes);
    // Still four rows: the name read back from the form matched the stored one byte for byte,
    // otherwise a fifth would have been appended.
    EXPECT_EQ(w->rows("tl").size(), 4u);
}

// Enter on the focused "Save Settings" button saves, as a click and Space do.
TEST_F(LauncherTest, EnterOnTheFocusedSaveButtonSaves) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 1);
    // The edit gives the save something to change; without it the file would hold the same bytes
    // whether or not Enter worked.
    w->replace_text("comparam", "-k");

    w->press_key("save", Qt::Key_Return);

    std::vector<SystemRecord> stored = systems;
    stored[1].options = "-k";
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
    EXPECT_EQ(w->form(), form_of(stored[1]));
}
