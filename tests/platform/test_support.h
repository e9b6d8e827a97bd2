// What the platform tests share: the toolkit made once for the whole program and a window
// that records the messages it receives. Waiting on the event loop is
// tests/support/toolkit_waiting.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Message.h"
#include "platform/Window.h"
#include "tests/support/toolkit_waiting.h"

namespace sysdeck::test {

// One message as the window received it: its code and its "index" (or -2 without one).
struct Received {
    uint32 what;
    int32 index;
    bool operator==(const Received&) const = default;
};

// A window that records every message it handles and can run a hook for one code.
class RecordingWindow : public BWindow {
public:
    explicit RecordingWindow(BRect frame = BRect(50, 80, 450, 500), uint32 flags = 0);

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;

    // Posts a marker and waits until it is handled: every message posted or sent before
    // it has then been handled too. The marker is not recorded.
    bool Settle();
    // Shows the window and waits until it is active.
    bool ShowAndActivate();

    std::vector<Received> received;
    std::function<void(BMessage*)> onMessage;  // runs inside the handler, after recording
    int quitRequests = 0;
    bool agreeToQuit = true;

private:
    bool fMarkerSeen = false;
};

}  // namespace sysdeck::test
