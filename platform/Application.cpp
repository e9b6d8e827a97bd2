#include "platform/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <string>

#include "platform/Window.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/WindowList.h"

BApplication* be_app = nullptr;

struct BApplication::Data {
    std::string signature;
    QApplication* ownApplication = nullptr;  // made here, deleted with this object
    QEventLoop* loop = nullptr;
    bool quitting = false;
};

BApplication::BApplication(const char* signature) : BLooper(), fData(new Data) {
    fData->signature = signature != nullptr ? signature : "";
    // The looper made the toolkit's application object if there was none (there is one
    // already in tests); this object then owns it and deletes it last.
    fData->ownApplication = platform::ClaimApplication();
    be_app = this;
}

BApplication::~BApplication() {
    while (!platform::Windows().empty()) delete platform::Windows().back();
    if (be_app == this) be_app = nullptr;
    BLooper::Quit();
    QApplication* own = fData->ownApplication;
    delete fData;
    // The looper's peer is a QObject and goes in ~BLooper, after the application object;
    // a QObject may outlive the QApplication.
    delete own;
}

thread_id BApplication::Run() {
    if (fData->quitting) return 0;
    // Cannot fail: the application's own looper is alive while it runs.
    (void)PostMessage(B_READY_TO_RUN);
    QEventLoop loop;
    fData->loop = &loop;
    loop.exec();
    fData->loop = nullptr;
    // Every window still open quits with the application.
    while (!platform::Windows().empty()) {
        BWindow* window = platform::Windows().back();
        window->Quit();
        // A window that was already quitting waits for its deletion; do it now.
        if (!platform::Windows().empty() && platform::Windows().back() == window) delete window;
    }
    return 0;
}

void BApplication::Quit() {
    if (fData->quitting) return;
    fData->quitting = true;
    BLooper::Quit();
    if (fData->loop != nullptr) fData->loop->exit(0);
}

void BApplication::ReadyToRun() {}

const char* BApplication::Signature() const { return fData->signature.c_str(); }

int32 BApplication::CountWindows() const { return static_cast<int32>(platform::Windows().size()); }

BWindow* BApplication::WindowAt(int32 index) const {
    const auto& windows = platform::Windows();
    if (index < 0 || static_cast<size_t>(index) >= windows.size()) return nullptr;
    return windows[static_cast<size_t>(index)];
}

void BApplication::DispatchMessage(BMessage* message) {
    if (message->what == B_READY_TO_RUN) {
        ReadyToRun();
        return;
    }
    BLooper::DispatchMessage(message);
}
