// A settings file that cannot be loaded ends the program with status 1 before any window
// is shown: the reason goes to the error output and into a "Sysdeck Problem" alert, and
// the file stays as it was. Each case starts the application in a child process (this
// test program again) in a prepared working directory, in both ways the window may get
// its settings: loading them itself (LoadFailureChild), and taking them from the reading
// that the program's start runs on another thread while the toolkit starts
// (start_up_child.h).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "child_run.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "start_up_child.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "ui/MainApp.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;

namespace {

struct FailureCase {
    const char* what;
    void (*prepare)(Workspace&);
    std::string reason_holds;  // a piece the reason must contain; each {root} is the workspace
    // Test listings name the case rather than dump its bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }
};

void bad_bytes(Workspace& w) { write_file(w.at("settings/systems.cfg"), "(dp0\nS'Demo\n."); }
void file_is_a_folder(Workspace& w) {
    std::filesystem::remove(w.at("settings/systems.cfg"));
    std::filesystem::create_directory(w.at("settings/systems.cfg"));
}
void no_settings_folder(Workspace& w) { std::filesystem::remove_all(w.at("settings")); }
void file_is_a_named_pipe(Workspace& w) {
    std::filesystem::remove(w.at("settings/systems.cfg"));
    ASSERT_EQ(mkfifo(w.at("settings/systems.cfg").c_str(), 0644), 0);
}
void settings_is_a_file(Workspace& w) {
    std::filesystem::remove_all(w.at("settings"));
    write_file(w.at("settings"), "not a folder");
}

class LoadFailure : public testing::TestWithParam<FailureCase> {};

// The start in a child, with the settings read by the window itself or read ahead.
ChildRun start_in_child(bool read_early, const std::string& scratch) {
    return read_early ? run_start_up({}, scratch) : run_child_here("LoadFailureChild.*", scratch);
}

}  // namespace

