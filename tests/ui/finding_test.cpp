// Finding a row by typing its start, in both lists; a file list filled anew starts at its
// top; a cut name shows whole in a tooltip; the File Extensions field tells its rule in one.
#include <QHelpEvent>
#include <QToolTip>

#include "launcher_fixture.h"
#include "platform/TestAccess.h"
#include "tests/support/files.h"
#include "tests/support/form.h"

using namespace sysdeck::test;

namespace pt = platform::test;

namespace {

// The tooltip shown when the pointer rests on the middle of `widget`, or "" for none.
QString tooltip_at_middle_of(QWidget* widget) {
    QToolTip::hideText();
    if (!wait_handling_events([] { return !QToolTip::isVisible(); })) return "(a tooltip stays)";
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Whether row `row` of `list` is shown whole in its list.
bool row_in_view(BListView* list, int row) {
    return pt::ViewportOf(list)->rect().contains(pt::RowRect(list, row));
}

}  // namespace

// In the systems list typing is the user's selection: the system is shown as for a click.
TEST_F(LauncherTest, TypingInTheSystemsListShowsTheSystemFound) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The keys carry the times they were typed at (milliseconds), as the window system's
    // do, so that a slow machine cannot make a pause where the user made none.
    w->type_keys_at("tl", "te", 10'000);
    EXPECT_EQ(w->selection("tl"), 1);
    EXPECT_EQ(w->form(), form_of(systems[1]));
    EXPECT_EQ(w->rows("t32"), directory_order(texts));

    // "a" right away makes "tea", which no name starts with; after a pause it starts anew
    // and goes round to "Arcade".
    w->type_keys_at("tl", "a", 10'100);
    EXPECT_EQ(w->selection("tl"), 1);
    w->type_keys_at("tl", "a", 11'200);
    EXPECT_EQ(w->selection("tl"), 0);
    EXPECT_EQ(w->form(), form_of(systems[0]));
    EXPECT_TRUE(alerts->seen().empty());
}

// In the file list typing only selects; Enter then launches the row found.
TEST_F(LauncherTest, TypingInTheFileListSelectsAndEnterLaunches) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 1);
    const Shown before = shown();

    w->type_keys("t32", "TW");
    const std::vector<std::string> files = w->rows("t32");
    const int32 two = w->selection("t32");
    ASSERT_GE(two, 0);
    EXPECT_EQ(files[static_cast<std::size_t>(two)], "two.txt");
    EXPECT_EQ(shown(), before);  // nothing else changed: the file list sends nothing
    EXPECT_TRUE(workspace.recorded(recorder).empty());

    w->press_key("t32", Qt::Key_Return);
    const std::vector<std::string> launched = wait_for_launches(1);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NE(launched[0].find("[" + texts + "/two.txt]"), std::string::npos) << launched[0];
}

// A row far down the file list is scrolled into view; the list filled again for another
// system starts at its top, wherever the last one was scrolled to.
TEST_F(LauncherTest, FoundFileIsScrolledToAndARefilledListStartsAtTheTop) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("game " + std::to_string(1000 + i) + ".rom");
    names.push_back("zebra.rom");
    systems.push_back({"Many", recorder, "", 0, workspace.make_folder("many", names), ".rom"});
    systems.push_back({"More", recorder, "", 0, workspace.make_folder("more", names), ".rom"});
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 3);
    BListView* files = w->list("t32");
    ASSERT_EQ(files->CountItems(), static_cast<int32>(names.size()));

    w->type_keys("t32", "zeb");
    const int32 zebra = w->selection("t32");
    ASSERT_GE(zebra, 0);
    EXPECT_EQ(w->rows("t32")[static_cast<std::size_t>(zebra)], "zebra.rom");
    EXPECT_TRUE(row_in_view(files, zebra));
    w->press_key("t32", Qt::Key_End);
    EXPECT_FALSE(row_in_view(files, 0));

    // Another system with as many files: the list shows its first rows.
    w->click_row("tl", 4);
    ASSERT_EQ(files->CountItems(), static_cast<int32>(names.size()));
    EXPECT_TRUE(row_in_view(files, 0));
}

// The systems pane is narrow: a long name is cut, and its tooltip shows it whole.
TEST_F(LauncherTest, CutSystemNameShowsWholeInItsTooltip) {
    systems.push_back({"Text Viewer with a Long Name", recorder, "", 0, texts, ""});
    ASSERT_NO_FATAL_FAILURE(open());
    BListView* list = w->list("tl");
    QWidget* viewport = pt::ViewportOf(list);
    for (int row : {0, 3}) {
        SCOPED_TRACE(row);
        QToolTip::hideText();
        ASSERT_TRUE(wait_handling_events([] { return !QToolTip::isVisible(); }));
        const QPoint at = pt::RowRect(list, row).center();
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        const QString expected = row == 3 ? QString::fromStdString(systems[3].name) : QString();
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), expected);
    }
}

// ".md" listing nothing surprises at once: the pointer on the File Extensions field, where
// the user types, shows the four-byte rule with an example; the other fields show nothing.
TEST_F(LauncherTest, FileExtensionsFieldTellsTheFourByteRuleInItsTooltip) {
    ASSERT_NO_FATAL_FAILURE(open());
    const QString hint = tooltip_at_middle_of(pt::FocusWidgetOf(w->view("folderext")));
    EXPECT_TRUE(hint.contains("last four bytes of a file name")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("\".md\" lists nothing")) << hint.toStdString();
    for (const char* other : {"sysname", "comname", "comparam", "foldername"})
        EXPECT_EQ(tooltip_at_middle_of(pt::FocusWidgetOf(w->view(other))), QString()) << other;
}
