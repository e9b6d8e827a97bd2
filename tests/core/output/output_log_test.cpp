// The log of a desktop start: where it is, what lands in it (the echo line, the launched
// program's output, the end of each launch, Sysdeck's own lines), its modes, its bound.
// Each logged session runs in a child process, since the log takes over the outputs.
#include "core/output/output_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/launch/launching.h"
#include "core/output/console_output.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;
using test::write_script;

TEST(LogFolderPath, FollowsTheXdgStateFolder) {
    struct Case {
        const char* xdg_state_home;
        const char* home;
        std::string account_home;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {"/state/me", "/home/me", "/home/pw", "/state/me/sysdeck"},
        {nullptr, "/home/me/", "/home/pw", "/home/me/.local/state/sysdeck"},
        {"state", "/home/me", "", "/home/me/.local/state/sysdeck"},
        {nullptr, nullptr, "/home/pw", "/home/pw/.local/state/sysdeck"},
        {nullptr, nullptr, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(log_folder_path(c.xdg_state_home, c.home, c.account_home), c.expected)
            << (c.xdg_state_home ? c.xdg_state_home : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
    }
}

// The local time in front of Sysdeck's own lines in the log, and its blank.
const std::string kTime =
    "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2} ";

// Every line of `text`, without its newline.
std::vector<std::string> lines_of(const std::string& text) {
    return test::lines_starting(text, "");
}

// The permission bits of what is at `path`.
mode_t mode_of(const std::string& path) { return test::mode_of(path) & 07777; }

// Starts the log in `folder` in a child process and runs `session` there. Gives "ok", or
// what went wrong in the child.
std::string logged_session(const std::string& folder, const std::function<void()>& session) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(022);
        Result<std::string, LogFailure> started = start_log(folder);
        if (!started) _exit(10);
        if (started.value() != folder + "/sysdeck.log" || log_file() != started.value()) _exit(11);
        session();
        _exit(0);
    }
    int status = -1;
    if (::waitpid(child, &status, 0) != child) return "no child";
    if (!WIFEXITED(status)) return "the child was killed";
    if (WEXITSTATUS(status) == 10) return "the log did not start";
    if (WEXITSTATUS(status) == 11) return "the log is not where it was asked for";
    return WEXITSTATUS(status) == 0 ? "ok" : "the child failed";
}

TEST(OutputLog, HoldsTheEchoTheProgramsOutputAndTheEndOfEachLaunchPrivately) {
    TempFolder root;
    const std::string apps = root / "apps";
    ::mkdir(apps.c_str(), 0755);
    write_script(apps + "/talks", "echo 'to out'\necho 'to err' >&2\nexit 3\n");
    const std::string folder = root / "state/sysdeck";
    const std::string file = folder + "/sysdeck.log";
    const std::string line = apps + "/talks 'a b.rom'";
    const auto session = [&] {
        (void)run_launch(line, apps + "/talks");
        (void)run_launch("talks 'x'", "talks");
    };
    const std::regex end(kTime + "ended after [0-9]+\\.[0-9]{3} s, exit status 3: \"" + apps +
                         "/talks 'a b\\.rom'\"");
    const std::regex failure(kTime +
                             "sysdeck: cannot launch \"talks\": the command has no directory part");
    const std::vector<std::string> one_session{line, "to out", "to err", "(end)", "(failure)"};

    ASSERT_EQ(logged_session(folder, session), "ok");
    ASSERT_EQ(logged_session(folder, session), "ok");

    std::vector<std::string> lines = lines_of(read_file(file));
    ASSERT_EQ(lines.size(), 2 * one_session.size()) << read_file(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& expected = one_session[i % one_session.size()];
        if (expected == "(end)") {
            EXPECT_TRUE(std::regex_match(lines[i], end)) << lines[i];
        } else if (expected == "(failure)") {
            EXPECT_TRUE(std::regex_match(lines[i], failure)) << lines[i];
        } else {
            EXPECT_EQ(lines[i], expected);
        }
    }
    EXPECT_EQ(mode_of(root / "state"), 0700u);
    EXPECT_EQ(mode_of(folder), 0700u);
    EXPECT_EQ(mode_of(file), 0600u);
}

