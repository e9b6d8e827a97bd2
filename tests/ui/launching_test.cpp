// Invoking a file row runs the listed system's stored command on it, in the option order
// of the check box; edits not saved do not reach a launch; launches run side by side.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "launcher_fixture.h"
#include "tests/support/files.h"
#include "tests/support/settings_bytes.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace {

int row_of(const std::vector<std::string>& rows, const std::string& text) {
    auto found = std::find(rows.begin(), rows.end(), text);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

struct InvokeCase {
    const char* what;
    bool with_enter;
    int system;
    std::string entry;
    // The arguments the command receives, the file path being {folder}/{entry}.
    const char* arguments;
    // Test listings name the case rather than dump its bytes.
    friend void PrintTo(const InvokeCase& c, std::ostream* out) { *out << c.what; }
};

class InvokeFileRow : public LauncherTest, public testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeFileRow, RunsTheComposedLineInTheCommandsFolder) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", GetParam().system);
    const int row = row_of(w->rows("t32"), GetParam().entry);
    ASSERT_NE(row, -1);

    if (GetParam().with_enter) {
        w->click_row("t32", row);
        w->press_key("t32", Qt::Key_Return);
    } else {
        w->double_click_row("t32", row);
    }

    const std::string folder = GetParam().system == 0 ? roms : texts;
    std::string expected = GetParam().arguments;
    expected.replace(expected.find("{path}"), 6, folder + "/" + GetParam().entry);
    EXPECT_EQ(wait_for_launches(1), std::vector<std::string>{workspace.path() + expected});
}

INSTANTIATE_TEST_SUITE_P(
    Row, InvokeFileRow,
    testing::Values(InvokeCase{"double_click", false, 0, kAwkwardName, " [-v] [--x] [{path}]"},
                    InvokeCase{"enter", true, 0, "a.rom", " [-v] [--x] [{path}]"},
                    // Options after the file, Folder without its "/": the path gets one.
                    InvokeCase{"options_after", false, 1, "one.txt", " [{path}]"}),
    [](const testing::TestParamInfo<InvokeCase>& info) { return std::string(info.param.what); });

TEST_F(LauncherTest, FlippedBoxOrdersTheNextLaunchWithoutSaving) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string bytes = workspace.settings_bytes();
    w->click_row("tl", 0);
    w->click_check_box();
    ASSERT_EQ(w->check_value(), 1);

    w->double_click_row("t32", row_of(w->rows("t32"), "a.rom"));

    EXPECT_EQ(wait_for_launches(1),
              std::vector<std::string>{workspace.path() + " [" + roms + "/a.rom] [-v] [--x]"});
    EXPECT_EQ(workspace.settings_bytes(), bytes);
    // Shown again, the system takes its stored order back.
    w->click_row("tl", 1);
    w->click_row("tl", 0);
    EXPECT_EQ(w->check_value(), 0);
    w->double_click_row("t32", row_of(w->rows("t32"), "a.rom"));
    EXPECT_EQ(wait_for_launches(2).back(), workspace.path() + " [-v] [--x] [" + roms + "/a.rom]");
}

TEST_F(LauncherTest, EditsNotSavedDoNotReachALaunch) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 0);
    w->replace_text("comname", "/bin/false");
    w->replace_text("comparam", "-zzz");
    w->replace_text("foldername", "/nowhere/");

    w->double_click_row("t32", row_of(w->rows("t32"), "a.rom"));

    EXPECT_EQ(wait_for_launches(1),
              std::vector<std::string>{workspace.path() + " [-v] [--x] [" + roms + "/a.rom]"});
}

// Each launch of "Both" waits until both have started; both finish only if they run at
// the same time. Afterwards the launcher still works in the folder it started in.
TEST_F(LauncherTest, TwoLaunchesRunAtOnceAndSaveStillWritesWhereItRead) {
    const std::string both = workspace.at("both.sh");
    write_file(
        both,
        "#!/bin/sh\n"
        "echo started >> \"$0.record\"\n"
        "i=0\n"
        "while [ \"$(grep -c started \"$0.record\")\" -lt 2 ] && [ $i -lt 400 ]; do\n"
        "  sleep 0.05; i=$((i+1))\n"
        "done\n"
        "[ \"$(grep -c started \"$0.record\")\" -ge 2 ] && echo together >> \"$0.record\"\n");
    std::filesystem::permissions(both, std::filesystem::perms::owner_all);
    systems.push_back({"Both", both, "", 0, texts + "/", ""});
    ASSERT_NO_FATAL_FAILURE(open());
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);

    w->click_row("tl", 3);
    w->double_click_row("t32", 0);
    w->double_click_row("t32", 1);

    EXPECT_TRUE(wait_handling_events([&] {
        const auto lines = workspace.recorded(both);
        return std::count(lines.begin(), lines.end(), "together") == 2;
    })) << "the two launches did not run at the same time";
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(after, before);

    w->replace_text("comparam", "-later");
    w->click_save();
    std::vector<SystemRecord> stored = systems;
    stored[3].options = "-later";
    EXPECT_EQ(workspace.settings_bytes(), settings_file_of(stored));
}
