// The Qt side of a window: its top-level widget. A click on the close box and Ctrl+Q
// become a B_QUIT_REQUESTED message to the window, so that both go through QuitRequested.
// It holds the window's burst of typing, which its lists feed and the alerts over it ask.
#pragma once

#include <QWidget>

#include "platform/qt/TypeAhead.h"

class BWindow;

namespace platform {

class WindowPeer : public QWidget {
public:
    explicit WindowPeer(BWindow* window);

    // Lets the next close through: the window is quitting.
    void AllowClose() { fCloseAllowed = true; }
    BWindow* Window() const { return fWindow; }
    // The burst of typing into this window's lists.
    TypingBurst& Typing() { return fTyping; }
    // The burst of the window that shows `widget`, or null when no window of ours does.
    static TypingBurst* TypingOf(const QWidget* widget);
    // Fits the window on its screen (ScreenFit.h), and once more when the window manager's
    // frame around it first becomes known, which may be after it is shown.
    void FitOnScreenAsFramed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void RequestQuit();

    BWindow* fWindow;
    bool fCloseAllowed = false;
    bool fFramed = false;  // fitted with the window manager's frame known
    bool fFitQueued = false;
    TypingBurst fTyping;
};

}  // namespace platform
