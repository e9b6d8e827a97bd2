// Real launches through /bin/sh of a recorder script that writes down its arguments and
// its working directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/launch/launching.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"
#include "tests/support/waiting.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;
using test::CapturedOutput;
using test::names_in;
using test::read_file;
using test::TempFolder;
using test::write_file;
using test::write_script;

// Polls through wait_until and gives back its verdict. A caller must check it: false means the
// file was not seen, so nothing that depends on it may be read.
bool wait_for_file(const std::string& path) {
    return test::wait_until([&path] { return fs::exists(path); });
}

std::string working_directory() { return fs::current_path().string(); }

// What one call of Launch::launch leaves behind, gathered while both streams were captured, so
// that the checks run after the capture is read.
struct Outcome {
    std::string out;
    std::string err;
    std::optional<LaunchFailure> failure;  // why it could not run
    // describe() of each failure told, in order: the lines the program writes for them.
    std::vector<std::string> lines;
};

// Gives each test a folder tree of its own, with recorder scripts in apps, files to launch in roms
// and the recorder's notes in record. A test launches a line, then reads the notes back through
// the recorded functions to learn what the program was really given.
class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests that launch as an unprivileged user must pass through this folder to reach the
        // scripts. Unlike the mode given to mkdir, that of chmod is not narrowed by the umask.
        chmod(root.path().c_str(), 0755);
        // The order matters: mkdir makes no parents, so apps must exist before the apps folder
        // inside it.
        for (const std::string& folder : {apps, roms, record, apps + "/apps"})
            mkdir(folder.c_str(), 0755);
        // The arguments are written with printf '%s', which adds no newline, so they can be
        // compared byte for byte. The count goes first and the empty file "done" last: once "done"
        // exists, the other notes are complete. The record path stands in single quotes, so it
        // must hold none itself.
        const std::string recorder =
            "out='" + record +
            "'\n"
            "printf '%s' \"$#\" > \"$out/argc\"\n"
            "i=0\n"
            "for a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > \"$out/arg$i\"; done\n"
            "pwd -P > \"$out/cwd\"\n"
            ": > \"$out/done\"\n";
        write_script(apps + "/rec", recorder);
        // A second recorder one level down, for the relative command: started from root,
        // "apps/rec" runs in root/apps, where the shell resolves the same text again to
        // root/apps/apps/rec.
        write_script(apps + "/apps/rec", recorder);
        // Status 3 is the program's own, unlike 126 and 127, by which a shell says that it could
        // not run a program.
        write_script(apps + "/fails", "echo >/dev/null; exit 3\n");
    }

    // Runs one line to its end and collects all that came of it. Failures of the echo arrive
    // through the callback while run_launch is at work and the failure of the run is its return
    // value, so lines holds them in the order they were told.
    Outcome launch(const std::string& line, const std::string& command) {
        // Tests launch many times in a loop. Notes left by the launch before would make recorded()
        // true for a program that did not run.
        for (const std::string& name : names_in(record)) fs::remove(record + "/" + name);
        CapturedOutput out(STDOUT_FILENO);
        CapturedOutput err(STDERR_FILENO);
        Outcome outcome;
        outcome.failure = run_launch(line, command, [&outcome](const LaunchFailure& echo) {
            outcome.lines.push_back(describe(echo));
        });
        if (outcome.failure) outcome.lines.push_back(describe(*outcome.failure));
        outcome.err = err.text();
        outcome.out = out.text();
        // The launch writes nothing of its own on the error output: telling is its caller's.
        EXPECT_EQ(test::lines_starting(outcome.err, "sysdeck: "), std::vector<std::string>{});
        return outcome;
    }

    // The count is the first note the recorder writes, so this says that it started. That it
    // finished must be known another way: run_launch has come back, or "done" exists.
    bool recorded() const { return fs::exists(record + "/argc"); }

    // Reads arg1 up to the count in argc, so a file beyond the count is not looked at. Assert
    // recorded() first, since without argc there is no count to go by.
    std::vector<std::string> recorded_arguments() const {
        std::vector<std::string> arguments;
        const int count = std::atoi(read_file(record + "/argc").c_str());
        for (int i = 1; i <= count; ++i)
            arguments.push_back(read_file(record + "/arg" + std::to_string(i)));
        return arguments;
    }

    // Takes off the one newline that pwd adds and no more, so a folder name that itself ended in a
    // newline would keep its own.
    std::string recorded_directory() const {
        std::string directory = read_file(record + "/cwd");
        if (!directory.empty() && directory.back() == '\n') directory.pop_back();
        return directory;
    }

    // Must stay the first member: the paths below are initialised from it, and members are
    // initialised in the order of their declaration.
    TempFolder root{TempFolder::Reach::every_user};
    const std::string apps = root / "apps";
    // A Folder whose own name needs the quoting as much as the entries do.
    const std::string roms = root / "roms 'q' \"d\" $HOME; `x` &";
    // Lies beside apps and not in it, so the recorder's notes do not show up when a test compares
    // the whole listing of apps.
    const std::string record = root / "record";
};

