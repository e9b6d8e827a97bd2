// A looper owns a queue of messages and handles them one at a time, in the order they
// arrived, on the one GUI thread. PostMessage may be called from any thread. A message
// that arrives while a handler runs (also while that handler waits in BAlert::Go) is
// handled after the handler returns: handlers never run re-entrantly.
#pragma once

#include <chrono>
#include <functional>

#include "platform/Message.h"
#include "platform/SupportDefs.h"

namespace platform {
class LooperPeer;
}

class BLooper {
public:
    BLooper();
    BLooper(const BLooper&) = delete;
    BLooper& operator=(const BLooper&) = delete;
    virtual ~BLooper();

    // Queues a copy of `message` (the caller keeps it), or a message with only `what`.
    // B_ERROR once the looper is quitting.
    [[nodiscard]] status_t PostMessage(BMessage* message);
    [[nodiscard]] status_t PostMessage(uint32 what);

    // Called for every message the looper does not handle itself. Does nothing here.
    virtual void MessageReceived(BMessage* message);
    // Asked on B_QUIT_REQUESTED; true lets the looper quit. True here.
    virtual bool QuitRequested();
    // Stops the looper: it accepts no more messages, and the ones still queued are
    // dropped. Windows and the application do more (see there).
    virtual void Quit();

    // From one of this looper's handlers: waits until `done` says yes or `bound` has
    // passed, asking `done` about every millisecond (it may itself wait that long), while
    // the windows go on drawing themselves and timers run. No looper's message and no
    // input of the user is handled meanwhile: they wait, in their order, until the handler
    // returns. Gives whether `done` said yes.
    bool WaitDrawing(std::chrono::milliseconds bound, const std::function<bool()>& done);

protected:
    // Hands one message to its handling; the standard handling of B_QUIT_REQUESTED
    // (QuitRequested, then Quit) is here.
    virtual void DispatchMessage(BMessage* message);
    // True while a message of this looper is being handled.
    bool IsDispatching() const;
    platform::LooperPeer* Peer() const { return fPeer; }

private:
    friend class platform::LooperPeer;

    platform::LooperPeer* fPeer;
};
