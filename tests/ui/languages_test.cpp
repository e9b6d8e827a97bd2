// The window in each of its languages: every text of the form, the menu and the alerts in
// the language, the form whole at 9 and 16 points at the first and the least size, the
// toolkit's own texts (a text field's context menu) in the same language, and a mirrored
// window for a right-to-left language in which every text keeps its own direction. The
// "sysdeck: " lines stay English.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/common/message_quoting.h"
#include "core/common/wording.h"
#include "core/start/desktop_languages.h"
#include "launcher_fixture.h"
#include "platform/Control.h"
#include "platform/TestAccess.h"
#include "platform/Translation.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "ui/desktop_identity.h"
#include "whole_form.h"

using namespace sysdeck::test;
namespace pt = platform::test;

namespace {

const char* const kLanguages[] = {"de", "fr", "es", "it",    "pt_BR", "nl",
                                  "pl", "ru", "ja", "zh_CN", "he",    "ar"};

std::string tr(const char* context, const char* text) { return TranslatedText(context, text); }

// The toolkit's own catalog of `language`, as the system has it.
std::unique_ptr<QTranslator> toolkit_catalog(const char* language) {
    auto catalog = std::make_unique<QTranslator>();
    if (!catalog->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return catalog;
}

QLineEdit* entry_of(const WindowUnderTest& w, const char* name) {
    return qobject_cast<QLineEdit*>(pt::FocusWidgetOf(w.view(name)));
}

// Where the text cursor of `entry` stands, across.
int cursor_x(const QLineEdit* entry) {
    return entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Types `text` into `entry` as the window system gives typed characters, one key each.
void type_text(const WindowUnderTest& w, QLineEdit* entry, const QString& text) {
    entry->setFocus(Qt::MouseFocusReason);
    settle();
    ulong when = 1000;
    for (const QChar c : text)
        pt::TypeFromWindowSystem(pt::WidgetOf(w.window())->windowHandle(), Qt::Key_unknown,
                                 QString(c), when += 10);
    settle();
}

QRect in_window(const QWidget* widget, const WindowUnderTest& w) {
    return QRect(widget->mapTo(pt::WidgetOf(w.window()), QPoint(0, 0)), widget->size());
}

class InLanguage : public LauncherTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        shared_app();
        ASSERT_EQ(UseLanguage(kCatalog, {GetParam()}), GetParam());
    }
    void TearDown() override {
        EXPECT_EQ(UseLanguage(kCatalog, {}), "");
        pt::UseToolkitFont(9.0);
    }
};

TEST_P(InLanguage, FormMenuAndListsSpeakIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Every language names the first field in words of its own.
    EXPECT_NE(tr("Window", "System Name"), "System Name");
    const std::map<std::string, const char*> labels = {
        {"sysname", "System Name"},    {"comname", "Command"},   {"comparam", "CLI Options"},
        {"chk", "Options after file"}, {"foldername", "Folder"}, {"folderext", "File Extensions"},
        {"save", "Save Settings"}};
    for (const auto& [name, english] : labels) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::string(dynamic_cast<BControl*>(w->view(name.c_str()))->Label()),
                  tr("Window", english));
        // Heard by that name on the accessibility bus too.
        QAccessibleInterface* heard =
            QAccessible::queryAccessibleInterface(pt::FocusWidgetOf(w->view(name.c_str())));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), tr("Window", english));
    }
    EXPECT_EQ(pt::WidgetOf(w->view("folderext"))->toolTip().toStdString(),
              tr("Window",
                 "Pieces separated by commas, without blanks. Each piece is compared with the "
                 "last four bytes of a file name, so use four-byte pieces: \".txt\" lists "
                 "\"notes.txt\", but \".md\" lists nothing (\"ab.md\" ends in \"b.md\"). Case "
                 "counts. Empty lists every file."));
    auto* bar = pt::WidgetOf(w->window())->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The menu's title with its first letter for a mnemonic, as in English; a Japanese or
    // Chinese title names a Latin key, which keyboards type, at its end.
    const std::string title = tr("Window", "File");
    const std::string expected =
        title.ends_with("(F)") ? title.substr(0, title.size() - 2) + "&F)" : "&" + title;
    EXPECT_EQ(bar->actions().first()->text().toStdString(), expected);
    std::vector<std::string> items;
    for (QAction* item : bar->actions().first()->menu()->actions())
        if (!item->isSeparator()) items.push_back(item->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{tr("Window", "Remove System"), tr("Window", "About"),
                                               tr("Window", "Quit")}));
    const std::pair<const char*, const char*> lists[] = {{"tl", "Systems"}, {"t32", "Files"}};
    for (const auto& [name, english] : lists) {
        QAccessibleInterface* heard =
            QAccessible::queryAccessibleInterface(pt::FocusWidgetOf(w->list(name)));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), tr("Window", english));
    }
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(pt::WidgetOf(w->view("conf")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), tr("Window", "Settings"));
}

