/*
 * Leaves queueing to the peer and decides here what a message means: DispatchMessage answers a
 * quit request through QuitRequested and Quit, and passes the rest to MessageReceived.
 */
#include "platform/Looper.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/LooperPeer.h"
#include "platform/qt/ToolkitStart.h"

BLooper::BLooper() {
    platform::EnsureToolkit();
    fPeer = new platform::LooperPeer(this);
}

BLooper::~BLooper() {
    fPeer->Detach();
    // A peer whose deletion is already under way must not be deleted a second time.
    if (!fPeer->IsBeingDeleted()) delete fPeer;
}

status_t BLooper::PostMessage(BMessage* message) {
    if (message == nullptr) return B_BAD_VALUE;
    return fPeer->Post(*message) ? B_OK : B_ERROR;
}

status_t BLooper::PostMessage(uint32 what) {
    BMessage message(what);
    return PostMessage(&message);
}

void BLooper::MessageReceived(BMessage*) {}

bool BLooper::QuitRequested() { return true; }

void BLooper::Quit() { fPeer->StopAccepting(); }

void BLooper::DispatchMessage(BMessage* message) {
    if (message->what == B_QUIT_REQUESTED) {
        if (QuitRequested()) Quit();
        return;
    }
    MessageReceived(message);
}

bool BLooper::IsDispatching() const { return fPeer->IsDispatching(); }

bool BLooper::WaitDrawing(std::chrono::milliseconds bound, const std::function<bool()>& done) {
    const platform::LooperPeer::Hold held;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Asked before the clock is read, so even a bound of 0 gives `done` one chance to say yes.
        if (done()) return true;
        if (clock.elapsed() >= bound.count()) return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
