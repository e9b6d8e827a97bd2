// The command line the toolkit is made with (only -platform and -display of the program's
// reach it) and the platforms it then tries: the option, the environment and the session
// type, in the toolkit's order of precedence, with the other of X and Wayland after the
// session's own.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace {

using Env = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

// Checks, from tables, which platforms are tried and which arguments are handed to the toolkit for
// a given command line and environment. Both suites share one case type, so the expected list
// holds platform names in the first and a whole argument list, program name included, in the
// second. Each case passes through CommandLine and ReaderOf, which turn its data into the two
// inputs of the function under test. The environment comes from the case's own map, so the
// process's variables need not be changed.
struct PlatformCase {
    std::string name;
    std::vector<const char*> arguments;  // after argv[0]
    Env env;
    // Compared as a whole, so order counts as well as content.
    Names expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of dumping its bytes.
void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

// Copies the pointers, not the texts: {"-platform", "minimal"} becomes {"sysdeck", "-platform",
// "minimal"}.
std::vector<const char*> CommandLine(const PlatformCase& c) {
    std::vector<const char*> arguments = {"sysdeck"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    return arguments;
}

// The reader keeps a reference to env and hands out pointers into its strings, so the map must
// outlive the reader and stay unchanged meanwhile. A name that is not in the map gives nullptr, as
// getenv does for an unset variable.
EnvironmentReader ReaderOf(const Env& env) {
    return [&env](const char* name) -> const char* {
        const auto found = env.find(name);
        return found != env.end() ? found->second.c_str() : nullptr;
    };
}

class ToolkitPlatforms : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ToolkitPlatforms, FollowTheOptionTheEnvironmentAndTheSession) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(toolkit_platforms(CommandLine(c), ReaderOf(c.env)), c.expected);
}

// A fixture of its own ties the second table to this suite alone, though the parameter type is the
// same.
class ToolkitArguments : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ToolkitArguments, AreTheProgramNameThePlatformAndTheDisplayOnly) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(toolkit_arguments(CommandLine(c), ReaderOf(c.env)), c.expected);
}

// An option beats QT_QPA_PLATFORM, which beats the session type; only the session's choice brings
// the other platform as a fallback. A list is split at semicolons, empty entries are dropped and
// so is the text from a colon on: "wayland-egl:x=1;;xcb:y" gives wayland-egl, then xcb. An
// unrelated option does not swallow the word after it, so "-qwindowtitle -platform minimal" still
// selects minimal. The closing lambda names the tests after their cases, so case names must be
// unique within a table and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitPlatforms,
    ::testing::Values(
        PlatformCase{"NothingSetIsXThenWayland", {}, {}, Names{"xcb", "wayland"}},
        PlatformCase{"X11Session", {}, Env{{"XDG_SESSION_TYPE", "x11"}}, Names{"xcb", "wayland"}},
        PlatformCase{"WaylandSessionThenX",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}},
                     Names{"wayland", "xcb"}},
        PlatformCase{"WaylandSessionOnGnomeIsXFirst",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
                     Names{"xcb", "wayland"}},
        PlatformCase{"WaylandSessionOnGnomeSessionDesktop",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_SESSION_DESKTOP", "gnome"}},
                     Names{"xcb", "wayland"}},
        PlatformCase{"EnvironmentWinsOverTheSession",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "offscreen"}},
                     Names{"offscreen"}},
        PlatformCase{
            "EnvironmentsChoiceHasNoFallback", {}, Env{{"QT_QPA_PLATFORM", "xcb"}}, Names{"xcb"}},
        PlatformCase{
            "EmptyEnvironmentIsUnset", {}, Env{{"QT_QPA_PLATFORM", ""}}, Names{"xcb", "wayland"}},
        PlatformCase{"ListWithOptions",
                     {},
                     Env{{"QT_QPA_PLATFORM", "wayland-egl:x=1;;xcb:y"}},
                     Names{"wayland-egl", "xcb"}},
        PlatformCase{"OptionWinsOverTheEnvironment",
                     {"-platform", "minimal"},
                     Env{{"QT_QPA_PLATFORM", "offscreen"}},
                     Names{"minimal"}},
        PlatformCase{"DoubleDashOption", {"--platform", "vnc:size=800x600"}, {}, Names{"vnc"}},
        PlatformCase{"LastOptionWins", {"-platform", "vnc", "-platform", "xcb"}, {}, Names{"xcb"}},
        PlatformCase{
            "OptionWithoutValueChangesNothing", {"-platform"}, {}, Names{"xcb", "wayland"}},
        PlatformCase{"OtherOptionsTakeNoValue",
                     {"-qwindowtitle", "-platform", "minimal"},
                     {},
                     Names{"minimal"}},
        PlatformCase{
            "ProgramArgumentsAreNotOptions", {"platform", "minimal"}, {}, Names{"xcb", "wayland"}}),
    [](const auto& info) { return info.param.name; });

// The output has a fixed form whatever the input order: "-display :3 --platform xcb" comes out as
// "-platform xcb -display :3", with a single dash. Without an option or QT_QPA_PLATFORM, the
// session's list is joined with a semicolon into one argument, such as "wayland;xcb". When the
// variable decides, no -platform is added, since Qt reads it itself. Cases about dropped arguments
// set that variable so that the program name alone is expected.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitArguments,
    ::testing::Values(PlatformCase{"NothingGivenNamesTheSessionsPlatformsThenTheOther",
                                   {},
                                   {},
                                   Names{"sysdeck", "-platform", "xcb;wayland"}},
                      PlatformCase{"WaylandSession",
                                   {},
                                   Env{{"XDG_SESSION_TYPE", "wayland"}},
                                   Names{"sysdeck", "-platform", "wayland;xcb"}},
                      PlatformCase{"TheEnvironmentsChoiceIsLeftToTheToolkit",
                                   {},
                                   Env{{"QT_QPA_PLATFORM", "offscreen"}},
                                   Names{"sysdeck"}},
                      PlatformCase{"PlatformAndDisplayReachIt",
                                   {"-display", ":3", "--platform", "xcb"},
                                   {},
                                   Names{"sysdeck", "-platform", "xcb", "-display", ":3"}},
                      PlatformCase{"PlatformOptionWinsOverTheEnvironment",
                                   {"-platform", "offscreen"},
                                   Env{{"QT_QPA_PLATFORM", "xcb"}},
                                   Names{"sysdeck", "-platform", "offscreen"}},
                      PlatformCase{"EveryOtherArgumentIsLeftOut",
                                   {"-qwindowtitle", "Other", "-qwindowgeometry", "200x150+300+300",
                                    "-reverse", "-style", "windows", "-stylesheet", "x.qss",
                                    "-title", "t", "-geometry", "9x9", "-name", "n", "-session",
                                    "s", "-nograb", "file.txt"},
                                   Env{{"QT_QPA_PLATFORM", "offscreen"}},
                                   Names{"sysdeck"}},
                      PlatformCase{"LastOfEachCounts",
                                   {"-display", ":1", "-platform", "vnc", "-display", ":2",
                                    "-platform", "offscreen"},
                                   {},
                                   Names{"sysdeck", "-platform", "offscreen", "-display", ":2"}},
                      PlatformCase{"DisplayWithoutValueIsLeftOut",
                                   {"-display"},
                                   Env{{"QT_QPA_PLATFORM", "offscreen"}},
                                   Names{"sysdeck"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
