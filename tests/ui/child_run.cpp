/*
 * Starts this same executable again with a filter for one test, collects its output through two
 * files and returns them with the exit status. The environment is built in three steps: the
 * caller's entries, a default platform, then the inherited entries that neither replaces. A failed
 * start or a timeout is reported as a test failure, and the run is still returned.
 */
#include "child_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/waiting.h"

extern char** environ;

namespace sysdeck::test {

ChildRun run_child_here(const std::string& test, const std::string& scratch,
                        const std::vector<std::string>& environment) {
    ChildRun run;
    const std::string outPath = scratch + "/child.out";
    const std::string errPath = scratch + "/child.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    // Without this flag gtest would skip a test whose name starts with DISABLED_.
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    std::vector<std::string> added = environment;
    // Offscreen, unless the caller names a platform.
    if (std::none_of(added.begin(), added.end(), [](const std::string& entry) {
            return entry.starts_with("QT_QPA_PLATFORM=");
        })) {
        added.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    const auto replaced = [&added](const std::string& entry) {
        for (const std::string& add : added) {
            // The comparison includes the equals sign, so QT_QPA_PLATFORM=offscreen replaces
            // QT_QPA_PLATFORM=xcb but leaves QT_QPA_PLATFORMTHEME=qt6ct alone.
            if (entry.compare(0, add.find('=') + 1, add, 0, add.find('=') + 1) == 0) return true;
        }
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!replaced(*e)) env.emplace_back(*e);
    }
    env.insert(env.end(), added.begin(), added.end());
    std::vector<char*> envp;
    // envp points into the strings of env, so env must not change until the spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t child = -1;
    if (posix_spawn(&child, self.c_str(), &files, nullptr, argv, envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << self;
        return run;
    }
    posix_spawn_file_actions_destroy(&files);
    // A child that never ends (an alert nobody answers) is ended.
    if (!wait_until([&] { return waitpid(child, &run.status, WNOHANG) == child; })) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
        ADD_FAILURE() << "the child did not end";
    }
    run.out = read_file(outPath);
    run.err = read_file(errPath);
    return run;
}

}  // namespace sysdeck::test