TEST_P(LoadFailure, ExitsWithStatusOneAfterTellingWhy) {
    Workspace workspace("(dp0\n.");
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(workspace));
    std::string holds = GetParam().reason_holds;
    const std::string root = std::filesystem::canonical(workspace.path()).string();
    for (std::size_t at = holds.find("{root}"); at != std::string::npos; at = holds.find("{root}"))
        holds.replace(at, 6, root);
    const std::string scratch = workspace.make_folder("scratch", {});
    auto snapshot = [&workspace] {
        std::vector<std::string> held;
        const std::string settings = workspace.at("settings");
        if (std::filesystem::is_directory(settings)) {
            for (const auto& entry : std::filesystem::directory_iterator(settings)) {
                held.push_back(entry.path().filename().string());
                if (entry.is_regular_file()) held.push_back(read_file(entry.path().string()));
            }
        } else if (std::filesystem::exists(settings)) {
            held.push_back(read_file(settings));
        }
        return held;
    };
    const auto before = snapshot();

    for (const bool read_early : {false, true}) {
        SCOPED_TRACE(read_early ? "read on another thread" : "read by the window");
        const ChildRun run = start_in_child(read_early, scratch);

        ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.err;
        const auto reasons = lines_starting(run.err, "sysdeck: ");
        ASSERT_EQ(reasons.size(), 1u) << run.err;
        EXPECT_NE(reasons[0].find(holds), std::string::npos) << reasons[0];
        EXPECT_EQ(lines_starting(run.out, "alert: "),
                  std::vector<std::string>{"Sysdeck Problem|" + reasons[0] + "|1|Ok|warning"})
            << run.out;
        EXPECT_EQ(lines_starting(run.out, "window shown").size(), 0u);
        if (read_early) {
            EXPECT_EQ(lines_starting(run.out, "settings read early: "),
                      std::vector<std::string>{"yes"});
        }
        EXPECT_EQ(snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LoadFailure,
    testing::Values(
        FailureCase{"bad_bytes", bad_bytes,
                    "{root}/settings/systems.cfg: cannot load the settings: at byte"},
        FailureCase{"file_is_a_folder", file_is_a_folder,
                    "{root}/settings/systems.cfg: cannot load the settings: it is a folder, not a "
                    "regular file; it is left as it is"},
        // Once a start that waited for ever for a writer, with no window and no word.
        FailureCase{"file_is_a_named_pipe", file_is_a_named_pipe,
                    "{root}/settings/systems.cfg: cannot load the settings: it is a named pipe "
                    "(FIFO), not a regular file"},
        // A first start from a terminal in a folder of one's own: the per-user folder is
        // the way that needs nothing made by hand.
        FailureCase{"no_settings_folder", no_settings_folder,
                    "{root}/settings/systems.cfg: cannot load the settings: the folder "
                    "\"{root}/settings\" does not exist; nothing was created; create it and start "
                    "Sysdeck again, or start \"sysdeck --user-folder\", which keeps the list in a "
                    "folder of your own, as the menu does"},
        FailureCase{"settings_is_a_file", settings_is_a_file,
                    "\"{root}/settings\" is not a folder; nothing was created; make it a folder"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.what); });

// A start in another language: the alert tells the failure in it, the technical detail
// of a damaged file too, with the bytes quoted from the file and the path as they are;
// the "sysdeck: " line stays English.
TEST(LoadFailureInLanguage, TheAlertSpeaksItAndTheLineStaysEnglish) {
    struct Case {
        const char* lang;
        const char* bytes;
        const char* line;   // after "sysdeck: {path}: cannot load the settings: "
        const char* alert;  // after the path
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "(dp0\nS'Demo\n.",
         "at byte 11: unsafe quoted text (expected a text between matching quotes, with "
         "nothing printable after the closing one); the settings file is unchanged",
         ": die Einstellungen können nicht geladen werden: bei Byte 11: unsicherer Text in "
         "Anführungszeichen (erwartet wurde ein Text zwischen passenden Anführungszeichen, nach "
         "dem schließenden nichts Druckbares); die Einstellungsdatei ist unverändert"},
        {"ru_RU.UTF-8", "(dp0\nS'k'\n(lp1\nS'x'\naS'y'\nas.",
         "at byte 11: malformed record (system \"k\" has 2 values, not 6); the settings file is "
         "unchanged",
         ": не удаётся загрузить настройки: в байте 11: повреждённая запись (система \"k\": "
         "содержит 2 значения, а не 6); файл настроек не изменён"},
        {"ja_JP.UTF-8", "(dp0\nS'k'\nI5\ns.",
         "at byte 10: result not a map of sequences (system \"k\" is an integer, not a "
         "sequence); the settings file is unchanged",
         ": 設定を読み込めません: 10 バイト目: 結果がシーケンスのマップではありません (システム "
         "\"k\": 整数であり、シーケンスではありません)。設定ファイルは変更されていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Workspace workspace(c.bytes);
        const std::string path =
            std::filesystem::canonical(workspace.at("settings/systems.cfg")).string();
        const ChildRun run =
            run_start_up({}, workspace.make_folder("scratch", {}),
                         {std::string("LANG=") + c.lang, "LANGUAGE=", "LC_ALL=", "LC_MESSAGES="});
        ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.err;
        EXPECT_EQ(lines_starting(run.err, "sysdeck: "),
                  std::vector<std::string>{path + ": cannot load the settings: " + c.line});
        const std::vector<std::string> alerts = lines_starting(run.out, "alert: ");
        ASSERT_EQ(alerts.size(), 1u) << run.out;
        EXPECT_NE(alerts[0].find("|" + path + c.alert + "|"), std::string::npos) << alerts[0];
        EXPECT_EQ(workspace.settings_bytes(), c.bytes);
    }
}

// The same starts in a child, with settings that load: the window is shown and nothing is
// reported, so the children above do tell a shown window from a failed load.
TEST(LoadSucceeds, ShowsTheWindowInTheSameChildren) {
    Workspace workspace("(dp0\n.");
    const std::string scratch = workspace.make_folder("scratch", {});

    for (const bool read_early : {false, true}) {
        SCOPED_TRACE(read_early ? "read on another thread" : "read by the window");
        const ChildRun run = start_in_child(read_early, scratch);

        ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
        EXPECT_EQ(lines_starting(run.out, "window shown").size(), 1u) << run.out;
        EXPECT_TRUE(lines_starting(run.err, "sysdeck: ").empty()) << run.err;
        EXPECT_TRUE(lines_starting(run.out, "alert: ").empty()) << run.out;
        EXPECT_EQ(workspace.settings_bytes(), "(dp0\n.");
    }
}

// The program's start-up, as the child of the cases above: it answers the alert and says
// what the alert showed on its standard output.
TEST(LoadFailureChild, DISABLED_StartsInTheWorkingDirectory) {
    MainApp& app = shared_app();
    AlertAnswerer answerer([](const SeenAlert& alert) {
        std::printf("alert: %s\n", alert.line().c_str());
        std::fflush(stdout);
    });
    // Should the load not fail, the window is shown and the child ends here.
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, [] {
        for (int32 i = 0; i < be_app->CountWindows(); ++i) {
            if (be_app->WindowAt(i)->IsHidden()) continue;
            std::printf("window shown\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    shown.start(20);
    app.Run();
}
