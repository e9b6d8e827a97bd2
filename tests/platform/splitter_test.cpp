// Splitters share their space by the numbers the window passes; scroll views take their
// frames from their targets.
#include <gtest/gtest.h>

#include <QSplitter>
#include <QtTest/QTest>

#include "form_window.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"

using sysdeck::test::FormWindow;
using sysdeck::test::wait_handling_events;

namespace {

QSplitter* SplitterOf(Splitter* splitter) {
    return qobject_cast<QSplitter*>(platform::test::WidgetOf(splitter));
}

// The first pane's share of the space the two panes have, in per cent.
double FirstShare(Splitter* splitter) {
    const QList<int> sizes = SplitterOf(splitter)->sizes();
    return 100.0 * sizes[0] / (sizes[0] + sizes[1]);
}

TEST(SplitterLayout, WindowNumbersGiveListLeftAndBoxOverFilesRight) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    // "split": side by side, about a fifth for the systems list.
    EXPECT_EQ(SplitterOf(form.split)->orientation(), Qt::Horizontal);
    EXPECT_EQ(form.split->FirstView(), form.systemsScroll);
    EXPECT_EQ(form.split->SecondView(), form.split2);
    EXPECT_NEAR(FirstShare(form.split), 21, 1);
    // "split2": stacked, the box on top.
    EXPECT_EQ(SplitterOf(form.split2)->orientation(), Qt::Vertical);
    EXPECT_EQ(form.split2->FirstView(), form.box);
    const BRect box = form.box->Frame();
    const BRect files = form.filesScroll->Frame();
    EXPECT_LT(box.bottom, files.top);
    EXPECT_GE(FirstShare(form.split2), 58 - 1);

    // Every control lies wholly inside the box: nothing of the form is cut off.
    const BRect inside = form.box->Bounds();
    for (int i = 0; i < form.box->CountChildren(); ++i) {
        const BRect control = form.box->ChildAt(i)->Frame();
        SCOPED_TRACE(form.box->ChildAt(i)->Name());
        EXPECT_GE(control.left, inside.left);
        EXPECT_GE(control.top, inside.top);
        EXPECT_LT(control.right, inside.right);
        EXPECT_LT(control.bottom, inside.bottom);
    }
    EXPECT_GE(inside.Width(), 300);
    EXPECT_GE(inside.Height(), 215);
    form.window->Quit();
}

TEST(SplitterLayout, ShareIsKeptAsTheWindowGrowsAndLeastSizesHold) {
    FormWindow form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    form.window->ResizeTo(799, 699);
    ASSERT_TRUE(wait_handling_events([&] { return form.split->Frame().right == 799; }));
    QCoreApplication::processEvents();
    EXPECT_NEAR(FirstShare(form.split), 21, 1);
    EXPECT_NEAR(FirstShare(form.split2), 58, 1);

    // Too small for the shares: the least sizes win.
    form.window->ResizeTo(399, 320);
    ASSERT_TRUE(wait_handling_events([&] { return form.split->Frame().bottom == 320; }));
    QCoreApplication::processEvents();
    EXPECT_GE(SplitterOf(form.split)->sizes()[1], 300);   // the box's controls reach 300 across
    EXPECT_GE(SplitterOf(form.split2)->sizes()[0], 216);  // and 215 down
    EXPECT_GE(SplitterOf(form.split2)->sizes()[1], 50);

    // No smaller than the least sizes allow: the window stops at its declared minimum,
    // where the box still holds its controls and the lower list three rows.
    form.window->ResizeTo(0, 0);
    QWidget* top = platform::test::WidgetOf(form.window);
    ASSERT_TRUE(wait_handling_events([&] { return top->size() == top->minimumSize(); }));
    QCoreApplication::processEvents();
    EXPECT_GT(top->minimumWidth(), 300);
    EXPECT_GE(SplitterOf(form.split)->sizes()[1], 300);
    EXPECT_GE(SplitterOf(form.split2)->sizes()[0], 216);
    form.files->AddItem(new BStringItem("row"));
    const int row = platform::test::RowRect(form.files, 0).height();
    EXPECT_GE(platform::test::ViewportOf(form.files)->height(), 3 * row);
    delete form.files->RemoveItem(int32(0));
    form.window->Quit();
}

TEST(SplitterLayout, PixelUnitGivesTheFirstPaneThatManyPixels) {
    auto* window = new sysdeck::test::RecordingWindow(BRect(0, 0, 299, 199));
    auto* splitter = new Splitter(window->Bounds(), "pixels", 0);
    window->AddChild(splitter);
    splitter->AddViews(new BView(BRect(0, 0, 9, 9), "a", B_FOLLOW_ALL, 0),
                       new BView(BRect(0, 0, 9, 9), "b", B_FOLLOW_ALL, 0), 0, 120);
    splitter->SetConstraints(10, 10);
    ASSERT_TRUE(window->ShowAndActivate());
    EXPECT_EQ(SplitterOf(splitter)->sizes()[0], 120);
    EXPECT_EQ(splitter->FindView("a")->Frame().Width() + 1, 120);
    window->Quit();
}

TEST(ScrollView, FrameIsTheTargetsGrownByBorderAndScrollBar) {
    auto* window = new sysdeck::test::RecordingWindow(BRect(0, 0, 399, 399));
    auto* list = new BListView(BRect(20, 20, 225, 365), "target");
    auto* scroll =
        new BScrollView("scroll", list, B_FOLLOW_LEFT_RIGHT, 0, false, true, B_FANCY_BORDER);
    window->AddChild(scroll);
    ASSERT_TRUE(window->ShowAndActivate());
    const BRect frame = scroll->Frame();
    EXPECT_EQ(list->Parent(), scroll);
    EXPECT_EQ(scroll->Target(), list);
    EXPECT_LT(frame.left, 20);
    EXPECT_LT(frame.top, 20);
    EXPECT_EQ(20 - frame.left, 20 - frame.top);  // the same border on every side
    EXPECT_EQ(frame.bottom - 365, 20 - frame.top);
    EXPECT_GT(frame.right - 225, 20 - frame.left);  // and a scroll bar on the right
    window->Quit();
}

}  // namespace
