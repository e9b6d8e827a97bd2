// A list view tells its window of the user's selections and invocations, with "index",
// and of nothing the program does to it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ListView.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"
#include "test_support.h"

using sysdeck::test::Received;
using sysdeck::test::RecordingWindow;

namespace {

constexpr uint32 kSelected = 1009;
constexpr uint32 kInvoked = 1010;

class ListViewTest : public testing::Test {
protected:
    void SetUp() override {
        window = new RecordingWindow(BRect(100, 100, 399, 399));
        list = new BListView(BRect(10, 10, 200, 290), "list", B_SINGLE_SELECTION_LIST,
                             B_FOLLOW_ALL_SIDES);
        list->SetSelectionMessage(new BMessage(kSelected));
        list->SetInvocationMessage(new BMessage(kInvoked));
        for (int i = 0; i < kRows; ++i) list->AddItem(new BStringItem("row " + std::to_string(i)));
        window->AddChild(list);
        ASSERT_TRUE(window->ShowAndActivate());
        viewport = platform::test::ViewportOf(list);
    }
    void TearDown() override {
        FreeItems(list);
        window->Quit();
    }
    static void FreeItems(BListView* list) {
        while (list->CountItems() > 0) delete list->RemoveItem(list->CountItems() - 1);
    }
    QPoint CentreOf(int row) const { return platform::test::RowRect(list, row).center(); }
    std::vector<Received> Messages() {
        EXPECT_TRUE(window->Settle());
        std::vector<Received> got = window->received;
        window->received.clear();
        return got;
    }

    static constexpr int kRows = 6;
    RecordingWindow* window = nullptr;
    BListView* list = nullptr;
    QWidget* viewport = nullptr;
};

TEST_F(ListViewTest, ClicksSelectAndAClickBelowTheRowsEmptiesTheSelection) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CentreOf(2));
    EXPECT_EQ(Messages(), (std::vector<Received>{{kSelected, 2}}));
    EXPECT_EQ(list->CurrentSelection(), 2);
    EXPECT_TRUE(list->IsItemSelected(2));

    // The selected row again: the selection does not change, so nothing is sent.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CentreOf(2));
    EXPECT_EQ(Messages(), std::vector<Received>{});

    const QPoint below(CentreOf(kRows - 1).x(),
                       platform::test::RowRect(list, kRows - 1).bottom() + 20);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    EXPECT_EQ(Messages(), (std::vector<Received>{{kSelected, -1}}));
    EXPECT_EQ(list->CurrentSelection(), -1);

    // Below the rows with nothing selected: no change, no message.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

TEST_F(ListViewTest, KeysMoveTheSelectionItself) {
    const int last = kRows - 1;
    struct Case {
        int selectedBefore;  // -1: none
        Qt::Key key;
        int selectedAfter;  // a message with this index is expected when it differs
    } cases[] = {
        {-1, Qt::Key_Down, 0},       {-1, Qt::Key_Home, 0},     {-1, Qt::Key_Up, last},
        {-1, Qt::Key_End, last},     {-1, Qt::Key_PageDown, 0}, {-1, Qt::Key_PageUp, last},
        {2, Qt::Key_Down, 3},        {2, Qt::Key_Up, 1},        {2, Qt::Key_Home, 0},
        {2, Qt::Key_End, last},      {0, Qt::Key_Up, 0},        {last, Qt::Key_Down, last},
        {2, Qt::Key_PageDown, last}, {3, Qt::Key_PageUp, 0},
    };
    QWidget* focus = platform::test::FocusWidgetOf(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.selectedBefore << " key " << c.key);
        list->Select(c.selectedBefore);
        focus->setFocus();
        QTest::keyClick(focus, c.key);
        const std::vector<Received> expected =
            c.selectedAfter == c.selectedBefore
                ? std::vector<Received>{}
                : std::vector<Received>{{kSelected, c.selectedAfter}};
        EXPECT_EQ(Messages(), expected);
        EXPECT_EQ(list->CurrentSelection(), c.selectedAfter);
    }
}

