// The application object: there is one, be_app, made before any window. Run() runs the
// application's loop on the calling thread (the one GUI thread) until Quit().
#pragma once

#include "platform/Looper.h"

class BWindow;

class BApplication : public BLooper {
public:
    // Sets up the desktop toolkit (unless it already is, as in tests) with the desktop's
    // style and palette (Fusion and light-grey panels where it offers neither), and makes
    // this object be_app.
    explicit BApplication(const char* signature);
    ~BApplication() override;

    // Posts B_READY_TO_RUN, which calls ReadyToRun, then loops until Quit(). When it
    // returns, every window still open has been quit. Returns 0.
    thread_id Run();
    // Ends Run() once the message being handled returns. Called before Run(), Run() then
    // returns at once.
    void Quit() override;
    // Called once, as the first message of Run(). Does nothing here.
    virtual void ReadyToRun();

    const char* Signature() const;
    // Every window that exists, shown or not yet shown, in the order they were made.
    int32 CountWindows() const;
    BWindow* WindowAt(int32 index) const;

protected:
    void DispatchMessage(BMessage* message) override;

private:
    struct Data;
    Data* fData;
};

// The one application object, or null when there is none.
extern BApplication* be_app;
