#include "platform/Display.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// "--name" reads as "-name", as the toolkit reads its options.
std::string_view option_name(const char* argument) {
    std::string_view name = argument;
    if (name.starts_with("--")) name.remove_prefix(1);
    return name;
}

// The toolkit's options that take the next argument as their value.
bool takes_value(std::string_view option, bool xcb_first) {
    for (std::string_view known : {"-platformpluginpath", "-platformtheme", "-qwindowgeometry",
                                   "-qwindowtitle", "-qwindowicon"})
        if (option == known) return true;
    // The X11 aliases, read only while xcb comes first.
    return xcb_first && (option == "-geometry" || option == "-title" || option == "-icon");
}

std::vector<std::string> split_platforms(const std::string& names) {
    std::vector<std::string> platforms;
    std::size_t start = 0;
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

std::string lower(const char* text) {
    std::string result = text != nullptr ? text : "";
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// The X display named by "-display NAME" or DISPLAY.
std::string x_display_name(const std::vector<const char*>& arguments) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
        if (option_name(arguments[i]) == "-display") return arguments[i + 1];
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

// Nothing when the X display opens, else why not.
std::optional<std::string> open_x_display(const std::string& name) {
    if (name.empty()) return std::string("DISPLAY is not set");
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "the X display \"" + name + "\" cannot be opened";
    return std::nullopt;
}

std::optional<std::string> open_wayland_display() {
    // A socket handed over by the compositor is used once, by the toolkit.
    if (std::getenv("WAYLAND_SOCKET") != nullptr) return std::nullopt;
    if (wl_display* display = wl_display_connect(nullptr)) {
        wl_display_disconnect(display);
        return std::nullopt;
    }
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return std::string("the Wayland display \"") + (name != nullptr ? name : "wayland-0") +
           "\" cannot be opened";
}

}  // namespace

std::vector<std::string> toolkit_platforms(const std::vector<const char*>& arguments,
                                           const std::function<const char*(const char*)>& env) {
    // The toolkit's built-in platform on Linux is xcb.
    std::string names = "xcb";
    const char* session = env("XDG_SESSION_TYPE");
    if (session != nullptr && std::string_view(session) == "wayland") {
        const bool gnome = lower(env("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
                           lower(env("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
        if (!gnome) names = "wayland;xcb";
    }
    const char* chosen = env("QT_QPA_PLATFORM");
    if (chosen != nullptr && *chosen != '\0') names = chosen;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == nullptr || arguments[i][0] != '-') continue;
        const std::string_view option = option_name(arguments[i]);
        if (option == "-platform") {
            if (i + 1 < arguments.size()) names = arguments[++i];
        } else if (takes_value(option, names.starts_with("xcb"))) {
            ++i;
        }
    }
    return split_platforms(names);
}

std::optional<std::string> missing_display(const std::vector<const char*>& arguments) {
    const auto env = [](const char* name) -> const char* { return std::getenv(name); };
    std::string reasons;
    bool tried_x = false;
    bool tried_wayland = false;
    for (const std::string& platform : toolkit_platforms(arguments, env)) {
        std::optional<std::string> reason;
        if (platform == "xcb") {
            if (tried_x) continue;
            tried_x = true;
            reason = open_x_display(x_display_name(arguments));
        } else if (platform.starts_with("wayland")) {
            if (tried_wayland) continue;
            tried_wayland = true;
            reason = open_wayland_display();
        }
        if (!reason) return std::nullopt;
        reasons += (reasons.empty() ? "" : ", and ") + *reason;
    }
    if (reasons.empty()) return std::string("the toolkit was given no platform name");
    return reasons;
}