TEST_F(ListViewTest, DoubleClickAndEnterInvokeTheSelectedRow) {
    // A double-click is a click followed by a double-click at the row's centre.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CentreOf(4));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, CentreOf(4));
    EXPECT_EQ(Messages(), (std::vector<Received>{{kSelected, 4}, {kInvoked, 4}}));

    QWidget* focus = platform::test::FocusWidgetOf(list);
    list->Select(1);
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Messages(), (std::vector<Received>{{kInvoked, 1}, {kInvoked, 1}}));

    list->DeselectAll();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

TEST_F(ListViewTest, ProgramCallsSendNothing) {
    list->Select(3);
    EXPECT_EQ(list->CurrentSelection(), 3);
    list->AddItem(new BStringItem("new last"));
    list->AddItem(new BStringItem("new first"), 0);
    EXPECT_EQ(list->CurrentSelection(), 4);  // the selected row moved down with its item
    delete list->RemoveItem(0);
    EXPECT_EQ(list->CurrentSelection(), 3);
    delete list->RemoveItem(3);  // the selected row itself
    EXPECT_EQ(list->CurrentSelection(), -1);
    list->Select(1);
    list->DeselectAll();
    list->Select(2);
    FreeItems(list);
    list->MakeEmpty();
    EXPECT_EQ(list->CurrentSelection(), -1);
    EXPECT_EQ(Messages(), std::vector<Received>{});
}

TEST_F(ListViewTest, GettingTheFocusSelectsAndMarksNothing) {
    EXPECT_TRUE(list->IsFocus());  // the window's first list has the focus on showing
    EXPECT_EQ(list->CurrentSelection(), -1);
    auto* view = qobject_cast<QAbstractItemView*>(platform::test::WidgetOf(list));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->currentIndex().isValid());
    // So the first Down selects the first row, not the second.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Messages(), (std::vector<Received>{{kSelected, 0}}));
}

// A list filled anew starts at its top, wherever the old rows were scrolled to.
TEST_F(ListViewTest, FilledAnewItStartsAtItsTop) {
    std::vector<std::string> texts;
    for (int round = 0; round < 2; ++round) {
        FreeItems(list);
        list->MakeEmpty();
        for (int i = 0; i < 200; ++i)
            list->AddItem(new BStringItem("r" + std::to_string(round) + " " + std::to_string(i)));
        QCoreApplication::processEvents();
        const QRect first = platform::test::RowRect(list, 0);
        EXPECT_EQ(first.top(), 0) << "round " << round;
        QTest::keyClick(platform::test::FocusWidgetOf(list), Qt::Key_End);
        QCoreApplication::processEvents();
        EXPECT_LT(platform::test::RowRect(list, 0).top(), 0);  // scrolled away from the top
    }
    Messages();
}

TEST_F(ListViewTest, RowQueriesAnswerForRowsThatDoNotExist) {
    EXPECT_EQ(list->ItemAt(-1), nullptr);
    EXPECT_EQ(list->ItemAt(kRows), nullptr);
    EXPECT_EQ(list->RemoveItem(kRows), nullptr);
    EXPECT_FALSE(list->IsItemSelected(kRows));
    EXPECT_FALSE(list->IsItemSelected(kRows + 1));
    EXPECT_FALSE(list->IsItemSelected(-1));
    EXPECT_EQ(list->CountItems(), kRows);
    BStringItem outside("outside");
    EXPECT_FALSE(list->AddItem(nullptr));
    EXPECT_FALSE(list->AddItem(&outside, kRows + 1));
    EXPECT_EQ(list->CountItems(), kRows);
}

// The empty text is drawn in an empty list and heard as its description, but it is no row:
// nothing selects or invokes it, and rows hide it again.
TEST_F(ListViewTest, EmptyTextIsDrawnAndToldButIsNoRow) {
    FreeItems(list);
    const auto picture = [this] {
        QCoreApplication::processEvents();
        return viewport->grab().toImage();
    };
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(platform::test::FocusWidgetOf(list))
            ->text(QAccessible::Description);
    };
    const QImage blank = picture();
    list->SetEmptyText("Reading /data/roms");
    EXPECT_NE(picture(), blank);
    EXPECT_EQ(description(), "Reading /data/roms");

    QWidget* focus = platform::test::FocusWidgetOf(list);
    QTest::keyClick(focus, Qt::Key_Down);
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, 5));
    EXPECT_EQ(Messages(), std::vector<Received>{});
    EXPECT_EQ(list->CountItems(), 0);

    BStringItem row("");  // a row with no text draws nothing, so only the empty text shows
    list->AddItem(&row);
    EXPECT_EQ(picture(), blank);
    EXPECT_EQ(description(), "");
    list->MakeEmpty();
    EXPECT_EQ(description(), "Reading /data/roms");
    list->SetEmptyText(nullptr);
    EXPECT_EQ(picture(), blank);
    EXPECT_EQ(description(), "");
}

