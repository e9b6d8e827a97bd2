// The program's start, in a child that starts as main() does (start_up_child.h): the start
// folder is entered before the toolkit starts and the settings are read there on another
// thread, yet every effect stays where the load in the window puts it. A missing file is
// made only while the window is made; -C takes a relative folder from where the program
// was started; a per-user folder that must first be made is made only after the toolkit
// started, and then the settings are not read ahead; a folder that cannot be used is told
// in the one line and the alert, and the program ends with status 1, making nothing. With
// --log the output goes to the per-user log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "start_up_child.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/settings_bytes.h"
#include "workspace.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace {

namespace fs = std::filesystem;

const std::string kEmptyMap = "(dp0\n.";
const std::vector<SystemRecord> kTwoSystems = {
    {"Demo", "/bin/true", "-f", 0, "", ".dsk"},
    {"Arcade", "run", "", 1, "roms/", ".zip"},
};

std::string two_systems() { return settings_file_of(kTwoSystems); }

void settings_folder(Workspace& w) { fs::create_directories(w.at("settings")); }
void named_folder(Workspace& w) { fs::create_directories(w.at("ws/settings")); }
void named_folder_with_systems(Workspace& w) {
    named_folder(w);
    write_file(w.at("ws/settings/systems.cfg"), two_systems());
}
void per_user_folder_with_systems(Workspace& w) {
    fs::create_directories(w.at("data/sysdeck/settings"));
    write_file(w.at("data/sysdeck/settings/systems.cfg"), two_systems());
}
void nothing(Workspace&) {}
void file_in_the_way(Workspace& w) { write_file(w.at("data"), "not a folder"); }

struct StartCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string data_home;  // XDG_DATA_HOME below the workspace; empty: left as it is
    void (*prepare)(Workspace&);
    const char* read_early;  // "yes" or "no"
    // When the window shows: whether the file was there once the reading had ended, and
    // where it is (below the workspace) with what it must then hold.
    const char* before;
    std::string settings;
    std::string holds;
    std::vector<std::string> rows;
    // When it does not: the one line and the alert's text; {root} is the workspace.
    std::string reason;
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.what; }
};

class ProgramStart : public testing::TestWithParam<StartCase> {};

}  // namespace

