// The About box, the codes no action answers to, and a rewrite of the settings that fails.
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "launcher_fixture.h"
#include "platform/Message.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/settings_bytes.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

TEST_F(LauncherTest, AboutShowsTheSameTextEachTimeAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    const Shown before = shown();
    const std::string bytes = workspace.settings_bytes();

    w->choose_menu_item("About");
    w->choose_menu_item("About");

    ASSERT_EQ(alerts->seen().size(), 2u);
    for (const SeenAlert& about : alerts->seen()) {
        EXPECT_EQ(about.title, "About Sysdeck");
        EXPECT_EQ(about.text,
                  "Sysdeck 0.4.1 \nby The (Vantrel) Developers, 2003\n\n"
                  "Thanks to \"lanternfox\" on the Relaynet chat network for bringing me to the "
                  "project and for helping to hunt down bugs.\n"
                  "Thanks to everyone else who helped.\n");
        EXPECT_EQ(about.buttons, 1);
        EXPECT_EQ(about.first_button, "Ok");
        EXPECT_FALSE(about.warns);
    }
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(workspace.settings_bytes(), bytes);
}

struct IdleCase {
    const char* what;
    uint32 code;  // posted to the window; 0 with `enter` is a text control's own message
    bool enter;
    // Test listings name the case rather than dump its bytes.
    friend void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.what; }
};

class CodeWithoutAction : public LauncherTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(CodeWithoutAction, ChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    w->replace_text("comparam", "typed");
    const Shown before = shown();
    const std::string bytes = workspace.settings_bytes();
    const unsigned long inode = workspace.settings_inode();
    CapturedOutput errors(STDERR_FILENO);

    if (GetParam().enter) {
        w->press_key("comparam", Qt::Key_Return);
    } else {
        BMessage message(GetParam().code);
        ASSERT_EQ(message.AddInt32("index", 0), B_OK);
        EXPECT_EQ(w->window()->PostMessage(&message), B_OK);
        settle();
    }

    EXPECT_EQ(shown(), before);
    EXPECT_EQ(workspace.settings_bytes(), bytes);
    EXPECT_EQ(workspace.settings_inode(), inode);
    EXPECT_TRUE(alerts->seen().empty());
    EXPECT_TRUE(lines_starting(errors.text(), "sysdeck: ").empty());
    EXPECT_TRUE(workspace.recorded(recorder).empty());
}

INSTANTIATE_TEST_SUITE_P(Code, CodeWithoutAction,
                         testing::Values(IdleCase{"text_control_enter", 0, true},
                                         IdleCase{"zero", 0, false}, IdleCase{"two", 2, false},
                                         IdleCase{"between_codes", 1011, false},
                                         IdleCase{"large", 0xFFFFFFF0u, false}),
                         [](const testing::TestParamInfo<IdleCase>& info) {
                             return std::string(info.param.what);
                         });

// The settings folder swapped for a regular file: the rewrite cannot make its temporary
// file there, while the old file stays whole in the folder moved aside. The user hears of
// it in a "Sysdeck Problem" alert, as the error output does; the change stays in memory.
class RewriteFails : public LauncherTest {
protected:
    void block_rewrites() {
        std::filesystem::rename(workspace.at("settings"), workspace.at("settings.aside"));
        write_file(workspace.at("settings"), "in the way");
    }
    void allow_rewrites() {
        std::filesystem::remove(workspace.at("settings"));
        std::filesystem::rename(workspace.at("settings.aside"), workspace.at("settings"));
    }
    // The rewrite's failure was told once, on the error output and in the alert, with the
    // same reason.
    void expect_told_once(const std::vector<std::string>& lines) {
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(alerts->seen().size(), 1u);
        const SeenAlert& alert = alerts->seen()[0];
        EXPECT_EQ(alert.title, "Sysdeck Problem");
        EXPECT_EQ(alert.text, lines[0]);
        EXPECT_NE(alert.text.find("settings"), std::string::npos) << alert.text;
        EXPECT_EQ(alert.buttons, 1);
        EXPECT_EQ(alert.first_button, "Ok");
        EXPECT_TRUE(alert.warns);  // a failure
    }
    std::vector<std::string> aside() const {
        return directory_order(workspace.at("settings.aside"));
    }
};

TEST_F(RewriteFails, SaveKeepsTheRecordAndTheFormAndTellsInAnAlert) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    const std::vector<std::string> arcadeFiles = w->rows("t32");
    w->replace_text("sysname", "Later");
    w->replace_text("foldername", texts + "/");
    w->replace_text("folderext", "");
    const std::string bytes = workspace.settings_bytes();
    block_rewrites();

    {
        CapturedOutput errors(STDERR_FILENO);
        w->click_save();
        expect_told_once(lines_starting(errors.text(), "sysdeck: "));
    }

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken", "Later"}));
    EXPECT_EQ(w->rows("t32"), arcadeFiles);  // not refreshed
    EXPECT_EQ(w->text("sysname"), "Later");
    EXPECT_EQ(read_file(workspace.at("settings.aside/systems.cfg")), bytes);
    EXPECT_EQ(aside(), std::vector<std::string>{"systems.cfg"});

    // The record is in the map: showing it works, and the next rewrite carries it.
    allow_rewrites();
    w->click_row("tl", 3);
    SystemRecord later = systems[0];
    later.name = "Later";
    later.folder = texts + "/";
    later.extensions = "";
    EXPECT_EQ(w->text("foldername"), later.folder);
    EXPECT_EQ(w->rows("t32"), directory_order(texts));
    w->click_row("tl", 2);
    w->press_shortcut('r');
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of({systems[0], systems[1], later}));
}

TEST_F(RewriteFails, RemoveKeepsTheSystemOutAndTellsInAnAlert) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 1);
    const std::string bytes = workspace.settings_bytes();
    block_rewrites();

    {
        CapturedOutput errors(STDERR_FILENO);
        w->press_shortcut('r');
        expect_told_once(lines_starting(errors.text(), "sysdeck: "));
    }

    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Broken"}));
    EXPECT_EQ(read_file(workspace.at("settings.aside/systems.cfg")), bytes);
    allow_rewrites();
    w->press_shortcut('r');  // nothing selected: the same map is written
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of({systems[0], systems[2]}));
}
