#include "platform/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <cstring>

#include "platform/Translation.h"

namespace platform {
namespace {

const char kRoleProperty[] = "platform_accessible_role";

// A holder of a control's parts (a text control's label and field): heard as nothing of its
// own, with no name or description that a reader would speak before the parts'. The
// toolkit would name it after the box around it, so that every row of a form read
// "Settings".
class PartsHolder : public QAccessibleWidget {
public:
    explicit PartsHolder(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description) return QString();
        return QAccessibleWidget::text(t);
    }
    // The part that takes the focus is told as focusable and focused, not its holder.
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.focusable = false;
        shown.focused = false;
        return shown;
    }
};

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
    if (role.toInt() == QAccessible::Client) return new PartsHolder(widget);
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// The lists of the launcher's window, by their view names: the stored systems and the
// files of the listed system.
struct ListName {
    const char* viewName;
    const char* spoken;
};
const ListName kListNames[] = {
    {"tl", QT_TRANSLATE_NOOP("Window", "Systems")},
    {"t32", QT_TRANSLATE_NOOP("Window", "Files")},
};

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(RoleFactory); }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

QString AccessibleListName(const char* viewName) {
    if (viewName == nullptr) return QString();
    for (const ListName& name : kListNames) {
        if (std::strcmp(name.viewName, viewName) == 0)
            return QString::fromStdString(TranslatedText("Window", name.spoken));
    }
    // Any other list is heard by the name the program gave it.
    return QString::fromUtf8(viewName);
}

}  // namespace platform