// Takes each name through compose_command_line and a real shell. A name that broke out of its
// quoting would show as a changed argument, a changed count of arguments or a stray file.
TEST_F(Launch, FileNameArrivesAsOneArgumentByteForByteAndRunsNothingElse) {
    const std::vector<std::string> entries{
        "two  blanks .rom",
        "it's.rom",
        "say \"hi\".rom",
        "$HOME.rom",
        "${PATH}.rom",
        "a;touch injected;.rom",
        "a&touch injected&.rom",
        "a|touch injected.rom",
        "*",
        "?.rom",
        "back\\slash\\\\.rom",
        "new\nline.rom",
        "\xff\xfe not utf-8 \xe9.rom",
        "$(touch injected).rom",
        "`touch injected`.rom",
        "'; touch injected; '.rom",
        "'\"'\"'.rom",
        "-rf",
        "a>injected.rom",
        "~",
        "!#.rom",
        "\t\r.rom",
        " lead and trail ",
    };
    // The folder has no slash at its end, so composing must add one; the options test below gives
    // it with one and expects no second. As the record names a folder, neither "/unused" path may
    // show in the argument.
    const SystemRecord system{"s", apps + "/rec", "", 0, roms, ""};
    for (const std::string& entry : entries) {
        // The files are real and stay, so an unquoted pattern would have something to match: when
        // "*" comes up, roms already holds the eight names before it.
        write_file(roms + "/" + entry, "");
        const std::string line = compose_command_line(system, 0, entry, "/unused/", "/unused");
        Outcome outcome = launch(line, system.command);
        // The echo is the line itself and one newline, with nothing escaped, even where the name
        // holds a newline or bytes that are not UTF-8.
        EXPECT_EQ(outcome.out, line + "\n");
        EXPECT_EQ(outcome.err, "");
        ASSERT_TRUE(recorded()) << line;
        EXPECT_EQ(recorded_arguments(), std::vector<std::string>{roms + "/" + entry}) << line;
        EXPECT_EQ(recorded_directory(), apps);
        // The command runs in apps, so a "touch injected" or a redirection that got loose would
        // leave its file here. Comparing the whole listing catches a stray file of whatever name.
        EXPECT_EQ(names_in(apps), (std::set<std::string>{"rec", "apps", "fails"})) << line;
        EXPECT_EQ(names_in(root.path()).count("injected"), 0u) << line;
    }
}

TEST_F(Launch, OptionsStandBeforeOrAfterTheFileAsShellText) {
    const std::string file = roms + "/a.rom";
    struct Case {
        std::string options;
        int after;
        std::vector<std::string> arguments;
    };
    // Options are shell text, so their quotes and substitutions work: "-o \"x y\" 'z  w'" becomes
    // three arguments with both blanks kept in the last, and $(printf ok) is run and gives
    // "--name=ok". Empty or blank options must add no argument, not an empty one.
    const std::vector<Case> cases{
        {"-a -b", 0, {"-a", "-b", file}},
        {"-a -b", 1, {file, "-a", "-b"}},
        {"", 0, {file}},
        {"", 1, {file}},
        {"   ", 1, {file}},
        {"-o \"x y\" 'z  w'", 0, {"-o", "x y", "z  w", file}},
        {"--name=\"$(printf ok)\"", 1, {file, "--name=ok"}},
    };
    for (const Case& c : cases) {
        const SystemRecord system{"s", apps + "/rec", c.options, 0, roms + "/", ""};
        // The side is decided by the argument c.after: the record's own flag stays 0 in each case,
        // even where the options are expected after the file.
        const std::string line = compose_command_line(system, c.after, "a.rom", "/", "/");
        Outcome outcome = launch(line, system.command);
        EXPECT_EQ(outcome.out, line + "\n");
        ASSERT_TRUE(recorded()) << line;
        EXPECT_EQ(recorded_arguments(), c.arguments) << line;
    }
}

