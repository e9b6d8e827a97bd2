#include "platform/qt/LooperPeer.h"

#include <QCoreApplication>
#include <vector>

namespace platform {
namespace {

const QEvent::Type kWake = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kDelete = static_cast<QEvent::Type>(QEvent::registerEventType());

// The holds that live, and the loopers woken while one did (GUI thread only).
int gHolds = 0;
std::vector<LooperPeer*>& woken_while_held() {
    static std::vector<LooperPeer*> peers;
    return peers;
}

}  // namespace

LooperPeer::LooperPeer(BLooper* looper) : fLooper(looper) {}

LooperPeer::~LooperPeer() {
    fBeingDeleted = true;
    std::erase(woken_while_held(), this);
}

LooperPeer::Hold::Hold() { ++gHolds; }

LooperPeer::Hold::~Hold() {
    if (--gHolds > 0) return;
    std::vector<LooperPeer*> peers;
    peers.swap(woken_while_held());
    for (LooperPeer* peer : peers) {
        peer->fWokenWhileHeld = false;
        QCoreApplication::postEvent(peer, new QEvent(kWake));
    }
}

bool LooperPeer::Post(const BMessage& message) {
    {
        std::lock_guard<std::mutex> lock(fMutex);
        if (!fAccepting) return false;
        fQueue.push_back(std::make_unique<BMessage>(message));
    }
    // Posting is thread-safe; the event is handled in the GUI thread that owns this object.
    QCoreApplication::postEvent(this, new QEvent(kWake));
    return true;
}

std::size_t LooperPeer::CountQueued(uint32 what) {
    std::lock_guard<std::mutex> lock(fMutex);
    std::size_t count = 0;
    for (const std::unique_ptr<BMessage>& message : fQueue) count += message->what == what ? 1 : 0;
    return count;
}

void LooperPeer::StopAccepting() {
    std::lock_guard<std::mutex> lock(fMutex);
    fAccepting = false;
    fQueue.clear();
}

void LooperPeer::DeleteLooperLater() { QCoreApplication::postEvent(this, new QEvent(kDelete)); }

bool LooperPeer::event(QEvent* event) {
    if (event->type() == kWake) {
        Drain();
        return true;
    }
    if (event->type() == kDelete) {
        // The looper's destructor deletes this peer; nothing of it is touched afterwards.
        delete fLooper;
        return true;
    }
    return QObject::event(event);
}

void LooperPeer::Drain() {
    // A wake that comes while a handler runs (in the nested loop of an alert, say) leaves
    // the queue alone: the loop below, further up the stack, goes on once it returns.
    if (fDispatching) return;
    if (gHolds > 0) {
        if (!fWokenWhileHeld) woken_while_held().push_back(this);
        fWokenWhileHeld = true;
        return;
    }
    for (;;) {
        std::unique_ptr<BMessage> message;
        {
            std::lock_guard<std::mutex> lock(fMutex);
            if (fQueue.empty() || !fAccepting) return;
            message = std::move(fQueue.front());
            fQueue.pop_front();
        }
        fDispatching = true;
        fLooper->DispatchMessage(message.get());
        fDispatching = false;
    }
}

}  // namespace platform
