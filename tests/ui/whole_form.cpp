/*
 * Measures the form's controls in a live window against the settings box, the window and one
 * another. Rectangles are mapped into the window's coordinates first, so that widgets with
 * different parents can be compared. Text is then measured in the widget's own font against the
 * width the widget got.
 */
#include "whole_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "platform/TestAccess.h"

namespace sysdeck::test {

namespace {

const char* const kForm[] = {"sysname",    "comname",   "comparam", "chk",
                             "foldername", "folderext", "save"};

// Where a widget lies in the window.
QRect in_window(const QWidget* widget, const QWidget* top) {
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

}  // namespace

void expect_form_whole(const WindowUnderTest& w) {
    namespace pt = platform::test;
    const QWidget* top = pt::WidgetOf(w.window());
    const QWidget* box = pt::WidgetOf(w.view("conf"));
    std::vector<QRect> placed;
    for (const char* name : kForm) {
        SCOPED_TRACE(name);
        const QWidget* control = pt::WidgetOf(w.view(name));
        ASSERT_NE(control, nullptr);
        const QRect where = in_window(control, top);
        EXPECT_TRUE(in_window(box, top).contains(where)) << "the box cuts it off";
        EXPECT_TRUE(top->rect().contains(where)) << "the window cuts it off";
        // Comparing each control only with those placed before it still covers every pair once:
        // the seventh meets six, 21 pairs in all.
        for (const QRect& other : placed) EXPECT_FALSE(where.intersects(other)) << "overlaps";
        placed.push_back(where);
        for (const QLabel* label : control->findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
        // A QCheckBox is a QAbstractButton too, so it has to be tried first. Its size hint counts
        // the indicator beside the text.
        if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
            EXPECT_LE(check->sizeHint().width(), check->width()) << "its text is cut";
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
    }
}

}  // namespace sysdeck::test
