#include "child_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "workspace.h"

extern char** environ;

ChildRun run_child_here(const std::string& test, const std::string& scratch) {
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
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t child = -1;
    if (posix_spawn(&child, self.c_str(), &files, nullptr, argv, envp.data()) != 0) {
        ADD_FAILURE() << "cannot start " << self;
        return run;
    }
    posix_spawn_file_actions_destroy(&files);
    // A guard against a child that never ends (an alert nobody answers), not a timing.
    for (int waited = 0; waited < 6000; ++waited) {
        if (waitpid(child, &run.status, WNOHANG) == child) break;
        usleep(10000);
        if (waited == 5999) {
            kill(child, SIGKILL);
            waitpid(child, &run.status, 0);
            ADD_FAILURE() << "the child did not end";
        }
    }
    run.out = read_whole_file(outPath);
    run.err = read_whole_file(errPath);
    return run;
}

std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    }
    return found;
}