// An empty text in a list too narrow for one of its words: a word a little too wide is
// drawn whole in a smaller font, on one line, and a word far too wide for any size goes
// on over the lines it needs; neither is cut at the list's edge.
TEST_F(ListViewTest, EmptyTextTooWideForTheListIsDrawnWhole) {
    FreeItems(list);
    // The rows of `picture` with ink in them, top and bottom, and how wide the ink is.
    struct Ink {
        int top = -1, bottom = -1, left = -1, right = -1;
        int height() const { return bottom - top + 1; }
        int width() const { return right - left + 1; }
    };
    const auto ink_of = [this](const QString& text) {
        list->SetEmptyText(text.toUtf8().constData());
        QCoreApplication::processEvents();
        const QImage picture = viewport->grab().toImage();
        const QRgb paper = picture.pixel(0, picture.height() - 1);
        Ink ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == paper) continue;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    };
    const QString word = QStringLiteral("Einstellungen");
    const Ink wide = ink_of(word);
    ASSERT_GT(wide.height(), 0);
    const int line = platform::test::FocusWidgetOf(list)->fontMetrics().height();
    ASSERT_LT(wide.height(), line);

    // Narrower than the word by a tenth: smaller letters, all on one line.
    const int margin = line / 2;
    list->ResizeTo(wide.width() * 9 / 10 + margin, 280);
    QCoreApplication::processEvents();
    const Ink narrow = ink_of(word);
    EXPECT_LT(narrow.height(), wide.height());
    EXPECT_LT(narrow.width(), wide.width());
    EXPECT_GT(narrow.left, 0);
    EXPECT_LT(narrow.right, viewport->width() - 1);

    // A word three times the list's width at any size: on three lines or more.
    const Ink broken = ink_of(word.repeated(3));
    EXPECT_GE(broken.height(), 2 * narrow.height() + line / 2);
    list->SetEmptyText(nullptr);
}

// Types `text` into `widget` key by key; unlike QTest::keyClicks, also characters beyond
// ASCII, as a keyboard layout that has them types them.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(static_cast<char>(c.unicode()))
                                               : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// A window with one list of names, for typing into. Each one types from a fresh start.
struct TypingList {
    TypingList() {
        window = new RecordingWindow(BRect(100, 100, 399, 399));
        list = new BListView(BRect(10, 10, 200, 290), "list", B_SINGLE_SELECTION_LIST,
                             B_FOLLOW_ALL_SIDES);
        list->SetSelectionMessage(new BMessage(kSelected));
        for (const char* name : {"Apple", "apricot", "Banana", "berry", "Cherry", "caf\xC3\xA9",
                                 "\xFF odd", "Text Viewer", "Text Editor"}) {
            list->AddItem(new BStringItem(name));
        }
        window->AddChild(list);
        EXPECT_TRUE(window->ShowAndActivate());
        focus = platform::test::FocusWidgetOf(list);
    }
    ~TypingList() {
        while (list->CountItems() > 0) delete list->RemoveItem(list->CountItems() - 1);
        window->Quit();
    }
    // The rows named by the messages the list sent, in order.
    std::vector<int32> Sent() {
        EXPECT_TRUE(window->Settle());
        std::vector<int32> rows;
        for (const Received& got : window->received) {
            EXPECT_EQ(got.what, kSelected);
            rows.push_back(got.index);
        }
        window->received.clear();
        return rows;
    }

    RecordingWindow* window;
    BListView* list;
    QWidget* focus;
};