TEST_F(Launch, RelativeCommandRunsInItsDirectoryUnderTheLaunchersOwn) {
    // The working directory belongs to the whole process, so it is kept here and put back before
    // the first check that could end the test.
    const std::string started_in = working_directory();
    ASSERT_EQ(chdir(root.path().c_str()), 0);
    // The shell looks "apps/rec" up from its own working directory, "apps".
    Outcome outcome = launch("apps/rec x", "apps/rec");
    // Read before going back, to show that the launch gave its command a directory without moving
    // the launcher. The system reports this path with symbolic links resolved, so root's path must
    // hold none for the comparison to work.
    const std::string after = working_directory();
    ASSERT_EQ(chdir(started_in.c_str()), 0);
    EXPECT_EQ(outcome.out, "apps/rec x\n");
    EXPECT_EQ(outcome.err, "");
    ASSERT_TRUE(recorded());
    EXPECT_EQ(recorded_directory(), apps);
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{"x"});
    EXPECT_EQ(after, root.path());
}

// Each way a launch can fail to run its program, and two programs that ran and failed,
// through the whole launch: what it gives back, its line for the error output, the user's
// alert line, and the echo, which is all that reaches standard output.
TEST_F(Launch, CouldNotRunIsToldAndAProgramThatRanIsNot) {
    write_file(root / "afile", "");
    // With no execute bit set, even the superuser cannot execute the file, so the case holds
    // whoever runs the tests.
    write_file(apps + "/plain", "echo never\n");
    chmod((apps + "/plain").c_str(), 0644);
    // The script kills its own shell, so the launch ends by a signal and not with an exit status.
    write_script(apps + "/killed", "kill -KILL $$\n");
    // Were a bare name run anyway, the shell would find the recorder on the PATH.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (apps + ":" + path).c_str(), 1);
    struct Case {
        const char* what;
        std::string command;
        // Tells how far the launch came: the line is echoed once the command's directory has been
        // accepted, so a failure found before that leaves standard output empty.
        bool echoed;
        std::optional<LaunchFailureKind> kind;  // nothing: the program ran
        std::string line;                       // after "sysdeck: "
        std::string alert;
    };
    const std::string q = "\"";
    // The first three are refused on the directory alone and echo nothing. The next two have a
    // good directory, so the line is echoed and /bin/sh finds the trouble, with status 126 or 127.
    // The last two ran: status 3 and death by a signal are the program's own affair.
    const std::vector<Case> cases{
        {"bare name", "rec", false, LaunchFailureKind::no_directory_part,
         "cannot launch \"rec\": the command has no directory part",
         "Could not run \"rec\": a Command needs its folder, for example /usr/bin/wc rather "
         "than wc."},
        {"missing folder", root / "missing/rec", false, LaunchFailureKind::directory_missing,
         "cannot launch " + q + (root / "missing/rec") + q + ": the command directory " + q +
             (root / "missing") + q + " does not exist",
         "Could not run " + q + (root / "missing/rec") + q + ": its folder " + q +
             (root / "missing") + q + " does not exist."},
        {"not a folder", root / "afile/rec", false, LaunchFailureKind::not_a_directory,
         "cannot launch " + q + (root / "afile/rec") + q + ": the command directory " + q +
             (root / "afile") + q + " is not a directory",
         "Could not run " + q + (root / "afile/rec") + q + ": " + q + (root / "afile") + q +
             " is not a folder."},
        {"not executable", apps + "/plain", true, LaunchFailureKind::program_not_executable,
         "cannot launch " + q + apps + "/plain" + q +
             ": /bin/sh could not execute the program (exit status 126)",
         "Could not run " + q + apps + "/plain" + q +
             ": the program could not be executed; is it marked executable?"},
        {"not installed", apps + "/no-such-program", true, LaunchFailureKind::program_not_found,
         "cannot launch " + q + apps + "/no-such-program" + q +
             ": /bin/sh found no such program (exit status 127)",
         "Could not run " + q + apps + "/no-such-program" + q + ": the program was not found."},
        {"status 3", apps + "/fails", true, std::nullopt, "", ""},
        {"signal", apps + "/killed", true, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = c.command + " 'x'";
        Outcome outcome = launch(line, c.command);
        EXPECT_EQ(outcome.out, c.echoed ? line + "\n" : "");
        // No case may reach the recorder. For the bare name this is the real test, as "rec" could
        // be found on the PATH set above.
        EXPECT_FALSE(recorded());
        if (!c.kind) {
            // The shell may say "Killed"; Sysdeck has nothing to tell.
            EXPECT_FALSE(outcome.failure.has_value()) << describe(*outcome.failure);
            EXPECT_EQ(outcome.lines, std::vector<std::string>{});
            continue;
        }
        // Ends the test here if there is no failure, as the lines below read through the optional.
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(outcome.failure->kind, *c.kind);
        EXPECT_TRUE(kept_from_running(*outcome.failure));
        EXPECT_EQ(outcome.lines, std::vector<std::string>{c.line});
        EXPECT_EQ(explain_to_user(*outcome.failure, ""), c.alert);
    }
    setenv("PATH", path.c_str(), 1);
}

// With a log, the alert says where the details are; folded failures are counted.
TEST(LaunchAlert, NamesTheLogAndCountsTheFoldedFailures) {
    const LaunchFailure failure{LaunchFailureKind::program_not_found, "/usr/bin/emu", "/usr/bin"};
    // The sentence about the log comes with a path; the tests that pass an empty one expect the
    // alert to end after its reason.
    EXPECT_EQ(explain_to_user(failure, "/home/u/.local/state/sysdeck/sysdeck.log"),
              "Could not run \"/usr/bin/emu\": the program was not found. Details are in the log "
              "\"/home/u/.local/state/sysdeck/sysdeck.log\".");
    // One takes the singular throughout, "launch" and "its reason is", and 49 the plural. With an
    // empty path the text points to the error output in place of the log.
    EXPECT_EQ(explain_folded_failures(1, ""),
              "1 more launch could not run while the alert was open; its reason is in the error "
              "output.");
    EXPECT_EQ(explain_folded_failures(49, "/s/sysdeck.log"),
              "49 more launches could not run while the alert was open; their reasons are in the "
              "log \"/s/sysdeck.log\".");
}

// The kinds no launch here reaches on its own, as the wording table fills them in: the
// folder quoted, the system's reason, and whether the program ran all the same.
TEST(LaunchWording, FillsInTheFolderAndTheReasonOfEachKind) {
    // The failures are built by hand, with the errno value last. The expected texts hold the C
    // library's own message for it, such as "Permission denied" for EACCES.
    struct Case {
        LaunchFailure failure;
        bool kept_from_running;
        const char* line;
        const char* alert;
    } cases[] = {
        {{LaunchFailureKind::directory_unusable, "/a b/emu", "/a b", EACCES},
         true,
         "cannot launch \"/a b/emu\": the command directory \"/a b\" cannot be used "
         "(Permission denied)",
         "Could not run \"/a b/emu\": its folder \"/a b\" cannot be entered (Permission "
         "denied)."},
        {{LaunchFailureKind::thread_not_started, "/usr/bin/emu", "", EAGAIN},
         true,
         "cannot launch \"/usr/bin/emu\": cannot start a launch thread (Resource temporarily "
         "unavailable)",
         "Could not run \"/usr/bin/emu\": the launch could not be started (Resource temporarily "
         "unavailable)."},
        {{LaunchFailureKind::echo_not_written, "/usr/bin/emu", "/usr/bin", ENOSPC},
         false,
         "cannot launch \"/usr/bin/emu\": cannot write the command line to standard output "
         "(No space left on device)",
         "Could not run \"/usr/bin/emu\": its command line could not be written to the output "
         "(No space left on device)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A failed echo is the odd one out: it is worded like the others, yet the program still
        // runs, so a caller must ask kept_from_running and not judge by the text.
        EXPECT_EQ(kept_from_running(c.failure), c.kept_from_running);
        EXPECT_EQ(describe(c.failure), c.line);
        EXPECT_EQ(explain_to_user(c.failure, ""), c.alert);
    }
}

// Each case must be refused before the echo and the shell, so standard output stays empty and
// exactly one line is told.
TEST_F(Launch, UnusableCommandDirectoryRunsNothingAndSaysWhyInOneLine) {
    write_file(root / "afile", "");
    // Were a bare name run anyway, the shell would find the recorder on the PATH.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (apps + ":" + path).c_str(), 1);
    struct Case {
        std::string command;
        std::string line;
        std::string message;
    };
    // The command is not split into words: its directory is all that stands before the last slash.
    // Here the last slash is the one before "x.cfg", so the directory sought is apps/rec, a blank
    // and root/conf taken as one name, which does not exist.
    const std::string later_word = apps + "/rec " + (root / "conf/x.cfg");
    // The newline in "/no\nwhere" must come out as a backslash and an n, or the message would take
    // two lines. The text with the NUL is built with an explicit length, since a plain conversion
    // would stop at that byte and the case would test nothing.
    const std::vector<Case> cases{
        {"rec", "rec  'x'", "cannot launch \"rec\": the command has no directory part"},
        {"rec --conf=x", "rec --conf=x 'x'",
         "cannot launch \"rec --conf=x\": the command has no directory part"},
        {root / "missing/rec", (root / "missing/rec") + " 'x'",
         "cannot launch \"" + (root / "missing/rec") + "\": the command directory \"" +
             (root / "missing") + "\" does not exist"},
        {root / "afile/rec", (root / "afile/rec") + " 'x'",
         "cannot launch \"" + (root / "afile/rec") + "\": the command directory \"" +
             (root / "afile") + "\" is not a directory"},
        {later_word, later_word + " 'x'",
         "cannot launch \"" + later_word + "\": the command directory \"" + apps + "/rec " +
             (root / "conf") + "\" does not exist"},
        {"/no\nwhere/rec", "/no\nwhere/rec 'x'",
         "cannot launch \"/no\\nwhere/rec\": the command directory \"/no\\nwhere\" does "
         "not exist"},
        {apps + "/rec", apps + "/rec " + std::string("'x\0'; touch injected", 21),
         "cannot launch \"" + apps + "/rec\": the command line holds a NUL byte"},
    };
    for (const Case& c : cases) {
        Outcome outcome = launch(c.line, c.command);
        EXPECT_TRUE(outcome.failure.has_value()) << c.command;
        EXPECT_FALSE(recorded()) << c.command;
        EXPECT_EQ(outcome.out, "") << c.command;
        EXPECT_EQ(outcome.lines, std::vector<std::string>{c.message});
    }
    setenv("PATH", path.c_str(), 1);
}

// A reader of standard output that has gone is told at once, and neither ends the launcher
// nor keeps the user's program from running.
TEST_F(Launch, EchoToAClosedPipeIsReportedAndTheLineStillRuns) {
    int ends[2];
    // Close-on-exec keeps the two pipe descriptors out of the shell. The copy that dup2 puts on
    // standard output does not carry the flag, so the command still inherits that one.
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    // With no reader left, a write fails with EPIPE and raises SIGPIPE, whose default action would
    // end the test process; the launch has to withstand both.
    close(ends[0]);
    // Empties the stdio buffers while standard output still leads to its old place; text left in
    // them would go into the broken pipe later.
    std::fflush(nullptr);
    const int saved = dup(STDOUT_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
    std::vector<LaunchFailure> told;
    bool ran_before_told = false;
    std::optional<LaunchFailure> failure;
    std::string err;
    {
        CapturedOutput captured(STDERR_FILENO);
        // The callback looks for the recorder's notes at the moment it is told, which shows
        // whether the failure was reported before or after the line ran.
        failure = run_launch(apps + "/rec 'x'", apps + "/rec", [&](const LaunchFailure& echo) {
            told.push_back(echo);
            ran_before_told = recorded();
        });
        err = captured.text();
    }
    // Put back before the checks, so that what a failing one prints reaches the real output.
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(err, "");
    // A failed echo comes through the callback alone. The returned failure stays empty because the
    // program ran.
    EXPECT_FALSE(failure.has_value());
    EXPECT_FALSE(ran_before_told);  // told at once, before the line ran
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(kept_from_running(told[0]));
    EXPECT_EQ(describe(told[0]), "cannot launch \"" + apps +
                                     "/rec\": cannot write the command line to standard output "
                                     "(Broken pipe)");
    ASSERT_TRUE(recorded());
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{"x"});
}

// Runs a launch as an unprivileged user (permissions and process limits do not bind the
// superuser) and gives back what it wrote to the error output (nothing), the line of its
// failure as the program writes it, then its alert line. Without
// `may_start_processes`, the user may start no process at all, so no shell can start.
std::string error_output_of_unprivileged_launch(const std::string& line, const std::string& command,
                                                bool may_start_processes = true) {
    // When a step of the preparation fails, a short text such as "no limit set" is given back. It
    // cannot equal the message a test expects, so the test fails and names the step.
    return test::run_as_unprivileged_user([&]() -> std::string {
        // Both the soft and the hard limit are zero, so a new process is refused with EAGAIN,
        // "Resource temporarily unavailable".
        const rlimit none{0, 0};
        if (!may_start_processes && setrlimit(RLIMIT_NPROC, &none) != 0) return "no limit set";
        // The echo, if any, is not what is looked at here.
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0) return "no /dev/null";
        CapturedOutput err(STDERR_FILENO);
        const std::optional<LaunchFailure> failure =
            run_launch(line, command, [](const LaunchFailure&) {});
        // The captured text goes in front of the failure's lines, so if the launch wrote anything
        // itself, the exact comparison in the tests would fail.
        std::string said = err.text();
        if (failure)
            said += "sysdeck: " + describe(*failure) + "\n" + explain_to_user(*failure, "");
        return said;
    });
}

TEST_F(Launch, DirectoryThatMayNotBeEnteredRunsNothing) {
    const std::string locked = root / "locked";
    mkdir(locked.c_str(), 0755);
    // Hands on to the real recorder, so if this script did run, it would leave its notes in record
    // like the others.
    write_script(locked + "/rec", "'" + apps + "/rec' \"$@\"\n");
    // Without the execute bit a folder can be listed but not entered, which is what the launch
    // must run into.
    chmod(locked.c_str(), 0644);
    // Lets the unprivileged user write notes. Otherwise a program that ran could leave none, and
    // the last check would prove nothing.
    chmod(record.c_str(), 0777);
    const std::string message =
        error_output_of_unprivileged_launch(locked + "/rec 'x'", locked + "/rec");
    // Opened again before the checks, so that the folder can be emptied at the end even by an
    // owner who is not the superuser.
    chmod(locked.c_str(), 0755);
    EXPECT_EQ(message, "sysdeck: cannot launch \"" + locked + "/rec\": the command directory \"" +
                           locked + "\" may not be entered (Permission denied)\n" +
                           "Could not run \"" + locked + "/rec\": its folder \"" + locked +
                           "\" cannot be entered (Permission denied).");
    EXPECT_FALSE(recorded());
}

// A shell that cannot be started is told on the error output, though nothing runs.
TEST_F(Launch, ShellThatCannotBeStartedIsReported) {
    // As above, the notes must be writable for their absence to mean that nothing ran.
    chmod(record.c_str(), 0777);
    const std::string message = error_output_of_unprivileged_launch(
        apps + "/rec 'x'", apps + "/rec", /*may_start_processes=*/false);
    EXPECT_EQ(message, "sysdeck: cannot launch \"" + apps + "/rec\": cannot start /bin/sh in \"" +
                           apps + "\" (Resource temporarily unavailable)\n" + "Could not run \"" +
                           apps +
                           "/rec\": the shell /bin/sh could not be started (Resource temporarily "
                           "unavailable).");
    EXPECT_FALSE(recorded());
}

// With no thread left to give, the start fails at once, naming the command, and nothing
// runs.
TEST_F(Launch, LaunchThreadThatCannotBeStartedFailsNamingTheCommand) {
    const std::string said = test::run_as_unprivileged_user([&]() -> std::string {
        // On Linux this limit counts threads as well as processes, so it also stops a thread from
        // being created.
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0) return "no limit set";
        // The failure has to come back from the start itself, since without a thread nothing is
        // left to report it later. The callback is therefore empty.
        Result<Done, LaunchFailure> started =
            start_launch_thread(apps + "/rec 'x'", apps + "/rec", [](const LaunchFailure&) {});
        if (started.ok()) return "started";
        if (started.error().kind != LaunchFailureKind::thread_not_started) return "another kind";
        return describe(started.error());
    });
    EXPECT_EQ(said, "cannot launch \"" + apps +
                        "/rec\": cannot start a launch thread (Resource temporarily unavailable)");
    EXPECT_FALSE(recorded());
}

