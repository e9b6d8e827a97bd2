/*
 * Backs a box view with a QGroupBox held by its peer: setters record the label or border and pass
 * it on to the widget, while getters answer from the record alone.
 */
#include "platform/Box.h"

#include <QGroupBox>

#include "platform/qt/ToolkitStart.h"
#include "platform/qt/ViewPeer.h"

namespace {

// The toolkit must be up before the group box is made, because Qt cannot construct a widget
// without its application object.
platform::ViewPeer* NewBoxPeer() {
    platform::EnsureToolkit();
    return new platform::ViewPeer(new QGroupBox());
}

QGroupBox* GroupOf(const BView* view) {
    return static_cast<QGroupBox*>(platform::ViewPeer::Of(view)->widget.data());
}

}  // namespace

BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : BView(frame, name, resizingMode, flags, NewBoxPeer()), fBorder(border) {
    GroupOf(this)->setAutoFillBackground(true);
    SetBorder(border);
    platform::ViewPeer::LetChildrenFollow(this);
}

void BBox::SetLabel(const char* label) {
    fLabel = label != nullptr ? label : "";
    GroupOf(this)->setTitle(QString::fromUtf8(fLabel));
}

const char* BBox::Label() const { return fLabel.c_str(); }

void BBox::SetBorder(border_style border) {
    fBorder = border;
    GroupOf(this)->setFlat(border != B_FANCY_BORDER);
}

border_style BBox::Border() const { return fBorder; }