TEST_P(InLanguage, FormIsWholeAt9And16Points) {
    for (const double points : {9.0, 16.0}) {
        SCOPED_TRACE(points);
        pt::UseToolkitFont(points);
        ASSERT_NO_FATAL_FAILURE(open());
        settle();
        expect_form_whole(*w);
        w->window()->ResizeTo(0, 0);
        settle();
        ASSERT_EQ(pt::WidgetOf(w->window())->size(), pt::WidgetOf(w->window())->minimumSize());
        expect_form_whole(*w);
        w.reset();
    }
}

TEST_P(InLanguage, EachKindOfAlertSpeaksIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string ok = tr("Alert", "Ok");
    const std::string problem = tr("Alert", "Sysdeck Problem");

    w->choose_menu_item(QString::fromStdString(tr("Window", "About")));
    ASSERT_EQ(alerts->seen().size(), 1u);
    EXPECT_EQ(alerts->seen()[0].title, tr("Alert", "About Sysdeck"));
    EXPECT_EQ(alerts->seen()[0].first_button, ok);
    // The window's title comes first, set apart in a right-to-left language.
    const std::string title =
        LanguageIsRightToLeft() ? "\u2068Sysdeck 0.4.1\u2069" : "Sysdeck 0.4.1";
    EXPECT_EQ(alerts->seen()[0].text.rfind(title + " \n", 0), 0u) << alerts->seen()[0].text;
    EXPECT_NE(alerts->seen()[0].text.find("lanternfox"), std::string::npos);
    EXPECT_EQ(alerts->seen()[0].text.find("Thanks to"), std::string::npos);

    w->click_row("tl", 2);  // Broken: its Folder does not exist
    ASSERT_EQ(alerts->seen().size(), 2u);
    EXPECT_EQ(alerts->seen()[1].title, problem);
    EXPECT_EQ(alerts->seen()[1].text, tr("Alert", "Invalid Folder Path"));
    EXPECT_EQ(alerts->seen()[1].first_button, ok);

    // A launch that cannot run: its line English, its alert in the language.
    w->replace_text("sysname", "Bare");
    w->replace_text("comname", "rec.sh");
    w->replace_text("foldername", texts + "/");
    w->click_save();
    {
        CapturedOutput errors(STDERR_FILENO);
        w->double_click_row("t32", 0);
        ASSERT_TRUE(wait_handling_events([&] { return alerts->seen().size() == 3u; }));
        EXPECT_EQ(lines_starting(errors.text(), "sysdeck: "),
                  std::vector<std::string>{
                      "cannot launch \"rec.sh\": the command has no directory part"});
    }
    const SeenAlert& launch = alerts->seen()[2];
    EXPECT_EQ(launch.title, problem);
    EXPECT_TRUE(launch.warns);
    // In a right-to-left language a name keeps its own direction, set apart.
    const std::string command = LanguageIsRightToLeft() ? "\u2068\"rec.sh\"\u2069" : "\"rec.sh\"";
    EXPECT_EQ(launch.text,
              sysdeck::fill_places(tr("Failures", "Could not run %1: %2."),
                                   {command, tr("Failures",
                                                "a Command needs its folder, for example "
                                                "/usr/bin/wc rather than wc")}));

    // A settings file that cannot be written: the same failure, English on the error
    // output, in the language in the alert.
    std::filesystem::rename(workspace.at("settings"), workspace.at("settings.aside"));
    write_file(workspace.at("settings"), "in the way");
    {
        CapturedOutput errors(STDERR_FILENO);
        w->click_save();
        const std::vector<std::string> lines = lines_starting(errors.text(), "sysdeck: ");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(": cannot save the settings: "), std::string::npos) << lines[0];
    }
    ASSERT_EQ(alerts->seen().size(), 4u);
    const SeenAlert& rewrite = alerts->seen()[3];
    EXPECT_EQ(rewrite.title, problem);
    EXPECT_NE(rewrite.text.find(sysdeck::quoted_for_message(workspace.at("settings"))),
              std::string::npos)
        << rewrite.text;
    EXPECT_NE(rewrite.text.find(tr("Failures", "save again")), std::string::npos) << rewrite.text;
    EXPECT_EQ(rewrite.text.find("cannot save"), std::string::npos) << rewrite.text;
}

TEST_P(InLanguage, TextFieldMenuIsTheToolkitsOwnInIt) {
    const std::unique_ptr<QTranslator> toolkit = toolkit_catalog(GetParam());
    ASSERT_NE(toolkit, nullptr) << "the toolkit's translations are missing";
    ASSERT_NO_FATAL_FAILURE(open());
    QLineEdit* entry = entry_of(*w, "foldername");
    ASSERT_NE(entry, nullptr);
    const std::unique_ptr<QMenu> menu(entry->createStandardContextMenu());
    std::vector<QString> texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts.push_back(action->text().section(u'\t', 0, 0));
    ASSERT_FALSE(texts.empty());
    const QString undo = toolkit->translate("QLineEdit", "&Undo");
    const QString selectAll = toolkit->translate("QLineEdit", "Select All");
    ASSERT_FALSE(undo.isEmpty());
    EXPECT_NE(undo, QStringLiteral("&Undo"));
    EXPECT_EQ(texts.front(), undo);
    EXPECT_EQ(texts.back(), selectAll);
}