// Typing selects the next row whose text starts with what was typed; each change of the
// selection is the user's and sends the selection message.
TEST(TypeAhead, TypedTextSelectsTheNextRowStartingWithIt) {
    struct Case {
        int selectedBefore;
        const char* typed;        // UTF-8, typed in one go
        std::vector<int32> sent;  // a message for each change of the selection
    } cases[] = {
        {-1, "b", {2}},               // the first row starting with "b"
        {-1, "be", {2, 3}},           // a longer prefix narrows it down
        {-1, "APR", {0, 1}},          // ASCII letters in either case
        {2, "b", {3}},                // from the row after the selection on
        {3, "b", {2}},                // going round past the last row
        {4, "c", {5}},                // the next "c" row after "Cherry"
        {0, "ap", {1}},               // "a" goes on to "apricot", which "ap" keeps
        {1, "ap", {0}},               // "a" goes round to "Apple", which "ap" keeps
        {-1, "caf\xC3\xA9", {4, 5}},  // typed UTF-8 against the row's bytes
        {-1, "text e", {7, 8}},       // a blank is typed like any other character
        {-1, "cz", {4}},              // nothing starts with "cz": "Cherry" stays
        {2, "q", {}},                 // no row starts with it: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.selectedBefore << " typing " << c.typed);
        TypingList typing;
        typing.list->Select(c.selectedBefore);
        TypeText(typing.focus, QString::fromUtf8(c.typed));
        EXPECT_EQ(typing.Sent(), c.sent);
        EXPECT_EQ(typing.list->CurrentSelection(),
                  c.sent.empty() ? c.selectedBefore : c.sent.back());
    }
}

