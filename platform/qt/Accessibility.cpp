#include "platform/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <cstring>

namespace platform {
namespace {

const char kRoleProperty[] = "platform_accessible_role";

// Asked before the toolkit's own factories, for each class of `object` from the most
// derived one up: a widget that carries a role of ours answers at its own class. The
// divider between a splitter's panes, a role the accessibility bus does not know, is
// told as the separator it is.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QSplitterHandle")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// The lists of the launcher's window, by their view names: the stored systems and the
// files of the listed system.
struct ListName {
    const char* viewName;
    const char* spoken;
};
const ListName kListNames[] = {
    {"tl", "Systems"},
    {"t32", "Files"},
};

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(RoleFactory); }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

QString AccessibleListName(const char* viewName) {
    if (viewName == nullptr) return QString();
    for (const ListName& name : kListNames) {
        if (std::strcmp(name.viewName, viewName) == 0) return QString::fromUtf8(name.spoken);
    }
    // Any other list is heard by the name the program gave it.
    return QString::fromUtf8(viewName);
}

}  // namespace platform
