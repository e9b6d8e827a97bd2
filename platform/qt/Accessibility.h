// What the platform tells assistive technology (screen readers) beyond what the toolkit's
// widgets tell by themselves: the role of our own kinds of widget (a window, an alert, the
// plain frame around a list), and the names of the views that have no label to be named by.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace platform {

// Makes the toolkit ask us first for the accessible side of a widget. Once per program.
void InstallAccessibility();
// `widget` shows itself to assistive technology with `role`; its name, state and children
// are the toolkit's. QAccessible::Client marks a plain holder of a control's parts, which
// has no name or description of its own. Call before the widget is first asked about.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// The name a person hears for a list view called `viewName`: the program names its views
// with short codes, and a list has no label beside it that could name it.
QString AccessibleListName(const char* viewName);

}  // namespace platform