// Alt and the title's mnemonic open the menu, in every language; in Japanese and Chinese
// that key is a Latin letter.
TEST_P(InLanguage, AltAndTheMnemonicOpenTheMenu) {
    ASSERT_NO_FATAL_FAILURE(open());
    pt::FocusFromWindowSystem(pt::WidgetOf(w->window()));
    auto* bar = pt::WidgetOf(w->window())->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* menu = bar->actions().first()->menu();
    const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
    ASSERT_FALSE(mnemonic.isEmpty()) << menu->title().toStdString();
    const QKeyCombination keys = mnemonic[0];
    if (std::string(GetParam()) == "ja" || std::string(GetParam()) == "zh_CN") {
        EXPECT_EQ(keys.key(), Qt::Key_F);
    }
    // The test's keyboard types Latin letters only: a Cyrillic, Hebrew or Arabic mnemonic
    // is the title's first letter, typed on the language's own keyboard layout.
    if (keys.key() > 0x7F) {
        const QString title = QString::fromStdString(tr("Window", "File"));
        EXPECT_EQ(static_cast<int>(keys.key()), title.front().toUpper().unicode());
        return;
    }
    QWidget* entry = pt::FocusWidgetOf(w->view("sysname"));
    entry->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(wait_handling_events([entry] { return entry->hasFocus(); }));
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    ASSERT_TRUE(wait_handling_events([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(wait_handling_events([menu] { return !menu->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

class RightToLeft : public InLanguage {};

// Mirrored as a whole: the systems list on the right, each label right of its field, the
// check box as far in from the fields' right edge as it is from their left edge otherwise.
// The texts keep their own direction: a path reads from the left, Hebrew from the right.
TEST_P(RightToLeft, WindowIsMirroredAndTextsKeepTheirDirection) {
    ASSERT_NO_FATAL_FAILURE(open());
    settle();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    const QRect systems = in_window(pt::WidgetOf(w->list("tl")), *w);
    const QRect box = in_window(pt::WidgetOf(w->view("conf")), *w);
    EXPECT_GT(systems.left(), box.right());
    for (const char* name : {"sysname", "comname", "comparam", "foldername", "folderext"}) {
        SCOPED_TRACE(name);
        QWidget* control = pt::WidgetOf(w->view(name));
        const auto* label = control->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(in_window(label, *w).left(), in_window(entry_of(*w, name), *w).right());
    }
    const QRect entry = in_window(entry_of(*w, "sysname"), *w);
    const QRect check = in_window(pt::WidgetOf(w->view("chk")), *w);
    EXPECT_NEAR(entry.right() - check.right(), 2, 1);
    const QRect save = in_window(pt::WidgetOf(w->view("save")), *w);
    EXPECT_EQ(save.right(), in_window(pt::WidgetOf(w->view("sysname")), *w).right());

    QLineEdit* folder = entry_of(*w, "foldername");
    w->replace_text("foldername", "");
    type_text(*w, folder, QStringLiteral("/usr/bin"));
    EXPECT_EQ(w->text("foldername"), "/usr/bin");
    folder->setCursorPosition(0);
    const int start = cursor_x(folder);
    folder->end(false);
    EXPECT_GT(cursor_x(folder), start) << "the path reads from the right";

    QLineEdit* name = entry_of(*w, "sysname");
    w->replace_text("sysname", "");
    type_text(*w, name, QString::fromUtf8("שלום"));
    EXPECT_EQ(w->text("sysname"), "שלום");
    name->setCursorPosition(0);
    const int first = cursor_x(name);
    name->end(false);
    EXPECT_LT(cursor_x(name), first) << "the Hebrew reads from the left";
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, testing::Values("he", "ar"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// C, POSIX and every English locale give the program's own English, left to right; the
// frames of that English are what the other tests of the window pin.
TEST(EnglishLocales, GiveTheProgramsOwnTexts) {
    shared_app();
    for (const char* locale : {"C", "POSIX", "C.UTF-8", "en_US.UTF-8", "en_GB"}) {
        SCOPED_TRACE(locale);
        const std::vector<std::string> languages =
            sysdeck::desktop_languages([locale](const char* name) -> const char* {
                return std::string(name) == "LANG" ? locale : nullptr;
            });
        EXPECT_EQ(UseLanguage(kCatalog, languages), "");
        EXPECT_EQ(tr("Window", "System Name"), "System Name");
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    }
}

}  // namespace
