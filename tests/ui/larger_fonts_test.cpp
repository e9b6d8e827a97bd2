// The window with a larger desktop font: the form's frames grow in proportion, so that at
// 12, 16 and 20 points no label or control text is cut and no two controls overlap, at
// the first size and at the least size; the window's first and least sizes grow with the
// font; "Save Settings" keeps its 10 points against the plain font's reference 9.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/TestAccess.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace pt = platform::test;

namespace {

const char* const kForm[] = {"sysname",    "comname",   "comparam", "chk",
                             "foldername", "folderext", "save"};

// The toolkit's default font, for which the window's frames are drawn.
constexpr double kReferencePoints = 9.0;

// Where a widget lies in the window.
QRect in_window(const QWidget* widget, const QWidget* top) {
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

// Every text of the form fits its frame, every control lies inside the box and the window,
// and no two controls overlap.
void expect_form_whole(const WindowUnderTest& w) {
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
        for (const QRect& other : placed) EXPECT_FALSE(where.intersects(other)) << "overlaps";
        placed.push_back(where);
        for (const QLabel* label : control->findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
        if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
            EXPECT_LE(check->sizeHint().width(), check->width()) << "its text is cut";
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
    }
}

class LargerFont : public testing::TestWithParam<double> {
protected:
    void SetUp() override {
        shared_app();  // the toolkit runs
        before_ = pt::UseToolkitFont(GetParam());
    }
    void TearDown() override { pt::UseToolkitFont(before_); }

private:
    double before_ = kReferencePoints;
};

TEST_P(LargerFont, FormIsWholeAndGrowsWithTheFont) {
    const double points = GetParam();
    Workspace workspace(std::vector<SystemRecord>{});
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);
    QWidget* top = pt::WidgetOf(w.window());
    settle();

    // The first size grows with the font as far as the screen allows (window_fit_test.cpp
    // tells how it is fitted), and the window keeps its place where the grown window fits.
    const QRect room =
        top->screen()->availableGeometry().marginsRemoved(top->windowHandle()->frameMargins());
    const QSize grown(static_cast<int>(401 * points / kReferencePoints),
                      static_cast<int>(421 * points / kReferencePoints));
    EXPECT_GE(top->width(), std::min(grown.width(), room.width()));
    EXPECT_GE(top->height(), std::min(grown.height(), room.height()));
    EXPECT_TRUE(room.contains(top->geometry())) << "the window is not wholly on the screen";
    if (room.contains(QRect(QPoint(50, 80), grown))) {
        EXPECT_EQ(top->geometry().topLeft(), QPoint(50, 80));
    }
    expect_form_whole(w);

    // "Save Settings" is a point larger than the plain font at the reference size, and
    // keeps that relation.
    const double plain = pt::WidgetOf(w.view("sysname"))->font().pointSizeF();
    const double button = pt::WidgetOf(w.view("save"))->font().pointSizeF();
    EXPECT_NEAR(button / plain, 10.0 / kReferencePoints, 0.001);
    EXPECT_GE(plain, points - 0.001);

    // The least size grows as well, and the form is whole there too.
    const QSize least = top->minimumSize();
    EXPECT_EQ(top->windowHandle()->minimumSize(), least);
    w.window()->ResizeTo(0, 0);
    settle();
    ASSERT_EQ(top->size(), least);
    expect_form_whole(w);
}

INSTANTIATE_TEST_SUITE_P(Points, LargerFont, testing::Values(kReferencePoints, 12.0, 16.0, 20.0),
                         [](const auto& info) {
                             return "At" + std::to_string(static_cast<int>(info.param)) + "Points";
                         });

}  // namespace
