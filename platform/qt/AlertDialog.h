// The Qt side of an alert: a dialog with a text and a row of buttons. It closes only
// through a button, whose index becomes the dialog's result (Escape and the close box
// press the one button of an alert that has one). It opens centred over the window it
// answers for, with a title and a close box but no minimise or maximise button.
//
// While Run() waits, the user can answer only the alert: every other window's mouse and
// key input is dropped, as for a modal dialog. The toolkit's own modality is not used: it
// also drops the window manager's close requests for the windows it blocks, and a window
// must get those, to handle them after the alert, in the order they came. Keys typed into
// a list of the window it answers for, in the burst of typing during which the alert
// opened, are dropped as well.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace platform {

class TypingBurst;

class AlertDialog : public QDialog {
    Q_OBJECT

public:
    AlertDialog();

    QLabel* text = nullptr;
    std::vector<QPushButton*> buttons;

    // Shows the alert above `over` (the window that was active, or null) and waits in a
    // nested event loop until a button is pressed; gives the button's index.
    int Run(QWidget* over);
    // The alert now waiting in Run, the last shown when alerts wait one inside another;
    // null when none does.
    static AlertDialog* Waiting();
    // The burst of typing of the window the alert answers for, or null (none of ours).
    TypingBurst* Typing() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A minimise or maximise button that a window manager or Qt's own Wayland title bar
    // shows all the same does nothing: a minimised alert would leave its window taking no
    // input and nothing on the screen to answer.
    void changeEvent(QEvent* event) override;

private:
    // Fixes the alert's size and centres it over `over` (null: where it is).
    void PlaceOver(QWidget* over);

    // The window it answers for; guarded, since a window may go while the alert waits.
    QPointer<QWidget> fOver;
};

}  // namespace platform