// Keys typed more than a second apart start anew; keys with Ctrl or Alt are no typing.
TEST(TypeAhead, APauseStartsANewPrefix) {
    TypingList typing;
    QWindow* window = platform::test::WidgetOf(typing.window)->windowHandle();
    // Key events from the window system, which carry the time they were typed at
    // (milliseconds): the list goes by those, however long the machine takes to handle them.
    using platform::test::TypeFromWindowSystem;
    TypeFromWindowSystem(window, Qt::Key_T, "t", 10'000);
    TypeFromWindowSystem(window, Qt::Key_E, "e", 10'100);
    EXPECT_EQ(typing.Sent(), (std::vector<int32>{7}));
    // After a pause "b" starts anew, from the row after "Text Viewer": "Banana". Typed
    // without the pause it would make "teb", which no row starts with. The same goes for
    // the second "b" and "berry".
    TypeFromWindowSystem(window, Qt::Key_B, "b", 11'200);
    EXPECT_EQ(typing.Sent(), (std::vector<int32>{2}));
    TypeFromWindowSystem(window, Qt::Key_B, "b", 12'300);
    EXPECT_EQ(typing.Sent(), (std::vector<int32>{3}));

    QTest::keyClick(typing.focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typing.focus, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(typing.Sent(), std::vector<int32>{});
    EXPECT_EQ(typing.list->CurrentSelection(), 3);
}

// A row far down is scrolled into view.
TEST(TypeAhead, FoundRowIsScrolledIntoView) {
    TypingList typing;
    std::vector<BStringItem*> more;
    for (int i = 0; i < 300; ++i) {
        more.push_back(new BStringItem("more " + std::to_string(i)));
        typing.list->AddItem(more.back());
    }
    auto* last = new BStringItem("zebra");
    typing.list->AddItem(last);
    QTest::keyClicks(typing.focus, "ze");
    const int32 zebra = typing.list->CountItems() - 1;
    EXPECT_EQ(typing.Sent(), (std::vector<int32>{zebra}));
    EXPECT_TRUE(platform::test::ViewportOf(typing.list)
                    ->rect()
                    .contains(platform::test::RowRect(typing.list, zebra)));
}

// The text of the tooltip now shown, as the user reads it; empty when none is shown.
QString ShownTooltip() {
    if (!QToolTip::isVisible()) return QString();
    const QString text = QToolTip::text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Asks row `row` of `list` for its tooltip, as the toolkit does when the pointer rests on it.
void AskForTooltip(const BListView* list, int row) {
    QToolTip::hideText();
    ASSERT_TRUE(sysdeck::test::wait_handling_events([] { return !QToolTip::isVisible(); }));
    QWidget* viewport = platform::test::ViewportOf(list);
    const QPoint at = platform::test::RowRect(list, row).center();
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
}

// A row whose text is cut off shows it whole in a tooltip; a row shown whole shows none.
TEST(ListTooltip, CutRowsShowTheirWholeText) {
    auto* window = new RecordingWindow(BRect(100, 100, 219, 299));
    auto* list =
        new BListView(BRect(0, 0, 119, 199), "narrow", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES);
    const std::string longName = "A rather long name that no narrow list shows whole.rom";
    const std::string oddBytes = "Long name with bytes \xFF\xFE that are not UTF-8.rom";
    const std::string markup = "<b>Looks like markup</b> but is a file name.txt";
    std::vector<std::unique_ptr<BStringItem>> rows;
    for (const std::string& text : {std::string("short"), longName, oddBytes, markup}) {
        rows.push_back(std::make_unique<BStringItem>(text));
        list->AddItem(rows.back().get());
    }
    window->AddChild(list);
    ASSERT_TRUE(window->ShowAndActivate());

    const QString expected[] = {QString(), QString::fromStdString(longName),
                                QString::fromUtf8(oddBytes), QString::fromStdString(markup)};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        AskForTooltip(list, row);
        EXPECT_EQ(ShownTooltip(), expected[row]);
    }
    EXPECT_TRUE(QString::fromUtf8(oddBytes).contains(QChar::ReplacementCharacter));

    // Wide enough to show every row whole: no row has a tooltip.
    window->ResizeTo(999, 199);
    ASSERT_TRUE(sysdeck::test::wait_handling_events([&] { return list->Frame().Width() == 999; }));
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        AskForTooltip(list, row);
        EXPECT_EQ(ShownTooltip(), QString());
    }
    list->MakeEmpty();
    window->Quit();
}

// The toolkit asks for the tooltip when the pointer rests on a row.
TEST(ListTooltip, ShownWhenThePointerRestsOnACutRow) {
    auto* window = new RecordingWindow(BRect(100, 100, 219, 299));
    auto* list = new BListView(BRect(0, 0, 119, 199), "narrow");
    BStringItem row("A rather long name that no narrow list shows whole.rom");
    list->AddItem(&row);
    window->AddChild(list);
    ASSERT_TRUE(window->ShowAndActivate());
    QToolTip::hideText();
    ASSERT_TRUE(sysdeck::test::wait_handling_events([] { return !QToolTip::isVisible(); }));
    QWidget* viewport = platform::test::ViewportOf(list);
    QWidget* top = platform::test::WidgetOf(window);
    // The pointer rests with no button held: a double-click made by an earlier test leaves
    // QTest's button down until it is released.
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(top->windowHandle(),
                     viewport->mapTo(top, platform::test::RowRect(list, 0).center()));
    ASSERT_TRUE(sysdeck::test::wait_handling_events([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(ShownTooltip(), QString::fromUtf8(row.Text()));
    list->MakeEmpty();
    window->Quit();
}

TEST(StringItem, KeepsTheExactBytesAndShowsReplacementCharacters) {
    const std::string bytes =
        "caf\xC3\xA9 \xFF\xFE rom";  // valid UTF-8, then two bytes that are not
    BListView list(BRect(0, 0, 99, 99), "bytes");
    auto* item = new BStringItem(bytes);
    list.AddItem(item);
    EXPECT_EQ(std::string(static_cast<BStringItem*>(list.ItemAt(0))->Text()), bytes);
    auto* view = qobject_cast<QAbstractItemView*>(platform::test::WidgetOf(&list));
    const QString shown = view->model()->data(view->model()->index(0, 0)).toString();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("caf\xC3\xA9 ")));
    EXPECT_TRUE(shown.contains(QChar::ReplacementCharacter));
    item->SetText(std::string("\x80"));
    EXPECT_EQ(item->Bytes(), std::string("\x80"));
    list.MakeEmpty();
    delete item;
}

// Texts short enough to live in the item and longer ones, with NUL bytes among them, come
// back whole, also after SetText moves a text from one kind of place to the other.
TEST(StringItem, KeepsShortAndLongTextsWhole) {
    const std::string texts[] = {
        "",
        std::string(39, 's'),
        std::string(40, 'l'),
        std::string("nul\0inside", 10),
        std::string(200, 'x') + std::string("\0end", 4),
    };
    for (const std::string& first : texts) {
        for (const std::string& second : texts) {
            SCOPED_TRACE(std::to_string(first.size()) + " then " + std::to_string(second.size()));
            BStringItem item(first);
            EXPECT_EQ(item.Bytes(), first);
            EXPECT_STREQ(item.Text(), first.c_str());
            item.SetText(second);
            EXPECT_EQ(item.Bytes(), second);
            EXPECT_STREQ(item.Text(), second.c_str());
        }
    }
}

TEST(LongList, HundredThousandRowsAppendScrollAndEmpty) {
    auto* window = new RecordingWindow(BRect(100, 100, 399, 399));
    auto* list = new BListView(BRect(0, 0, 299, 299), "long");
    list->SetSelectionMessage(new BMessage(kSelected));
    window->AddChild(list);
    constexpr int kCount = 100000;
    std::vector<BStringItem*> items;
    items.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        items.push_back(new BStringItem("entry " + std::to_string(i)));
        list->AddItem(items.back());
    }
    ASSERT_TRUE(window->ShowAndActivate());
    EXPECT_EQ(list->CountItems(), kCount);
    EXPECT_STREQ(static_cast<BStringItem*>(list->ItemAt(kCount - 1))->Text(), "entry 99999");

    QTest::keyClick(platform::test::FocusWidgetOf(list), Qt::Key_End);
    ASSERT_TRUE(window->Settle());
    EXPECT_EQ(window->received, (std::vector<Received>{{kSelected, kCount - 1}}));
    // The last row was scrolled into view.
    const QRect last = platform::test::RowRect(list, kCount - 1);
    EXPECT_TRUE(platform::test::ViewportOf(list)->rect().contains(last));

    list->MakeEmpty();
    EXPECT_EQ(list->CountItems(), 0);
    EXPECT_EQ(list->CurrentSelection(), -1);
    for (BStringItem* item : items) delete item;
    window->Quit();
}

}  // namespace

namespace {

// The rows the list's Qt view shows, in order.
std::vector<std::string> ShownRows(const BListView& list) {
    auto* view = qobject_cast<QAbstractItemView*>(platform::test::WidgetOf(&list));
    std::vector<std::string> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        rows.push_back(view->model()->data(view->model()->index(row, 0)).toString().toStdString());
    }
    return rows;
}

}  // namespace

TEST(ListRows, AppendedRowsReachTheViewBeforeAnyOtherChange) {
    // Appended rows reach the view together, later; every change and every look in between
    // must still see them in their places.
    BListView list(BRect(0, 0, 99, 99), "rows");
    BStringItem a("a"), b("b"), c("c"), d("d"), e("e");
    list.AddItem(&a);
    list.AddItem(&b);
    list.AddItem(&c);
    EXPECT_EQ(list.RemoveItem(1), &b);
    EXPECT_EQ(ShownRows(list), (std::vector<std::string>{"a", "c"}));
    list.AddItem(&d);
    list.AddItem(&e, 0);
    EXPECT_EQ(ShownRows(list), (std::vector<std::string>{"e", "a", "c", "d"}));
    list.AddItem(&b);
    list.Select(4);
    EXPECT_EQ(list.CurrentSelection(), 4);
    list.MakeEmpty();
    list.AddItem(&a);
    list.MakeEmpty();  // with a row not yet shown
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownRows(list).empty());
    EXPECT_EQ(list.CountItems(), 0);
}

TEST(ListRows, BorrowedTextsAreShownUntilTheListKeepsCopies) {
    // Rows that borrow their texts show the caller's own bytes, among rows of other kinds;
    // once the list keeps copies, the caller's bytes may change and go.
    BListView list(BRect(0, 0, 99, 99), "rows");
    auto texts = std::make_unique<std::string>("firstsecond");
    const std::string_view first(texts->data(), 5), second(texts->data() + 5, 6);
    BStringItem item("item");
    list.MakeRoomFor(3);
    list.AddBorrowedText(first);
    list.AddItem(&item);
    list.AddBorrowedText(second);
    std::string_view bytes;
    ASSERT_TRUE(list.TextAt(2, &bytes));
    EXPECT_EQ(bytes.data(), second.data());
    EXPECT_EQ(ShownRows(list), (std::vector<std::string>{"first", "item", "second"}));

    list.KeepTexts();
    texts->assign(texts->size(), 'x');
    texts.reset();
    EXPECT_EQ(ShownRows(list), (std::vector<std::string>{"first", "item", "second"}));
    ASSERT_TRUE(list.TextAt(0, &bytes));
    EXPECT_EQ(bytes, "first");
    EXPECT_EQ(list.ItemAt(1), &item);
    auto* made = dynamic_cast<BStringItem*>(list.ItemAt(2));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Bytes(), "second");
    list.MakeEmpty();
}

