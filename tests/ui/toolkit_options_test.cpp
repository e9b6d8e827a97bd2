// The command line reaches the toolkit only through -platform NAME and -display NAME: the
// toolkit's other options (a first window's title and geometry, a mirrored layout, a
// style) change nothing in the window that the program shows. In a child that starts as
// main() does (start_up_child.h).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "start_up_child.h"
#include "tests/support/captured_output.h"
#include "workspace.h"

using namespace sysdeck::test;

namespace {

namespace fs = std::filesystem;

// The window as the program makes it: its title, and its frame (50, 80, 450, 500).
const std::string kWindow = "Sysdeck 0.4.1|50 80 401x421";

struct OptionsCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string toolkit;  // the "toolkit: " line the child must give
    std::vector<std::string> environment = {};
    friend void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.what; }
};

class ToolkitOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(ToolkitOptions, OnlyThePlatformAndTheDisplayReachTheToolkit) {
    const OptionsCase& c = GetParam();
    Workspace workspace("", false);
    fs::create_directories(workspace.at("settings"));
    const std::string scratch = workspace.at("scratch");
    fs::create_directory(scratch);

    std::vector<std::string> environment = c.environment;
    for (std::string& entry : environment) {
        if (entry == "{large screen}")
            entry = offscreen_screen(workspace.at("screens.json"), 1920, 1200);
    }
    const ChildRun run = run_start_up(c.arguments, scratch, environment);

    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_EQ(lines_starting(run.out, "window: "), std::vector<std::string>{kWindow}) << run.out;
    EXPECT_EQ(lines_starting(run.out, "toolkit: "), std::vector<std::string>{c.toolkit}) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolkitOptions,
    testing::Values(
        OptionsCase{"none", {}, "offscreen|left to right"},
        OptionsCase{"window_title", {"-qwindowtitle", "Other"}, "offscreen|left to right"},
        OptionsCase{
            "window_geometry", {"-qwindowgeometry", "200x150+300+300"}, "offscreen|left to right"},
        OptionsCase{"reverse", {"-reverse"}, "offscreen|left to right"},
        OptionsCase{
            "all_of_them_with_double_dashes",
            {"--qwindowtitle", "Other", "--qwindowgeometry", "200x150+300+300", "--reverse"},
            "offscreen|left to right"},
        // Screen scaling leaves the window's frame as it is, in the toolkit's own pixels, on
        // a screen where it fits at twice the size.
        OptionsCase{"screen_scaling",
                    {},
                    "offscreen|left to right",
                    {"QT_SCALE_FACTOR=2", "{large screen}"}},
        // The option wins over the environment's choice, which here is another platform.
        OptionsCase{"platform",
                    {"-platform", "offscreen"},
                    "offscreen|left to right",
                    {"QT_QPA_PLATFORM=minimal"}},
        OptionsCase{"platform_among_ignored_options",
                    {"-reverse", "-qwindowtitle", "Other", "--platform", "offscreen"},
                    "offscreen|left to right",
                    {"QT_QPA_PLATFORM=minimal"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
