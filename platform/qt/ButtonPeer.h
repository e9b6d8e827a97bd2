// The Qt side of a control shown by one of the toolkit's buttons with a text (a push
// button, a check box): the button takes the keyboard focus, shows the control's label
// from UTF-8, and makes the control at least as tall as the label's font needs.
#pragma once

#include <QString>

#include "platform/qt/ToolkitStart.h"
#include "platform/qt/ViewPeer.h"

namespace platform {

template <typename Widget>
struct ButtonPeer : ViewPeer {
    ButtonPeer() : ViewPeer(Make()) { focus = widget; }

    Widget* Button() const { return static_cast<Widget*>(widget.data()); }
    // Shows `label` and grows the control down to the height it then needs.
    void ShowLabel(const char* label) {
        Button()->setText(QString::fromUtf8(label));
        FitHeight();
    }
    int LeastHeight() const override { return widget->sizeHint().height(); }

private:
    static QWidget* Make() {
        EnsureToolkit();
        auto* button = new Widget();
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
};

}  // namespace platform
