// Asks a top-level window to close as a window manager's close box does: sends it the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol. Xvfb runs no window manager, so
// the keyboard walk uses this to reach the program's close-box path.
//
//   sysdeck_e2e_close_window WINDOW-ID      (on the display that DISPLAY names)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sysdeck_e2e_close_window WINDOW-ID\n");
        return 2;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "sysdeck_e2e_close_window: not a window id: %s\n", argv[1]);
        return 2;
    }
    // A loaded machine can make a connection to a live server fail now and then, so a
    // refused connection is tried again a few times before the helper gives up.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 1; display == nullptr && attempt < 5; ++attempt) {
        usleep(500 * 1000);
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fprintf(stderr, "sysdeck_e2e_close_window: cannot open the display\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
