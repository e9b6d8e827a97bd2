// The window takes the desktop's look: a desktop that gives a palette (here a dark colour
// scheme through the qt6ct platform theme) colours the window and the settings box with
// its panel colour, and a style the desktop names is used. Only where the desktop offers
// neither is the look Fusion with light-grey panels. In a child that starts as main()
// does (start_up_child.h), since the look is chosen as the toolkit starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "start_up_child.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "workspace.h"

using namespace sysdeck::test;

namespace {

namespace fs = std::filesystem;

// A dark colour scheme in qt6ct's format: the palette's roles in the toolkit's order
// (WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base,
// Window, Shadow, Highlight, HighlightedText, Link, LinkVisited, AlternateBase, NoRole,
// ToolTipBase, ToolTipText, PlaceholderText); its window colour is #1e2226.
const char kDarkColours[] =
    "#ffeeeeee, #ff33383d, #ff50565c, #ff42474d, #ff15181b, #ff2a2e32, #ffeeeeee, #ffffffff, "
    "#ffeeeeee, #ff16191c, #ff1e2226, #ff000000, #ff2f6f9f, #ffffffff, #ff5fa8e0, #ffa070d0, "
    "#ff24282c, #ff000000, #ff2a2e32, #ffeeeeee, #80eeeeee";

std::string look_line(const std::vector<std::string>& environment, const std::string& where) {
    fs::create_directories(where + "/settings");
    const std::string scratch = where + "/scratch";
    fs::create_directory(scratch);
    const ChildRun run = run_start_up({}, scratch, environment);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.err;
    const std::vector<std::string> lines = lines_starting(run.out, "look: ");
    EXPECT_EQ(lines.size(), 1u) << run.out << run.err;
    return lines.empty() ? std::string() : lines.front();
}

TEST(DesktopLook, WithoutADesktopsStyleOrPaletteFusionWithLightGreyPanels) {
    Workspace workspace("", false);
    EXPECT_EQ(look_line({"QT_QPA_PLATFORMTHEME=", "QT_STYLE_OVERRIDE="}, workspace.path()),
              "fusion|#d8d8d8|#d8d8d8");
}

TEST(DesktopLook, ADarkSchemeColoursTheWindowAndTheBox) {
    Workspace workspace("", false);
    const std::string config = workspace.at("config");
    fs::create_directories(config + "/qt6ct");
    write_file(workspace.at("dark.conf"), std::string("[ColorScheme]\nactive_colors=") +
                                              kDarkColours + "\ninactive_colors=" + kDarkColours +
                                              "\ndisabled_colors=" + kDarkColours + "\n");
    write_file(config + "/qt6ct/qt6ct.conf",
               "[Appearance]\ncustom_palette=true\ncolor_scheme_path=" + workspace.at("dark.conf") +
                   "\nstyle=Fusion\n");
    const std::string line =
        look_line({"QT_QPA_PLATFORMTHEME=qt6ct", "QT_STYLE_OVERRIDE=", "XDG_CONFIG_HOME=" + config},
                  workspace.path());
    // The desktop's style is qt6ct's own, over the Fusion it was told to use.
    EXPECT_EQ(line, "qt6ct-style|#1e2226|#1e2226")
        << "the qt6ct platform theme (Debian qt6ct, scripts/install-deps) must be installed";
}

TEST(DesktopLook, AStyleTheDesktopNamesIsUsedWithItsOwnPanels) {
    Workspace workspace("", false);
    const std::string line =
        look_line({"QT_QPA_PLATFORMTHEME=", "QT_STYLE_OVERRIDE=windows"}, workspace.path());
    const std::size_t bar = line.find('|');
    ASSERT_NE(bar, std::string::npos) << line;
    EXPECT_EQ(line.substr(0, bar), "windows");
    const std::string window = line.substr(bar + 1, 7);
    EXPECT_EQ(line.substr(bar + 1), window + "|" + window) << "the box takes the window's colour";
    EXPECT_NE(window, "#d8d8d8") << "the light grey is only for a desktop without a look";
}

}  // namespace
