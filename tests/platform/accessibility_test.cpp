// What assistive technology learns of a window built like the launcher's, through the
// toolkit's accessibility interfaces: every control's role, name, state and label, and the
// events a screen reader speaks when the focus and the selection of a list move.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSplitterHandle>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "form_window.h"
#include "platform/Alert.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"

using sysdeck::test::FormWindow;
using sysdeck::test::wait_handling_events;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
QAccessibleInterface* Accessible(const BView* view) {
    return Accessible(platform::test::FocusWidgetOf(view));
}

// The rows of a form window's lists, freed with it.
struct ListedForm : FormWindow {
    ListedForm() {
        for (const char* name : {"Gone", "Line Counter", "Text Viewer"}) {
            systems->AddItem(new BStringItem(name));
        }
        for (const char* name : {"a.txt", "b.txt"}) files->AddItem(new BStringItem(name));
    }
    ~ListedForm() {
        for (BListView* list : {systems, files}) {
            while (list->CountItems() > 0) delete list->RemoveItem(list->CountItems() - 1);
        }
        window->Quit();
    }
};

TEST(Accessible, EveryControlHasItsRoleAndName) {
    ListedForm form;
    ASSERT_TRUE(form.window->ShowAndActivate());

    QAccessibleInterface* window = Accessible(platform::test::WidgetOf(form.window));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(form.window->Title()));

    struct Case {
        const BView* view;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {form.systems, QAccessible::List, "Systems"},
        {form.files, QAccessible::List, "Files"},
        {form.texts[0], QAccessible::EditableText, "System Name"},
        {form.texts[1], QAccessible::EditableText, "Command"},
        {form.texts[2], QAccessible::EditableText, "CLI Options"},
        {form.texts[3], QAccessible::EditableText, "Folder"},
        {form.texts[4], QAccessible::EditableText, "File Extensions"},
        {form.check, QAccessible::CheckBox, "Options after file"},
        {form.button, QAccessible::PushButton, "Save Settings"},
        {form.bar, QAccessible::MenuBar, ""},
        {form.box, QAccessible::Grouping, "Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view->Name());
        QAccessibleInterface* control = Accessible(c.view);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), c.role);
        if (*c.name != '\0') {
            EXPECT_EQ(control->text(QAccessible::Name), c.name);
        }
        EXPECT_FALSE(control->state().invisible);
    }

    // The plain frames around the lists are containers, not windows of their own.
    for (const BView* frame : {form.systemsScroll, form.filesScroll}) {
        QAccessibleInterface* scroll = Accessible(platform::test::WidgetOf(frame));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->role(), QAccessible::Pane) << frame->Name();
    }

    // The dividers between the panes are separators.
    for (const BView* splitter : {form.split, form.split2}) {
        const auto handles = platform::test::WidgetOf(splitter)->findChildren<QSplitterHandle*>();
        ASSERT_FALSE(handles.isEmpty());
        for (QSplitterHandle* handle : handles) {
            EXPECT_EQ(Accessible(handle)->role(), QAccessible::Separator) << splitter->Name();
        }
    }

    // The menu bar holds "File", whose menu holds the items.
    QAccessibleInterface* bar = Accessible(form.bar);
    ASSERT_GE(bar->childCount(), 1);
    QAccessibleInterface* file = bar->child(0);
    EXPECT_EQ(file->role(), QAccessible::MenuItem);
    EXPECT_EQ(file->text(QAccessible::Name), "File");
    ASSERT_EQ(file->childCount(), 1);
    QAccessibleInterface* menu = file->child(0);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        if (menu->child(i)->role() == QAccessible::MenuItem) {
            items << menu->child(i)->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(items, (QStringList{"Remove System", "About", "Quit"}));
}

TEST(Accessible, EachTextFieldIsLabelledByItsLabel) {
    FormWindow form;
    for (BTextControl* text : form.texts) {
        SCOPED_TRACE(text->Name());
        QAccessibleInterface* field = Accessible(text);
        const auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.first().first->role(), QAccessible::StaticText);
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), text->Label());
        // And the other way round: the label says which field it labels.
        const auto labelled = labels.first().first->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.first().first, field);
        // The field controls nothing else a reader would mention.
        EXPECT_TRUE(field->relations(QAccessible::Controlled).isEmpty());
    }
    form.window->Quit();
}