TEST_P(ProgramStart, ReadsTheSettingsAheadWithoutMovingWhatIsSeen) {
    const StartCase& c = GetParam();
    Workspace workspace("", false);
    ASSERT_NO_FATAL_FAILURE(c.prepare(workspace));
    const std::string scratch = workspace.at("scratch");
    fs::create_directory(scratch);
    std::vector<std::string> environment;
    if (!c.data_home.empty()) environment.push_back("XDG_DATA_HOME=" + workspace.at(c.data_home));
    std::string reason = c.reason;
    if (const std::size_t root = reason.find("{root}"); root != std::string::npos)
        reason.replace(root, 6, workspace.path());

    const auto made_before = names_in(workspace.path());

    const ChildRun run = run_start_up(c.arguments, scratch, environment);

    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_EQ(lines_starting(run.out, "settings read early: "),
              std::vector<std::string>{c.read_early})
        << run.out;
    if (reason.empty()) {
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
        EXPECT_TRUE(lines_starting(run.err, "sysdeck: ").empty()) << run.err;
        EXPECT_EQ(lines_starting(run.out, "before the window: "),
                  std::vector<std::string>{c.before});
        EXPECT_EQ(lines_starting(run.out, "after the window: "),
                  std::vector<std::string>{"the file is there"});
        EXPECT_EQ(lines_starting(run.out, "row: "), c.rows);
        EXPECT_EQ(lines_starting(run.out, "window shown").size(), 1u) << run.out;
        EXPECT_EQ(read_file(workspace.at(c.settings)), c.holds);
        // Only the folder the program was sent to holds settings.
        if (c.settings != "settings/systems.cfg") {
            EXPECT_FALSE(fs::exists(workspace.at("settings")));
        }
    } else {
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.err;
        EXPECT_EQ(lines_starting(run.err, "sysdeck: "), std::vector<std::string>{reason});
        EXPECT_EQ(lines_starting(run.out, "alert: "),
                  std::vector<std::string>{"Sysdeck Problem|" + reason + "|1|Ok|warning"});
        EXPECT_TRUE(lines_starting(run.out, "before the window: ").empty()) << run.out;
        EXPECT_EQ(lines_starting(run.out, "window shown").size(), 0u) << run.out;
        EXPECT_EQ(names_in(workspace.path()), made_before) << "nothing is made";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramStart,
    testing::Values(
        StartCase{"working_folder_missing_file",
                  {},
                  "",
                  settings_folder,
                  "yes",
                  "missing",
                  "settings/systems.cfg",
                  kEmptyMap,
                  {},
                  ""},
        StartCase{"relative_named_folder",
                  {"-C", "ws"},
                  "",
                  named_folder_with_systems,
                  "yes",
                  "the file is there",
                  "ws/settings/systems.cfg",
                  two_systems(),
                  {"Demo", "Arcade"},
                  ""},
        StartCase{"relative_named_folder_missing_file",
                  {"--directory=ws"},
                  "",
                  named_folder,
                  "yes",
                  "missing",
                  "ws/settings/systems.cfg",
                  kEmptyMap,
                  {},
                  ""},
        StartCase{"per_user_folder_there",
                  {"--user-folder"},
                  "data",
                  per_user_folder_with_systems,
                  "yes",
                  "the file is there",
                  "data/sysdeck/settings/systems.cfg",
                  two_systems(),
                  {"Demo", "Arcade"},
                  ""},
        StartCase{"per_user_folder_made_after_the_toolkit",
                  {"--user-folder"},
                  "data",
                  nothing,
                  "no",
                  "missing",
                  "data/sysdeck/settings/systems.cfg",
                  kEmptyMap,
                  {},
                  ""},
        StartCase{"named_folder_missing",
                  {"-C", "data"},
                  "",
                  nothing,
                  "no",
                  "",
                  "",
                  "",
                  {},
                  "cannot work in the folder \"data\" (named on the command line): No such "
                  "file or directory"},
        StartCase{"per_user_folder_that_cannot_be_made",
                  {"--user-folder"},
                  "data",
                  file_in_the_way,
                  "no",
                  "",
                  "",
                  "",
                  {},
                  "cannot make the folder \"{root}/data\": something that is not a folder is "
                  "there for the per-user folder"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

// With --log, what the program writes once it has started (here the child's reports and a
// failure's "sysdeck: " line) lands in the per-user log, made private; without it, the
// output stays where it was and no log is made.
TEST(ProgramStartLog, SendsTheOutputToThePerUserLogOnlyWhenAsked) {
    struct Case {
        std::vector<std::string> arguments;
        bool logged;
        std::string line;  // what must be in the output, wherever it goes
    };
    const std::vector<Case> cases{
        {{"--log", "-C", "ws"}, true, "row: Demo"},
        {{"-C", "ws"}, false, "row: Demo"},
        {{"--log", "-C", "gone"},
         true,
         "sysdeck: cannot work in the folder \"gone\" (named on the command line): No such file "
         "or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        Workspace workspace("", false);
        named_folder_with_systems(workspace);
        const std::string scratch = workspace.at("scratch");
        fs::create_directory(scratch);
        const std::string log = workspace.at("state/sysdeck/sysdeck.log");

        const ChildRun run =
            run_start_up(c.arguments, scratch, {"XDG_STATE_HOME=" + workspace.at("state")});

        ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
        const std::string logged = read_file(log);
        const std::string shown = run.out + run.err;
        if (c.logged) {
            EXPECT_NE(logged.find(c.line + "\n"), std::string::npos) << logged;
            EXPECT_EQ(shown.find(c.line), std::string::npos) << shown;
            EXPECT_EQ(fs::status(log).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(fs::status(workspace.at("state/sysdeck")).permissions(),
                      fs::perms::owner_all);
        } else {
            EXPECT_NE(shown.find(c.line + "\n"), std::string::npos) << shown;
            EXPECT_FALSE(fs::exists(workspace.at("state")));
        }
    }
}

// An option the program does not know is told in one line each and changes nothing else:
// the start goes on in the folder the known options name, and plain arguments are ignored.
TEST(ProgramStartOptions, NamesUnknownOptionsAndStartsAsWithoutThem) {
    Workspace workspace("", false);
    named_folder_with_systems(workspace);
    const std::string scratch = workspace.at("scratch");
    fs::create_directory(scratch);

    const ChildRun run = run_start_up({"--user-foldr", "-Cws", "-V", "game.rom"}, scratch);

    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_EQ(lines_starting(run.err, "sysdeck: "),
              (std::vector<std::string>{
                  "ignoring unknown option \"--user-foldr\" (sysdeck --help lists the options)",
                  "ignoring unknown option \"-V\" (sysdeck --help lists the options)"}));
    EXPECT_EQ(lines_starting(run.out, "row: "), (std::vector<std::string>{"Demo", "Arcade"}));
    EXPECT_EQ(lines_starting(run.out, "window shown").size(), 1u) << run.out;
    EXPECT_FALSE(fs::exists(workspace.at("settings")));
}
