// The Qt side of a window: its top-level widget. A click on the close box and Ctrl+Q
// become a B_QUIT_REQUESTED message to the window, so that both go through QuitRequested.
#pragma once

#include <QWidget>

class BWindow;

namespace platform {

class WindowPeer : public QWidget {
public:
    explicit WindowPeer(BWindow* window);

    // Lets the next close through: the window is quitting.
    void AllowClose() { fCloseAllowed = true; }
    BWindow* Window() const { return fWindow; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RequestQuit();

    BWindow* fWindow;
    bool fCloseAllowed = false;
};

}  // namespace platform