TEST(Accessible, LabelsAreShownAndNamedWithTheirAmpersands) {
    FormWindow form;
    form.texts[0]->SetLabel("R&D Tools");
    EXPECT_EQ(Accessible(form.texts[0])->text(QAccessible::Name), "R&D Tools");
    form.window->Quit();
}

TEST(Accessible, StatesFollowTheControls) {
    ListedForm form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    EXPECT_FALSE(Accessible(form.check)->state().checked);
    form.check->SetValue(B_CONTROL_ON);
    EXPECT_TRUE(Accessible(form.check)->state().checked);

    form.texts[1]->SetText("/usr/bin/wc");
    EXPECT_EQ(Accessible(form.texts[1])->text(QAccessible::Value), "/usr/bin/wc");

    // The systems list has the focus on showing; its rows are list items with their text.
    QAccessibleInterface* list = Accessible(form.systems);
    EXPECT_TRUE(list->state().focused);
    EXPECT_FALSE(Accessible(form.files)->state().focused);
    form.systems->Select(1);
    ASSERT_EQ(list->childCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* item = list->child(row);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name),
                  static_cast<BStringItem*>(form.systems->ItemAt(row))->Text());
        EXPECT_EQ(item->state().selected, row == 1);
        EXPECT_EQ(item->state().focused, row == 1);
    }
    EXPECT_EQ(list->focusChild(), list->child(1));
}

// The accessibility events of the toolkit, as a screen reader's bridge receives them.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    bool operator==(const HeardEvent&) const = default;
};
std::vector<HeardEvent>* gHeard = nullptr;

void Hear(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (gHeard == nullptr) return;
    if (type != QAccessible::Focus && type != QAccessible::Selection &&
        type != QAccessible::SelectionAdd) {
        return;
    }
    gHeard->push_back({type, event->object(), event->child()});
}

class AccessibleEvents : public testing::Test {
protected:
    void SetUp() override {
        gHeard = &heard;
        previous = QAccessible::installUpdateHandler(Hear);
        platform::test::SetAssistiveTechnologyListening(true);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous);
        platform::test::SetAssistiveTechnologyListening(false);
        gHeard = nullptr;
    }
    // Whether `event` was heard since the last look; forgets what was heard.
    bool Heard(const HeardEvent& event) {
        const bool found = std::find(heard.begin(), heard.end(), event) != heard.end();
        heard.clear();
        return found;
    }

    std::vector<HeardEvent> heard;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(AccessibleEvents, FocusAndSelectionOfBothListsAreTold) {
    ListedForm form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* systems = platform::test::FocusWidgetOf(form.systems);
    QWidget* files = platform::test::FocusWidgetOf(form.files);
    ASSERT_TRUE(systems->hasFocus());
    heard.clear();

    // The arrows move the selection, and with it the focused row.
    QTest::keyClick(systems, Qt::Key_Down);
    EXPECT_TRUE(Heard({QAccessible::Focus, systems, 0}));
    QTest::keyClick(systems, Qt::Key_Down);
    EXPECT_TRUE(Heard({QAccessible::SelectionAdd, systems, 1}));
    // Typing the start of a row's text does the same.
    QTest::keyClicks(systems, "te");
    EXPECT_TRUE(Heard({QAccessible::Focus, systems, 2}));

    // The focus entering the file list is told, then its rows as the arrows go.
    files->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(wait_handling_events([files] { return files->hasFocus(); }));
    EXPECT_TRUE(Heard({QAccessible::Focus, files, -1}));
    QTest::keyClick(files, Qt::Key_End);
    EXPECT_TRUE(Heard({QAccessible::Focus, files, 1}));
    QTest::keyClick(files, Qt::Key_Home);
    EXPECT_TRUE(Heard({QAccessible::SelectionAdd, files, 0}));

    // Back in the systems list, which has a selected row: the focus lands on that row.
    systems->setFocus(Qt::BacktabFocusReason);
    const HeardEvent onTheRow{QAccessible::Focus, systems, 2};
    EXPECT_TRUE(wait_handling_events([&] {
        return !heard.empty() && heard.back() == onTheRow;  // the last word, after the list's
    }));
}

