/*
 * Works out the arguments and the platform list for the toolkit from the command line and the
 * environment, and after a failed start puts into words why no display was found.
 * toolkit_arguments and toolkit_platforms both go through read_options and chosen_platforms, so
 * what the toolkit is given and what is reported follow the same choice. missing_display walks
 * that list and probes X and Wayland by connecting to them.
 */
#include "platform/Display.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// "--name" reads as "-name", as the toolkit reads its options.
std::string_view option_name(const char* argument) {
    // A null argument reads as empty and matches no option. Only one dash is dropped, so
    // "---platform" becomes "--platform" and is not recognised.
    std::string_view name = argument != nullptr ? argument : "";
    if (name.starts_with("--")) name.remove_prefix(1);
    return name;
}

// The two options of the command line that reach the toolkit; empty when not given.
struct ToolkitOptions {
    std::optional<std::string> platform;
    std::optional<std::string> display;
};

ToolkitOptions read_options(const std::vector<const char*>& arguments) {
    ToolkitOptions options;
    // Starts after argv[0] and stops one short of the end, so an option without a value after it
    // is ignored. The inner ++i steps over the value, which is therefore never read as an option:
    // "-platform -display x" sets the platform to "-display" and leaves the display unset.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view option = option_name(arguments[i]);
        if (option == "-platform") {
            options.platform = arguments[++i];
        } else if (option == "-display") {
            options.display = arguments[++i];
        }
    }
    return options;
}

std::vector<std::string> split_platforms(const std::string& names) {
    std::vector<std::string> platforms;
    std::size_t start = 0;
    // "xcb;wayland:opt" gives "xcb" from 0 to 3, then "wayland:opt" from 4 to 15, cut at the colon
    // to "wayland"; start is then 16, past the length of 15, and the loop ends. A trailing ";"
    // yields one more, empty entry, which is dropped like any other empty one.
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        std::string entry = names.substr(start, end - start);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) platforms.push_back(entry);
        start = end + 1;
    }
    return platforms;
}

// Changes ASCII letters only, so the result does not depend on the locale; null gives an empty
// string.
std::string lower(const char* text) {
    std::string result = text != nullptr ? text : "";
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool is_wayland(std::string_view platform) { return platform.starts_with("wayland"); }

// The platforms the toolkit picks by itself, for the session it runs in, followed by the
// other of X and Wayland.
std::string session_platforms(const EnvironmentReader& env) {
    // X comes first unless the session type is exactly "wayland" and neither desktop variable
    // mentions GNOME. The search is for a part of the text in lower case, so a value such as
    // "ubuntu:GNOME" counts too.
    std::string names = "xcb;wayland";
    const char* session = env("XDG_SESSION_TYPE");
    if (session != nullptr && std::string_view(session) == "wayland") {
        // The toolkit leaves Wayland to X on GNOME.
        const bool gnome = lower(env("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
                           lower(env("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
        if (!gnome) names = "wayland;xcb";
    }
    return names;
}

// The platform list the toolkit is to try, and whether the user chose it.
std::string chosen_platforms(const ToolkitOptions& options, const EnvironmentReader& env,
                             bool* chosen_by_user) {
    const char* environment = env("QT_QPA_PLATFORM");
    *chosen_by_user = true;
    // The option outranks the environment, and an empty QT_QPA_PLATFORM counts as not set.
    if (options.platform) return *options.platform;
    if (environment != nullptr && *environment != '\0') return environment;
    *chosen_by_user = false;
    return session_platforms(env);
}

// The X display named by "-display NAME" or DISPLAY.
std::string x_display_name(const ToolkitOptions& options) {
    if (options.display) return *options.display;
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

std::string x_display_problem(const std::string& name) {
    if (name.empty()) return "DISPLAY is not set";
    // xcb_connect returns a connection object even when it fails, so failure shows only in the
    // error check, and the object has to be released in both cases.
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "the X display \"" + name + "\" cannot be opened";
    return "the X display \"" + name + "\" opens, but the toolkit could not use it";
}

std::string wayland_display_problem() {
    // A socket handed over takes the place of a named display in the Wayland library, so the
    // checks by name below would not apply.
    if (std::getenv("WAYLAND_SOCKET") != nullptr)
        return "the Wayland socket handed over in WAYLAND_SOCKET could not be used";
    const char* set = std::getenv("WAYLAND_DISPLAY");
    const std::string name = set != nullptr && *set != '\0' ? set : "wayland-0";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative display name is looked up inside XDG_RUNTIME_DIR; an absolute path does without
    // it.
    if (!name.starts_with('/') && (runtime == nullptr || *runtime == '\0'))
        return "XDG_RUNTIME_DIR is not set, so no Wayland display can be found";
    // Null makes the library read the same environment variables itself; the name worked out above
    // serves the messages and the check before this.
    if (wl_display* display = wl_display_connect(nullptr)) {
        wl_display_disconnect(display);
        return "the Wayland display \"" + name +
               "\" opens, but the toolkit could not use it (is its Wayland plugin installed?)";
    }
    return "the Wayland display \"" + name + "\" cannot be opened";
}

}  // namespace

const char* process_environment(const char* name) { return std::getenv(name); }

std::vector<std::string> toolkit_arguments(const std::vector<const char*>& arguments,
                                           const EnvironmentReader& env) {
    std::vector<std::string> line;
    line.emplace_back(!arguments.empty() && arguments[0] != nullptr ? arguments[0] : "sysdeck");
    const ToolkitOptions options = read_options(arguments);
    bool chosen = false;
    const std::string platforms = chosen_platforms(options, env, &chosen);
    // The environment's choice is the toolkit's to read.
    if (options.platform || !chosen) {
        // With no option and no QT_QPA_PLATFORM, a Wayland session outside GNOME adds "-platform"
        // and "wayland;xcb" here.
        line.emplace_back("-platform");
        line.push_back(platforms);
    }
    if (options.display) {
        line.emplace_back("-display");
        line.push_back(*options.display);
    }
    return line;
}

std::vector<std::string> toolkit_platforms(const std::vector<const char*>& arguments,
                                           const EnvironmentReader& env) {
    // Who made the choice does not matter for the list, so the flag is filled in and ignored.
    bool chosen = false;
    return split_platforms(chosen_platforms(read_options(arguments), env, &chosen));
}

std::string missing_display(const std::vector<const char*>& arguments) {
    const ToolkitOptions options = read_options(arguments);
    std::string reasons;
    // Each kind of display is probed and reported once, however many entries name it:
    // "wayland;wayland-egl" would otherwise give the same reason twice.
    bool told_x = false;
    bool told_wayland = false;
    for (const std::string& platform : toolkit_platforms(arguments, process_environment)) {
        std::string reason;
        if (platform == "xcb") {
            if (told_x) continue;
            told_x = true;
            // The name given with -display is probed in place of DISPLAY.
            reason = x_display_problem(x_display_name(options));
        } else if (is_wayland(platform)) {
            if (told_wayland) continue;
            told_wayland = true;
            reason = wayland_display_problem();
        } else {
            reason = "the toolkit could not start its platform \"" + platform + "\"";
        }
        reasons += (reasons.empty() ? "" : ", and ") + reason;
    }
    // No reason is collected when the list has no entries, as with a platform list of ";" alone.
    return reasons.empty() ? std::string("the toolkit was given no platform name") : reasons;
}
