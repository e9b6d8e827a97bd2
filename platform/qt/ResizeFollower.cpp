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

namespace {

// One axis of a child that starts at `start` and is `length` long, when its parent grows
// by `delta`; `how` is the axis's part of the mode in the terms of the horizontal one
// (the vertical modes are the horizontal ones four bits up).
void FollowAxis(int& start, int& length, uint32 how, int delta) {
    switch (how) {
        case B_FOLLOW_RIGHT:
            start += delta;
            break;
        case B_FOLLOW_LEFT_RIGHT:
            length = std::max(0, length + delta);
            break;
        case B_FOLLOW_H_CENTER:
            start += delta / 2;
            break;
        default:
            break;
    }
}

}  // namespace

QRect Followed(QRect g, uint32 mode, int dw, int dh) {
    int left = g.left(), width = g.width(), top = g.top(), height = g.height();
    FollowAxis(left, width, mode & 0x0F, dw);
    FollowAxis(top, height, (mode >> 4) & 0x0F, dh);
    return QRect(left, top, width, height);
}

}  // namespace platform
