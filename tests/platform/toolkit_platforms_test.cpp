// The toolkit's choice of platform as the display check reads it: the option, the
// environment and the session type, in the toolkit's order of precedence.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Display.h"

namespace {

struct PlatformCase {
    std::string name;
    std::vector<const char*> arguments;  // after argv[0]
    std::map<std::string, std::string> env;
    std::vector<std::string> expected;
};

void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

class ToolkitPlatforms : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ToolkitPlatforms, FollowTheOptionTheEnvironmentAndTheSession) {
    const PlatformCase& c = GetParam();
    std::vector<const char*> arguments = {"sysdeck"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto env = [&c](const char* name) -> const char* {
        const auto found = c.env.find(name);
        return found != c.env.end() ? found->second.c_str() : nullptr;
    };
    EXPECT_EQ(toolkit_platforms(arguments, env), c.expected);
}

using Env = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitPlatforms,
    ::testing::Values(
        PlatformCase{"NothingSetIsX", {}, {}, Names{"xcb"}},
        PlatformCase{"X11Session", {}, Env{{"XDG_SESSION_TYPE", "x11"}}, Names{"xcb"}},
        PlatformCase{"WaylandSessionThenX",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}},
                     Names{"wayland", "xcb"}},
        PlatformCase{"WaylandSessionOnGnomeIsX",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
                     Names{"xcb"}},
        PlatformCase{"WaylandSessionOnGnomeSessionDesktop",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_SESSION_DESKTOP", "gnome"}},
                     Names{"xcb"}},
        PlatformCase{"WaylandDisplayAloneIsNotASession",
                     {},
                     Env{{"WAYLAND_DISPLAY", "wayland-1"}},
                     Names{"xcb"}},
        PlatformCase{"EnvironmentWinsOverTheSession",
                     {},
                     Env{{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "offscreen"}},
                     Names{"offscreen"}},
        PlatformCase{"EmptyEnvironmentIsUnset", {}, Env{{"QT_QPA_PLATFORM", ""}}, Names{"xcb"}},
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
        PlatformCase{"OptionWithoutValueChangesNothing", {"-platform"}, {}, Names{"xcb"}},
        PlatformCase{"ValueOfAnotherOptionIsNotAnOption",
                     {"-qwindowtitle", "-platform", "x"},
                     {},
                     Names{"xcb"}},
        PlatformCase{"X11AliasTakesAValueWhileXComesFirst",
                     {"-title", "-platform", "minimal"},
                     {},
                     Names{"xcb"}},
        PlatformCase{"X11AliasIsPlainElsewhere",
                     {"-title", "-platform", "minimal"},
                     Env{{"QT_QPA_PLATFORM", "offscreen"}},
                     Names{"minimal"}},
        PlatformCase{"ProgramArgumentsAreNotOptions", {"platform", "minimal"}, {}, Names{"xcb"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