TEST_F(Launch, LaunchThreadRunsTheLineWithoutHoldingUpItsCaller) {
    // The command waits for a gate that the test opens only after the start returned;
    // a start that waited for the command would leave the gate shut until the guard.
    const std::string gate = root / "gate";
    const std::string gate_open = "[ -e '" + gate + "' ]";
    // Looks for the gate every 0.05 seconds, at most 600 times, so about 30 seconds. It then looks
    // once more and, if the gate is still shut, ends without a note. "./rec" is found because the
    // command runs in apps.
    write_script(apps + "/gated", "i=0; while ! " + gate_open +
                                      " && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n" +
                                      "if " + gate_open + "; then exec ./rec \"$@\"; fi\n");
    const std::string line = apps + "/gated 'thread'";
    Result<Done, LaunchFailure> started = Done{};
    bool done = false;
    {
        CapturedOutput out(STDOUT_FILENO);
        started = start_launch_thread(line, apps + "/gated", [](const LaunchFailure&) {});
        // Opened only once the start has returned, so a recorder that ran proves that the caller
        // was not held up.
        write_file(gate, "");
        // Waits for the last note before the output is read; by then the line has long been
        // echoed.
        done = wait_for_file(record + "/done");
        EXPECT_EQ(out.text(), line + "\n");
    }
    // The text after the assertion is evaluated only when it fails, so a start that worked is not
    // asked for its error.
    ASSERT_TRUE(started.ok()) << describe(started.error());
    ASSERT_TRUE(done) << "the command never passed its gate";
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{"thread"});
    EXPECT_EQ(recorded_directory(), apps);
}