// An alert is heard once: named by its title, its text its one label (not also its
// description, which a reader would speak a second time), then its button.
TEST(AccessibleAlert, IsAnAlertWithItsTitleAndTextHeardOnce) {
    const QString text = "The folder /nowhere cannot be listed.";
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    int textsHeard = 0;
    QStringList buttons;
    platform::test::PressAlertButtonWhenShown(0, [&](QWidget* alert) {
        QAccessibleInterface* shown = Accessible(alert);
        role = shown->role();
        name = shown->text(QAccessible::Name);
        description = shown->text(QAccessible::Description);
        std::vector<QAccessibleInterface*> nodes{shown};
        while (!nodes.empty()) {
            QAccessibleInterface* node = nodes.back();
            nodes.pop_back();
            if (node != shown) {
                textsHeard += node->text(QAccessible::Name).count(text);
                textsHeard += node->text(QAccessible::Description).count(text);
            }
            if (node->role() == QAccessible::PushButton) buttons << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i) nodes.push_back(node->child(i));
        }
    });
    (new BAlert("Invalid Folder Path", text.toUtf8().constData(), "Ok"))->Go();
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, "Invalid Folder Path");
    EXPECT_EQ(description, "");
    EXPECT_EQ(textsHeard, 1);
    EXPECT_EQ(buttons, QStringList{"Ok"});
}

// Between the box and its controls there is nothing a reader stops at: only the fields,
// the check box and the button are focusable, and nothing else inside the box repeats the
// box's name. A text control's tooltip (a hint) is its field's description, which a reader
// speaks when the field gets the focus.
TEST(Accessible, TheBoxHoldsOnlyItsControlsAsStopsAndAFieldHasItsHint) {
    FormWindow form;
    form.texts[4]->SetToolTip("Pieces separated by commas.");
    ASSERT_TRUE(form.window->ShowAndActivate());
    QAccessibleInterface* box = Accessible(form.box);
    ASSERT_NE(box, nullptr);
    QStringList stops;
    int named_as_the_box = 0;
    std::vector<QAccessibleInterface*> nodes;
    for (int i = 0; i < box->childCount(); ++i) nodes.push_back(box->child(i));
    while (!nodes.empty()) {
        QAccessibleInterface* node = nodes.back();
        nodes.pop_back();
        if (node->text(QAccessible::Name) == "Settings") ++named_as_the_box;
        if (node->state().focusable) {
            const QAccessible::Role role = node->role();
            EXPECT_TRUE(role == QAccessible::EditableText || role == QAccessible::CheckBox ||
                        role == QAccessible::PushButton)
                << "a focusable " << role << " named "
                << node->text(QAccessible::Name).toStdString();
            stops << node->text(QAccessible::Name);
        }
        for (int i = 0; i < node->childCount(); ++i) nodes.push_back(node->child(i));
    }
    stops.sort();
    EXPECT_EQ(stops, (QStringList{"CLI Options", "Command", "File Extensions", "Folder",
                                  "Options after file", "Save Settings", "System Name"}));
    EXPECT_EQ(named_as_the_box, 0);
    EXPECT_EQ(Accessible(form.texts[4])->text(QAccessible::Description),
              "Pieces separated by commas.");
    EXPECT_EQ(Accessible(form.texts[3])->text(QAccessible::Description), "");
    form.window->Quit();
}

// Once an alert has gone and its window is active again, the reader is told where the
// focus is, on the row selected in the list that has it: it would otherwise speak only
// the window's name.
TEST_F(AccessibleEvents, TheFocusIsToldAgainAfterAnAlert) {
    ListedForm form;
    ASSERT_TRUE(form.window->ShowAndActivate());
    QWidget* systems = platform::test::FocusWidgetOf(form.systems);
    QTest::keyClick(systems, Qt::Key_Down);
    ASSERT_TRUE(form.window->Settle());
    platform::test::PressAlertButtonWhenShown(0, [](QWidget*) {});
    (new BAlert("Title", "Text", "Ok"))->Go();
    heard.clear();
    platform::test::FocusFromWindowSystem(platform::test::WidgetOf(form.window));
    const HeardEvent onTheRow{QAccessible::Focus, systems, 0};
    EXPECT_TRUE(wait_handling_events([&] { return !heard.empty() && heard.back() == onTheRow; }));
}

}  // namespace
