// The window with a larger desktop font: the form's frames grow in proportion, so that at
// 12, 16 and 20 points no label or control text is cut and no two controls overlap, at
// the first size and at the least size; the window's first and least sizes grow with the
// font; "Save Settings" keeps its 10 points against the plain font's reference 9.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/TestAccess.h"
#include "whole_form.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace pt = platform::test;

namespace {

// The toolkit's default font, for which the window's frames are drawn.
constexpr double kReferencePoints = 9.0;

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