// Past the bound at start-up the log moves to sysdeck.log.1, replacing an older one; up
// to the bound it is appended to.
TEST(OutputLog, IsSetAsideOnceItHasGrownPastTheBound) {
    struct Case {
        std::uintmax_t size;
        bool set_aside;
    };
    for (const Case& c : {Case{kLogBound, false}, Case{kLogBound + 1, true}}) {
        SCOPED_TRACE(c.size);
        TempFolder root;
        const std::string folder = root / "sysdeck";
        ::mkdir(folder.c_str(), 0700);
        const std::string file = folder + "/sysdeck.log";
        const std::string old(c.size, 'o');
        write_file(file, old);
        write_file(file + ".1", "older still\n");
        ::chmod(file.c_str(), 0644);
        ::chmod((file + ".1").c_str(), 0600);

        ASSERT_EQ(logged_session(folder, [] { report_failure("after the start"); }), "ok");

        const std::regex added(kTime + "sysdeck: after the start\n");
        const std::string now = read_file(file);
        if (c.set_aside) {
            EXPECT_TRUE(std::regex_match(now, added)) << now;
            EXPECT_EQ(read_file(file + ".1"), old);
        } else {
            ASSERT_EQ(now.substr(0, old.size()), old);
            EXPECT_TRUE(std::regex_match(now.substr(old.size()), added)) << now.substr(old.size());
            EXPECT_EQ(read_file(file + ".1"), "older still\n");
        }
        EXPECT_EQ(mode_of(file), 0600u);
        EXPECT_EQ(mode_of(file + ".1"), 0600u);
    }
}

// A log that cannot be kept says where and why, and leaves the outputs alone.
TEST(OutputLog, ThatCannotBeKeptSaysWhyAndChangesNothing) {
    TempFolder root;
    write_file(root / "afile", "");
    struct stat before {};
    ASSERT_EQ(::fstat(STDOUT_FILENO, &before), 0);

    Result<std::string, LogFailure> started = start_log(root / "afile/sysdeck");

    ASSERT_FALSE(started.ok());
    EXPECT_EQ(describe(started.error()), "cannot make the folder \"" + (root / "afile") +
                                             "\" for the log: something that is not a folder "
                                             "is there");
    EXPECT_EQ(log_file(), "");
    struct stat after {};
    ASSERT_EQ(::fstat(STDOUT_FILENO, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// The end line of a shell that exited and of one a signal ended, from real wait statuses.
TEST(LaunchEndLine, SaysHowLongItRanAndHowItEnded) {
    const auto status_of = [](const std::function<void()>& child_body) {
        const pid_t child = ::fork();
        if (child == 0) {
            child_body();
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    };
    struct Case {
        std::function<void()> child;
        const char* ended;
    };
    const Case cases[] = {
        {[] { _exit(3); }, "exit status 3"},
        {[] { _exit(128); }, "exit status 128"},
        // What a shell gives when the program it ran was ended by a signal.
        {[] { _exit(137); }, "exit status 137: the shell's code for signal 9 (KILL)"},
        {[] { _exit(129); }, "exit status 129: the shell's code for signal 1 (HUP)"},
        {[] { _exit(255); }, "exit status 255"},
        {[] { ::raise(SIGKILL); }, "signal 9 (KILL)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(launch_end_line("/bin/emu 'new\nline'", status_of(c.child), 1.5),
                  std::string("ended after 1.500 s, ") + c.ended + ": \"/bin/emu 'new\\nline'\"\n");
    }
    // From a real shell whose program was killed.
    const int shell = status_of([] {
        ::execl("/bin/sh", "sh", "-c", "exec 2>/dev/null; sh -c 'kill -9 $$'; exit $?", static_cast<char*>(nullptr));
    });
    EXPECT_EQ(launch_end_line("x", shell, 0.0004),
              "ended after 0.000 s, exit status 137: the shell's code for signal 9 (KILL): "
              "\"x\"\n");
}

}  // namespace
}  // namespace sysdeck
