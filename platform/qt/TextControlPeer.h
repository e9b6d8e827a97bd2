// The Qt side of a text control: a label on the left, as wide as the divider, and a
// line edit taking the rest.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/qt/ViewPeer.h"

namespace platform {

class TextControlWidget : public QWidget {
public:
    TextControlWidget();

    QLabel* label;
    QLineEdit* edit;
    int divider = 0;

    // Shows `text` as the label, "&" included.
    void ShowLabel(const QString& text);
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

struct TextControlPeer : ViewPeer {
    TextControlPeer();

    TextControlWidget* control;

    int LeastHeight() const override;
    void FontChanged() override;
};

}  // namespace platform
