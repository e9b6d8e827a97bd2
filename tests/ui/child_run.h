// Runs one test of this program in a child process, in the current working directory and
// on the offscreen platform, for what ends the process: start-up and quitting.
#pragma once

#include <string>
#include <vector>

namespace sysdeck::test {

struct ChildRun {
    int status = -1;  // as waitpid gives it
    std::string out;
    std::string err;
};

// Runs the (disabled) test `test` of this program in a child and waits for it to end; its
// standard output and error output go through files in `scratch`. The child's environment
// is this process's, with each "NAME=value" of `environment` added or put in its place,
// and QT_QPA_PLATFORM=offscreen unless `environment` names the platform.
ChildRun run_child_here(const std::string& test, const std::string& scratch,
                        const std::vector<std::string>& environment = {});

}  // namespace sysdeck::test