namespace {

// A million rows of text, through the real widgets: counted, read and found as item rows
// are, selected and invoked by the user's keys and clicks, each row's item made when asked.
TEST(LongList, AMillionRowsOfTextBehaveAsItemRows) {
    auto* window = new RecordingWindow(BRect(100, 100, 399, 399));
    auto* list = new BListView(BRect(0, 0, 299, 299), "long");
    list->SetSelectionMessage(new BMessage(kSelected));
    list->SetInvocationMessage(new BMessage(kInvoked));
    window->AddChild(list);
    constexpr int kCount = 1'000'000;
    std::vector<std::string> texts;
    texts.reserve(kCount);
    char name[32];
    for (int i = 0; i < kCount; ++i) {
        std::snprintf(name, sizeof name, "entry %07d", i);
        texts.emplace_back(name);
    }
    list->AddTexts(std::vector<std::string_view>(texts.begin(), texts.end()));
    ASSERT_TRUE(window->ShowAndActivate());
    EXPECT_EQ(list->CountItems(), kCount);
    std::string_view bytes;
    ASSERT_TRUE(list->TextAt(kCount - 1, &bytes));
    EXPECT_EQ(bytes, "entry 0999999");
    EXPECT_FALSE(list->TextAt(kCount, &bytes));
    EXPECT_STREQ(static_cast<BStringItem*>(list->ItemAt(kCount - 1))->Text(), "entry 0999999");
    EXPECT_EQ(list->IndexOf(list->ItemAt(kCount - 1)), kCount - 1);

    QWidget* focus = platform::test::FocusWidgetOf(list);
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClick(focus, Qt::Key_Return);
    // From the last row, "e" goes round to the first row; the rest of the prefix goes on.
    TypeText(focus, "entry 05");
    ASSERT_TRUE(window->Settle());
    EXPECT_EQ(
        window->received,
        (std::vector<Received>{
            {kSelected, kCount - 1}, {kInvoked, kCount - 1}, {kSelected, 0}, {kSelected, 500000}}));
    window->received.clear();
    // The found row was scrolled into view; the one above it is shown beside it.
    const QRect viewport = platform::test::ViewportOf(list)->rect();
    ASSERT_TRUE(viewport.contains(platform::test::RowRect(list, 500000)));
    const QRect shown = platform::test::RowRect(list, 499999);
    ASSERT_TRUE(viewport.contains(shown));
    QTest::mouseDClick(platform::test::ViewportOf(list), Qt::LeftButton, {}, shown.center());
    ASSERT_TRUE(window->Settle());
    EXPECT_EQ(window->received, (std::vector<Received>{{kSelected, 499999}, {kInvoked, 499999}}));

    // A row of text taken out hands over its item, as any row does.
    BListItem* first = list->RemoveItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(static_cast<BStringItem*>(first)->Text(), "entry 0000000");
    delete first;
    EXPECT_EQ(list->CountItems(), kCount - 1);
    ASSERT_TRUE(list->TextAt(0, &bytes));
    EXPECT_EQ(bytes, "entry 0000001");
    list->MakeEmpty();
    EXPECT_EQ(list->CountItems(), 0);
    window->Quit();
}

}  // namespace
