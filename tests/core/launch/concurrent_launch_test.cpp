// Several launches at once: they run at the same time, each echo line comes out whole
// exactly once, and the launcher's working directory and relative paths stay as they
// were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/launch/launching.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/waiting.h"

namespace sysdeck {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempFolder;
using test::write_file;
using test::write_script;

std::string working_directory() { return fs::current_path().string(); }

// Standard output pointed at a pipe that a thread drains, so that echo lines longer
// than the pipe's buffer are written in several pieces and could interleave if the
// pieces of different launches were not kept together.
class PipedOutput {
public:
    PipedOutput() {
        std::fflush(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        saved_ = dup(STDOUT_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[1]);
        reader_ = std::thread([this, read_end = ends[0]] {
            char buffer[4096];
            for (ssize_t got; (got = read(read_end, buffer, sizeof buffer)) > 0;) {
                text_.append(buffer, static_cast<std::size_t>(got));
                // Read slowly so that writers find the pipe full.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            close(read_end);
        });
    }
    ~PipedOutput() { finish(); }

    // Restores standard output and gives all that was written, once every process that
    // shared the pipe has closed it.
    std::string finish() {
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
            saved_ = -1;
            reader_.join();
        }
        return text_;
    }

private:
    int saved_ = -1;
    std::thread reader_;
    std::string text_;
};

TEST(ConcurrentLaunches, RunAtTheSameTimeWithWholeEchoLinesAndAnUnchangedWorkingDirectory) {
    constexpr int kLaunches = 6;
    TempFolder root;
    const std::string apps = root / "apps";
    const std::string meet = root / "meet";
    mkdir(apps.c_str(), 0755);
    mkdir(meet.c_str(), 0755);
    mkdir((root / "settings").c_str(), 0755);
    write_file(root / "settings/systems.cfg", "kept");
    // Each command announces itself and waits until all have announced, giving up after
    // a generous guard; launches run one after another would all give up.
    write_script(apps + "/meet",
                 "me=$1; want=$2; dir='" + meet +
                     "'\n"
                     ": > \"$dir/started.$me\"\n"
                     "result=timeout; i=0\n"
                     "while [ $i -lt 600 ]; do\n"
                     "  set -- \"$dir\"/started.*\n"
                     "  if [ $# -ge \"$want\" ]; then result=ok; break; fi\n"
                     "  sleep 0.05; i=$((i+1))\n"
                     "done\n"
                     "printf '%s %s' \"$result\" \"$(pwd -P)\" > \"$dir/part.$me\"\n"
                     "mv \"$dir/part.$me\" \"$dir/result.$me\"\n");

    const std::string started_in = working_directory();
    ASSERT_EQ(chdir(root.path().c_str()), 0);
    std::vector<std::string> lines;
    for (int i = 0; i < kLaunches; ++i) {
        // Longer than a pipe holds: 100,000 bytes of padding unique to the launch.
        std::string padding(100000, static_cast<char>('a' + i));
        SystemRecord system{"s",
                            apps + "/meet",
                            std::to_string(i) + " " + std::to_string(kLaunches) + " " + padding,
                            0,
                            root / "roms",
                            ""};
        lines.push_back(compose_command_line(system, 0, "game.rom", "/", root.path()));
    }

    std::vector<bool> started(kLaunches, false);
    std::vector<std::string> results(kLaunches);
    std::vector<std::string> directories_seen;
    bool relative_path_kept = true;
    std::string echoed;
    {
        PipedOutput out;
        for (int i = 0; i < kLaunches; ++i)
            started[i] =
                start_launch_thread(lines[i], apps + "/meet", [](const LaunchFailure&) {}).ok();
        for (int i = 0; i < kLaunches; ++i) {
            const std::string result = meet + "/result." + std::to_string(i);
            // While the launches run, the launcher's own folder and relative paths hold.
            const bool finished = test::wait_until(
                [&] { return fs::exists(result); },
                [&] {
                    directories_seen.push_back(working_directory());
                    relative_path_kept =
                        relative_path_kept && read_file("settings/systems.cfg") == "kept";
                });
            results[i] = finished ? read_file(result) : "never finished";
        }
        echoed = out.finish();
    }
    const std::string ended_in = working_directory();
    const bool still_relative = read_file("settings/systems.cfg") == "kept";
    ASSERT_EQ(chdir(started_in.c_str()), 0);

    for (int i = 0; i < kLaunches; ++i) {
        EXPECT_TRUE(started[i]) << i;
        EXPECT_EQ(results[i], "ok " + apps) << "launch " << i;
    }
    std::vector<std::string> echoed_lines;
    for (std::size_t start = 0, end; (end = echoed.find('\n', start)) != std::string::npos;
         start = end + 1)
        echoed_lines.push_back(echoed.substr(start, end - start));
    EXPECT_EQ(echoed.size(), [&] {
        std::size_t total = 0;
        for (const std::string& line : lines) total += line.size() + 1;
        return total;
    }());
    std::sort(echoed_lines.begin(), echoed_lines.end());
    std::vector<std::string> expected = lines;
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(echoed_lines == expected) << "echo lines are not the launched lines, each once";

    EXPECT_EQ(ended_in, root.path());
    for (const std::string& seen : directories_seen) EXPECT_EQ(seen, root.path());
    EXPECT_TRUE(relative_path_kept);
    EXPECT_TRUE(still_relative);
}

}  // namespace
}  // namespace sysdeck
