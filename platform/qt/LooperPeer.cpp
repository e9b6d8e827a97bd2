#include "platform/qt/LooperPeer.h"

#include <QCoreApplication>

namespace platform {
namespace {

const QEvent::Type kWake = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kDelete = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

LooperPeer::LooperPeer(BLooper* looper) : fLooper(looper) {}

LooperPeer::~LooperPeer() { fBeingDeleted = true; }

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
