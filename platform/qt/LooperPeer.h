// The Qt side of a looper: a thread-safe queue of messages and a QObject in the GUI
// thread that is woken by a posted event to hand them out, one at a time and in order.
#pragma once

#include <QEvent>
#include <QObject>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/Looper.h"

namespace platform {

class LooperPeer : public QObject {
public:
    explicit LooperPeer(BLooper* looper);
    ~LooperPeer() override;

    static LooperPeer* Of(const BLooper* looper) { return looper->fPeer; }

    // Any thread. Queues a copy; false once the looper no longer accepts messages.
    bool Post(const BMessage& message);
    // Any thread. How many queued messages, not yet handed out, have the code `what`.
    std::size_t CountQueued(uint32 what);
    // Drops the queued messages and refuses new ones.
    void StopAccepting();
    bool IsDispatching() const { return fDispatching; }
    // Deletes the looper (and with it this peer) from the event loop, after the handler
    // now running has returned.
    void DeleteLooperLater();
    // Called by the looper's destructor: the peer then leaves the looper alone.
    void Detach() { fLooper = nullptr; }
    bool IsBeingDeleted() const { return fBeingDeleted; }

    // While one lives, no looper hands out a message (BLooper::WaitDrawing); the loopers
    // that were woken meanwhile are woken again when the last one goes. GUI thread only.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

protected:
    bool event(QEvent* event) override;

private:
    void Drain();

    BLooper* fLooper;
    std::mutex fMutex;
    std::deque<std::unique_ptr<BMessage>> fQueue;
    bool fAccepting = true;
    bool fDispatching = false;
    bool fBeingDeleted = false;
    bool fWokenWhileHeld = false;
};

}  // namespace platform
