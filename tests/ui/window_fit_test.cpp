// The window opens wholly on the screen it appears on: at the reference font on a screen
// large enough, exactly at its frame (50, 80, 450, 500); with a larger desktop font (16 and
// 20 points, through the qt6ct platform theme) on a laptop's 1366 by 768 screen and on a
// 1024 by 768 one, moved and shrunk only as far as the screen needs, never below its least
// size. In a child that starts as main() does (start_up_child.h), on a virtual screen of
// the size given.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "start_up_child.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "workspace.h"

using namespace sysdeck::test;

namespace {

namespace fs = std::filesystem;

struct FitCase {
    const char* what;
    int screen_width, screen_height;
    int points;  // the desktop's font; 0: the toolkit's own
    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }
};

struct Shown {
    int x = -1, y = -1, width = 0, height = 0;
};

Shown parse_window_line(const std::string& line) {
    Shown shown;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) return shown;
    std::sscanf(line.c_str() + bar + 1, "%d %d %dx%d", &shown.x, &shown.y, &shown.width,
                &shown.height);
    return shown;
}

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, OpensWhollyOnTheScreen) {
    const FitCase& c = GetParam();
    Workspace workspace("", false);
    fs::create_directories(workspace.at("settings"));
    const std::string scratch = workspace.at("scratch");
    fs::create_directory(scratch);
    std::vector<std::string> environment = {
        offscreen_screen(workspace.at("screens.json"), c.screen_width, c.screen_height),
        "QT_STYLE_OVERRIDE=", "QT_QPA_PLATFORMTHEME="};
    if (c.points != 0) {
        const std::string config = workspace.at("config");
        fs::create_directories(config + "/qt6ct");
        write_file(config + "/qt6ct/qt6ct.conf",
                   "[Fonts]\ngeneral=\"DejaVu Sans," + std::to_string(c.points) +
                       ",-1,5,50,0,0,0,0,0\"\nfixed=\"DejaVu Sans Mono," +
                       std::to_string(c.points) + ",-1,5,50,0,0,0,0,0\"\n");
        environment.back() = "QT_QPA_PLATFORMTHEME=qt6ct";
        environment.push_back("XDG_CONFIG_HOME=" + config);
    }

    const ChildRun run = run_start_up({}, scratch, environment);

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.err;
    const std::vector<std::string> lines = lines_starting(run.out, "window: ");
    const std::vector<std::string> framed = lines_starting(run.out, "framed: ");
    ASSERT_EQ(lines.size(), 1u) << run.out;
    ASSERT_EQ(framed.size(), 1u) << run.out;
    if (c.points == 0) {
        EXPECT_EQ(lines.front(), "Sysdeck 0.4.1|50 80 401x421");
        return;
    }
    SCOPED_TRACE(lines.front() + ", framed " + framed.front());
    const Shown content = parse_window_line(lines.front());
    const Shown shown = parse_window_line("|" + framed.front());
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.x + shown.width, c.screen_width);
    EXPECT_LE(shown.y + shown.height, c.screen_height);
    // The font did grow the window: it is larger than at the reference font. It keeps its
    // left edge, which fits, and it was moved up and shrunk no further than the screen
    // needs: its frame ends at the screen's bottom edge.
    EXPECT_GT(content.width, 401);
    EXPECT_GT(content.height, 421);
    EXPECT_EQ(content.x, 50);
    EXPECT_EQ(shown.y + shown.height, c.screen_height) << "moved or shrunk more than needed";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFit,
                         testing::Values(FitCase{"reference_font_on_a_laptop", 1366, 768, 0},
                                         FitCase{"points16_on_a_laptop", 1366, 768, 16},
                                         FitCase{"points20_on_a_laptop", 1366, 768, 20},
                                         FitCase{"points16_on_1024_by_768", 1024, 768, 16},
                                         FitCase{"points20_on_1024_by_768", 1024, 768, 20}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
