// The log of a desktop start: where it is, what lands in it (the echo line, the launched
// program's output, the end of each launch, Sysdeck's own lines), its modes, its bound.
// Each logged session runs in a child process, since the log takes over the outputs.
#include "core/output/output_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/launch/launching.h"
#include "core/output/console_output.h"
#include "core/output/log_time.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;
using test::write_script;

// A launch's failure told on the error output, as the window tells it.
void tell_on_error_output(const LaunchFailure& failure) { report_failure(describe(failure)); }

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
        launch_and_tell(line, apps + "/talks", &tell_on_error_output);
        launch_and_tell("talks 'x'", "talks", &tell_on_error_output);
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
        ::execl("/bin/sh", "sh", "-c", "exec 2>/dev/null; sh -c 'kill -9 $$'; exit $?",
                static_cast<char*>(nullptr));
    });
    EXPECT_EQ(launch_end_line("x", shell, 0.0004),
              "ended after 0.000 s, exit status 137: the shell's code for signal 9 (KILL): "
              "\"x\"\n");
}

}  // namespace
}  // namespace sysdeck

namespace sysdeck {
namespace {

TEST(LogTime, IsTheLocalTimeInIso8601WithItsOffset) {
    struct Case {
        const char* zone;
        std::time_t when;
        const char* expected;
    };
    const Case cases[] = {
        {"UTC0", 0, "1970-01-01T00:00:00+00:00"},
        {"<+0130>-1:30", 0, "1970-01-01T01:30:00+01:30"},
        {"<-05>5", 86399, "1970-01-01T18:59:59-05:00"},
    };
    const char* was = std::getenv("TZ");
    const std::optional<std::string> zone_before =
        was ? std::optional<std::string>(was) : std::nullopt;
    for (const Case& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(log_time(c.when), c.expected) << c.zone;
    }
    if (zone_before) {
        ::setenv("TZ", zone_before->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// start_log on `folder` in a child process that may wait at most a few seconds: what it
// said when the log was not started, "started", or "held" when the start waited.
std::string start_in_child(const std::string& folder) {
    int answer[2];
    if (::pipe(answer) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        ::alarm(10);
        auto started = start_log(folder);
        const std::string said = started ? "started" : describe(started.error());
        (void)!::write(answer[1], said.data(), said.size());
        _exit(0);
    }
    ::close(answer[1]);
    std::string said;
    char piece[512];
    for (ssize_t got; (got = ::read(answer[0], piece, sizeof piece)) > 0;)
        said.append(piece, static_cast<std::size_t>(got));
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? "held" : said;
}

struct NotOurs {
    const char* what;
    std::function<void(const std::string& folder, const std::string& elsewhere)> plant;
    const char* why;  // what the line says of it
};

// Whatever stands in the log's place is left as it was, nothing is written through it,
// and the start says why in one line at once, never waiting.
void expect_not_used(const NotOurs& c) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    const std::string folder = root / "sysdeck";
    const std::string elsewhere = root / "elsewhere";
    ::mkdir(elsewhere.c_str(), 0700);
    write_file(elsewhere + "/sysdeck.log", "someone's file\n");
    c.plant(folder, elsewhere);
    struct stat before {};
    ASSERT_EQ(::lstat(folder.c_str(), &before), 0);

    const std::string said = start_in_child(folder);

    EXPECT_NE(said.find("cannot keep the log in \"" + folder), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    EXPECT_EQ(read_file(elsewhere + "/sysdeck.log"), "someone's file\n");
    struct stat after {};
    ASSERT_EQ(::lstat(folder.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

void private_folder(const std::string& folder) { ::mkdir(folder.c_str(), 0700); }

TEST(OutputLog, InAPlaceNotTheUsersOwnIsNotUsed) {
    const NotOurs cases[] = {
        {"the folder a link",
         [](const std::string& folder, const std::string& elsewhere) {
             ::symlink(elsewhere.c_str(), folder.c_str());
         },
         "it is a symbolic link, not a folder"},
        {"the folder open to all",
         [](const std::string& folder, const std::string&) {
             ::mkdir(folder.c_str(), 0700);
             ::chmod(folder.c_str(), 0777);
         },
         "others may write to it (mode 0777)"},
        {"the log a link",
         [](const std::string& folder, const std::string& elsewhere) {
             private_folder(folder);
             ::symlink((elsewhere + "/sysdeck.log").c_str(), (folder + "/sysdeck.log").c_str());
         },
         "it is a symbolic link, not a regular file"},
        {"the log a named pipe",
         [](const std::string& folder, const std::string&) {
             private_folder(folder);
             ::mkfifo((folder + "/sysdeck.log").c_str(), 0600);
         },
         "it is a named pipe (FIFO), not a regular file"},
        {"the log a folder",
         [](const std::string& folder, const std::string&) {
             private_folder(folder);
             ::mkdir((folder + "/sysdeck.log").c_str(), 0700);
         },
         "it is a folder, not a regular file"},
        {"the log open to all",
         [](const std::string& folder, const std::string&) {
             private_folder(folder);
             write_file(folder + "/sysdeck.log", "");
             ::chmod((folder + "/sysdeck.log").c_str(), 0666);
         },
         "others may write to it (mode 0666)"},
    };
    for (const NotOurs& c : cases) expect_not_used(c);
}

TEST(OutputLog, InAPlaceOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder or a file to another user";
    }
    const NotOurs cases[] = {
        {"the folder another user's",
         [](const std::string& folder, const std::string&) {
             private_folder(folder);
             ::chown(folder.c_str(), 65534, 65534);
         },
         "it belongs to the user 65534, not to you"},
        {"the log another user's",
         [](const std::string& folder, const std::string&) {
             private_folder(folder);
             write_file(folder + "/sysdeck.log", "");
             ::chown((folder + "/sysdeck.log").c_str(), 65534, 65534);
         },
         "it belongs to the user 65534, not to you"},
    };
    for (const NotOurs& c : cases) expect_not_used(c);
}

// Whatever stands at "sysdeck.log.1" when a full log is set aside is replaced by the
// log, never written through: a link's target and a named pipe's readers get nothing.
TEST(OutputLog, SetAsideReplacesWhateverStandsAtTheOlderName) {
    struct Case {
        const char* what;
        std::function<void(const std::string& older, const std::string& elsewhere)> plant;
    };
    const Case cases[] = {
        {"a link",
         [](const std::string& older, const std::string& elsewhere) {
             ::symlink(elsewhere.c_str(), older.c_str());
         }},
        {"a named pipe",
         [](const std::string& older, const std::string&) { ::mkfifo(older.c_str(), 0600); }},
        {"a file open to all",
         [](const std::string& older, const std::string&) {
             write_file(older, "");
             ::chmod(older.c_str(), 0666);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const std::string folder = root / "sysdeck";
        private_folder(folder);
        const std::string file = folder + "/sysdeck.log";
        const std::string elsewhere = root / "elsewhere";
        write_file(elsewhere, "someone's file\n");
        const std::string old(kLogBound + 1, 'o');
        write_file(file, old);
        c.plant(file + ".1", elsewhere);

        ASSERT_EQ(start_in_child(folder), "started");

        EXPECT_EQ(read_file(elsewhere), "someone's file\n");
        EXPECT_EQ(read_file(file + ".1"), old);
        EXPECT_EQ(test::mode_of(file + ".1"), S_IFREG | 0600u);
        EXPECT_EQ(mode_of(file), 0600u);
    }
}

// Two Sysdecks starting at the same moment on a log past the bound, again and again: one
// sets it aside, both write to the new one, and the old log is never lost.
TEST(OutputLog, TwoStartsAtOncePastTheBoundLoseNoLog) {
    TempFolder root;
    const std::string folder = root / "sysdeck";
    private_folder(folder);
    const std::string file = folder + "/sysdeck.log";
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        const std::string old =
            "round " + std::to_string(round) + "\n" + std::string(kLogBound, 'o');
        write_file(file, old);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> starts;
        for (int which = 0; which < 2; ++which) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(go[1]);
                char ready;
                (void)!::read(go[0], &ready, 1);
                if (!start_log(folder)) _exit(1);
                write_own_line("start " + std::to_string(which));
                _exit(0);
            }
            starts.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);  // both go at once
        for (const pid_t child : starts) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a start had no log";
        }
        ASSERT_EQ(read_file(file + ".1"), old);
        const std::vector<std::string> lines = lines_of(read_file(file));
        ASSERT_EQ(lines.size(), 2u) << read_file(file);
        EXPECT_EQ(mode_of(file + ".1"), 0600u);
    }
}

// A log that can no longer grow (here a file size limit, as a full disk): the first line
// lost is told once on the error output the program started with, and the program goes
// on writing, and launching.
TEST(OutputLog, ThatCannotBeWrittenIsToldOnceWhereTheProgramStarted) {
    TempFolder root;
    const std::string folder = root / "sysdeck";
    const std::string first_errors = root / "errors";
    const pid_t child = ::fork();
    if (child == 0) {
        const int errors = ::open(first_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(errors, STDERR_FILENO);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        if (!start_log(folder)) _exit(10);
        for (int line = 0; line < 200; ++line) report_failure("line " + std::to_string(line));
        if (run_launch("/bin/true", "/bin/true", &tell_on_error_output)) _exit(11);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::vector<std::string> told = lines_of(read_file(first_errors));
    ASSERT_EQ(told.size(), 1u) << read_file(first_errors);
    EXPECT_EQ(told[0], "sysdeck: cannot write to the log \"" + folder +
                           "/sysdeck.log\": File too large; Sysdeck goes on, and its output and "
                           "the launched programs' is lost until the log can be written again");
    EXPECT_LE(std::filesystem::file_size(folder + "/sysdeck.log"), 4096u);
}

// A launch whose program prints past the bound: at its end line the log is set aside,
// and the next launch writes to a new one.
TEST(OutputLog, PastTheBoundWithinARunIsSetAsideAfterTheLaunch) {
    TempFolder root;
    const std::string apps = root / "apps";
    ::mkdir(apps.c_str(), 0755);
    write_script(apps + "/much", "head -c 1200000 /dev/zero | tr '\\0' x; echo\n");
    write_script(apps + "/little", "echo little\n");
    const std::string folder = root / "sysdeck";
    const std::string file = folder + "/sysdeck.log";
    ASSERT_EQ(logged_session(
                  folder,
                  [&] {
                      launch_and_tell(apps + "/much", apps + "/much", &tell_on_error_output);
                      launch_and_tell(apps + "/little", apps + "/little", &tell_on_error_output);
                  }),
              "ok");

    const std::vector<std::string> older = lines_of(read_file(file + ".1"));
    ASSERT_EQ(older.size(), 3u);
    EXPECT_EQ(older[0], apps + "/much");
    EXPECT_EQ(older[1], std::string(1200000, 'x'));
    EXPECT_TRUE(std::regex_match(older[2], std::regex(kTime + "ended after .*much\""))) << older[2];
    const std::vector<std::string> lines = lines_of(read_file(file));
    ASSERT_EQ(lines.size(), 3u) << read_file(file);
    EXPECT_EQ(lines[0], apps + "/little");
    EXPECT_EQ(lines[1], "little");
    EXPECT_EQ(mode_of(file), 0600u);
    EXPECT_EQ(mode_of(file + ".1"), 0600u);
}

}  // namespace
}  // namespace sysdeck
