// Saves and removals over a settings file that someone else changed since the window read
// it: another window, another program; the window's one change goes into the file as it
// is, and the systems list shows the result. A changed file that cannot be read is left
// alone and the user told.
#include "launcher_fixture.h"
#include "tests/support/files.h"
#include "tests/support/settings_bytes.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace {

SystemRecord named(const std::string& name, const std::string& command) {
    return {name, command, "", 0, "", ""};
}

void save_as(WindowUnderTest& window, const std::string& name) {
    window.replace_text("sysname", name);
    window.click_save();
}

}  // namespace

TEST_F(LauncherTest, TwoWindowsSavingInTurnKeepEachOthersSystems) {
    ASSERT_NO_FATAL_FAILURE(open());
    WindowUnderTest other;
    ASSERT_NE(other.window(), nullptr);
    w->click_row("tl", 0);
    other.click_row("tl", 1);

    save_as(*w, "One");
    save_as(other, "Two");
    const std::vector<std::string> both{"Arcade", "Texts", "Broken", "One", "Two"};
    EXPECT_EQ(other.rows("tl"), both);
    EXPECT_EQ(other.selection("tl"), 1);  // still "Texts"
    EXPECT_EQ(other.text("sysname"), "Two");

    w->click_row("tl", 0);
    w->choose_menu_item("Remove System");  // the keyboard's focus is in the other window
    const std::vector<std::string> left{"Texts", "Broken", "One", "Two"};
    EXPECT_EQ(w->rows("tl"), left);
    SystemRecord one = systems[0];
    one.name = "One";
    SystemRecord two = systems[1];
    two.name = "Two";
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of({systems[1], systems[2], one, two}));
}

TEST_F(LauncherTest, FileEditedByAnotherProgramBetweenTwoSavesKeepsBothChanges) {
    ASSERT_NO_FATAL_FAILURE(open());
    save_as(*w, "Mine");  // the form is empty but for the name
    // Another program adds a system and drops "Broken", writing the file in place.
    std::vector<SystemRecord> edited{systems[0], systems[1], named("Mine", ""),
                                     named("Theirs", "/bin/true")};
    write_file(workspace.at("settings/systems.cfg"), settings_file_of(edited));

    save_as(*w, "Second");
    EXPECT_EQ(w->rows("tl"),
              (std::vector<std::string>{"Arcade", "Texts", "Mine", "Theirs", "Second"}));
    edited.push_back(named("Second", ""));
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(edited));
    EXPECT_TRUE(alerts->seen().empty());
}

TEST_F(LauncherTest, ChangedFileThatCannotBeReadIsLeftAloneAndTold) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string unreadable = "(dp0\nthis is no settings file";
    write_file(workspace.at("settings/systems.cfg"), unreadable);

    save_as(*w, "Mine");
    EXPECT_EQ(read_file(workspace.at("settings/systems.cfg")), unreadable);
    EXPECT_EQ(directory_order(workspace.at("settings")), std::vector<std::string>{"systems.cfg"});
    ASSERT_EQ(alerts->seen().size(), 1u);
    const SeenAlert& alert = alerts->seen()[0];
    EXPECT_EQ(alert.title, "Sysdeck Problem");
    EXPECT_NE(alert.text.find("changed by someone else"), std::string::npos) << alert.text;
    EXPECT_NE(alert.text.find("nothing was saved"), std::string::npos) << alert.text;
    EXPECT_TRUE(alert.warns);
}