TEST_F(Launch, CommandKeepsRunningWhenTheLauncherEnds) {
    // Gets the launcher's process id as its argument and polls it with "kill -0", which sends no
    // signal but fails once the process is gone. After that, or after 600 rounds, it writes
    // "survived".
    write_script(apps + "/outlive", ": > '" + record +
                                        "/started'\n"
                                        "i=0; while kill -0 \"$1\" 2>/dev/null && [ $i -lt 600 ]; "
                                        "do sleep 0.05; i=$((i+1)); done\n"
                                        ": > '" +
                                        record + "/survived'\n");
    // The launcher is a child process, so that it can end while the test lives on to look for the
    // command's last note.
    pid_t launcher = fork();
    if (launcher == 0) {
        const std::string line = apps + "/outlive " + std::to_string(getpid());
        CapturedOutput out(STDOUT_FILENO);
        if (!start_launch_thread(line, apps + "/outlive", [](const LaunchFailure&) {}).ok())
            _exit(1);
        // Leaves only when the command is known to run. Status 1 stands for a start that failed
        // and 2 for a command that was not seen to start. _exit ends the child at once, without
        // waiting for the launch thread or running the test program's exit handlers.
        _exit(wait_for_file(record + "/started") ? 0 : 2);
    }
    // Does not read as a normal exit, so a waitpid that fails is caught by the assertion below.
    int status = -1;
    // Needed for more than the status: an ended child that has not been waited for still answers
    // "kill -0", and the command would go on polling it.
    waitpid(launcher, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the command never started";
    EXPECT_TRUE(wait_for_file(record + "/survived"));
}

}  // namespace
}  // namespace sysdeck
