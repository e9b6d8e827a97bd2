#include "platform/qt/ResizeFollower.h"

#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "platform/InterfaceDefs.h"

namespace platform {
namespace {

class ResizeFollower : public QObject {
public:
    ResizeFollower(QWidget* container, std::function<void(int, int)> follow)
        : QObject(container), fFollow(std::move(follow)) {
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Resize) return false;
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (!resize->oldSize().isValid()) return false;
        const int dw = resize->size().width() - resize->oldSize().width();
        const int dh = resize->size().height() - resize->oldSize().height();
        if (dw != 0 || dh != 0) fFollow(dw, dh);
        return false;
    }

private:
    std::function<void(int, int)> fFollow;
};

}  // namespace

void FollowResizes(QWidget* container, std::function<void(int dw, int dh)> follow) {
    new ResizeFollower(container, std::move(follow));
}

QRect Followed(QRect g, uint32 mode, int dw, int dh) {
    switch (mode & 0x0F) {
        case B_FOLLOW_RIGHT:
            g.moveLeft(g.left() + dw);
            break;
        case B_FOLLOW_LEFT_RIGHT:
            g.setWidth(std::max(0, g.width() + dw));
            break;
        case B_FOLLOW_H_CENTER:
            g.moveLeft(g.left() + dw / 2);
            break;
        default:
            break;
    }
    switch (mode & 0xF0) {
        case B_FOLLOW_BOTTOM:
            g.moveTop(g.top() + dh);
            break;
        case B_FOLLOW_TOP_BOTTOM:
            g.setHeight(std::max(0, g.height() + dh));
            break;
        case B_FOLLOW_V_CENTER:
            g.moveTop(g.top() + dh / 2);
            break;
        default:
            break;
    }
    return g;
}

}  // namespace platform
