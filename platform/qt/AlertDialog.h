// The Qt side of an alert: a dialog with a text and a row of buttons. It closes only
// through a button, whose index becomes the dialog's result.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace platform {

class AlertDialog : public QDialog {
    Q_OBJECT

public:
    AlertDialog();

    QLabel* text = nullptr;
    std::vector<QPushButton*> buttons;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace platform
