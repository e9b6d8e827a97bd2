// A launch that could not run is told in the "Sysdeck Problem" alert and on the error
// output; a program that ran is its own business. The launch threads tell the window by
// message, so the alerts come in the window's message order, one at a time.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "launcher_fixture.h"
#include "platform/TestAccess.h"
#include "platform/Translation.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/toolkit_waiting.h"
#include "tests/support/unprivileged.h"
#include "ui/desktop_identity.h"
#include "ui/launch_messenger.h"
#include "ui/message_codes.h"

using namespace sysdeck::test;

namespace {

// The alerts shown at this moment.
int open_alerts() {
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QDialog*>(widget) != nullptr) ++open;
    }
    return open;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// How often `part` occurs in `text`. The shells' own "not found" lines, written in pieces,
// may run into Sysdeck's lines, which are whole but need not start a line.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class LaunchFailure : public LauncherTest {
protected:
    LaunchFailure() {
        write_file(workspace.at("plain.sh"), "echo never\n");
        chmod(workspace.at("plain.sh").c_str(), 0644);
        write_script(workspace.at("fails.sh"), "exit 3\n");
        write_script(workspace.at("killed.sh"), "kill -KILL $$\n");
        for (const auto& [name, command] : kCommands)
            systems.push_back({name, command, "", 0, texts + "/", ""});
    }

    // Selects the system `name` and double-clicks its first file, as the user does.
    void launch_first_file_of(const std::string& name) {
        const std::vector<std::string> names = w->rows("tl");
        const auto row = std::find(names.begin(), names.end(), name) - names.begin();
        w->click_row("tl", static_cast<int>(row));
        w->double_click_row("t32", 0);
    }

    // The launch failures posted to the window and not yet handled.
    std::size_t failures_queued() const {
        return platform::test::QueuedMessages(w->window(), kLaunchFailed);
    }

    const std::string missing = workspace.at("no-such-program");
    const std::vector<std::pair<std::string, std::string>> kCommands{
        {"Bare", "rec.sh"},
        {"Gone", workspace.at("gone/emu")},
        {"Plain", workspace.at("plain.sh")},
        {"Missing", missing},
        {"Fails", workspace.at("fails.sh")},
        {"Killed", workspace.at("killed.sh")},
    };
};

// Each cause through the window: its alert (title, one "Ok", the line) and its one
// "sysdeck: " line.
TEST_F(LaunchFailure, EachCauseIsToldInAnAlertAndOnTheErrorOutput) {
    struct Case {
        std::string system;
        std::string alert;
        std::string line;
    };
    const std::string gone = workspace.at("gone/emu");
    const std::string plain = workspace.at("plain.sh");
    const std::vector<Case> cases{
        {"Bare",
         "Could not run \"rec.sh\": a Command needs its folder, for example /usr/bin/wc rather "
         "than wc.",
         "cannot launch \"rec.sh\": the command has no directory part"},
        {"Gone",
         "Could not run " + quoted(gone) + ": its folder " + quoted(workspace.at("gone")) +
             " does not exist.",
         "cannot launch " + quoted(gone) + ": the command directory " +
             quoted(workspace.at("gone")) + " does not exist"},
        {"Plain",
         "Could not run " + quoted(plain) +
             ": the program could not be executed; is it marked executable?",
         "cannot launch " + quoted(plain) +
             ": /bin/sh could not execute the program (exit status 126)"},
        {"Missing", "Could not run " + quoted(missing) + ": the program was not found.",
         "cannot launch " + quoted(missing) + ": /bin/sh found no such program (exit status 127)"},
    };
    ASSERT_NO_FATAL_FAILURE(open());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.system);
        CapturedOutput errors(STDERR_FILENO);
        launch_first_file_of(c.system);
        EXPECT_TRUE(wait_handling_events([&] { return alerts->seen().size() == i + 1; }));
        EXPECT_EQ(lines_starting(errors.text(), "sysdeck: "), std::vector<std::string>{c.line});
        ASSERT_EQ(alerts->seen().size(), i + 1);
        const SeenAlert& alert = alerts->seen().back();
        EXPECT_EQ(alert.title, "Sysdeck Problem");
        EXPECT_EQ(alert.text, c.alert);
        EXPECT_EQ(alert.buttons, 1);
        EXPECT_EQ(alert.first_button, "Ok");
        EXPECT_TRUE(alert.warns);
    }
}

// The launch thread's own body, run here to its end: whatever it posts is in the window's
// queue when it returns. A program that ran gets nothing; the missing one shows that the
// same call would have told a failure.
TEST_F(LaunchFailure, AProgramThatRanAndFailedGetsNoAlert) {
    ASSERT_NO_FATAL_FAILURE(open());
    struct Case {
        std::string command;
        std::size_t alerts;
    };
    const std::vector<Case> cases{
        {workspace.at("fails.sh"), 0}, {workspace.at("killed.sh"), 0}, {missing, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::size_t before = alerts->seen().size();
        CapturedOutput errors(STDERR_FILENO);
        sysdeck::launch_and_tell(c.command + " '" + texts + "/one.txt'", c.command,
                                 &tell_launch_failure);
        settle();
        EXPECT_EQ(lines_starting(errors.text(), "sysdeck: ").size(), c.alerts);
        EXPECT_EQ(alerts->seen().size(), before + c.alerts);
    }
}

// With no thread left to give, the launch is told by the same one place as the others:
// its line on the error output, and its alert posted to the window, to come in turn. Run
// in a child whose user may start no thread, which only starts the launch: the toolkit's
// own threads are not there to paint.
TEST_F(LaunchFailure, ALaunchWithNoThreadToRunItIsToldAsEveryOther) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string said = run_as_unprivileged_user([&]() -> std::string {
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0) return "no limit set";
        CapturedOutput errors(STDERR_FILENO);
        const std::size_t before = failures_queued();
        start_launch(missing + " 'x'", missing);
        std::string told;
        for (const std::string& line : lines_starting(errors.text(), "sysdeck: "))
            told += line + "\n";
        return told + std::to_string(failures_queued() - before) + " posted";
    });
    EXPECT_EQ(said, "cannot launch " + quoted(missing) +
                        ": cannot start a launch thread (Resource temporarily unavailable)\n"
                        "1 posted");
}

// Fifty Enter presses on a missing program, all queued before any is handled. The first
// failure's alert waits until all fifty have failed and the other 49 failures are in the
// window's queue (a launch thread writes its line before it posts), so that they come
// while it is open; they are told together in one more alert. Never two alerts at once,
// and the window answers afterwards.
TEST_F(LaunchFailure, FiftyFailuresAtOnceGiveOneAlertAtATime) {
    ASSERT_NO_FATAL_FAILURE(open());
    CapturedOutput errors(STDERR_FILENO);
    const std::string line =
        "sysdeck: cannot launch " + quoted(missing) + ": /bin/sh found no such program";
    int most_open = 0;
    bool waited = false;
    bool all_failed_while_open = false;
    alerts.reset();
    alerts = std::make_unique<AlertAnswerer>([&](const SeenAlert&) {
        most_open = std::max(most_open, open_alerts());
        if (waited) return;
        waited = true;
        all_failed_while_open = wait_until([&] { return count_of(errors.so_far(), line) == 50; }) &&
                                wait_until([&] { return failures_queued() == 49; });
    });
    const std::vector<std::string> names = w->rows("tl");
    w->click_row(
        "tl", static_cast<int>(std::find(names.begin(), names.end(), "Missing") - names.begin()));
    w->click_row("t32", 0);
    QWidget* files = platform::test::FocusWidgetOf(w->view("t32"));
    files->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 50; ++i) QTest::keyClick(files, Qt::Key_Return);

    EXPECT_TRUE(wait_handling_events([&] { return alerts->seen().size() >= 2; }));
    settle();
    EXPECT_TRUE(all_failed_while_open);
    EXPECT_EQ(count_of(errors.text(), line), 50u);
    ASSERT_EQ(alerts->seen().size(), 2u);
    EXPECT_EQ(alerts->seen()[0].text,
              "Could not run " + quoted(missing) + ": the program was not found.");
    EXPECT_EQ(alerts->seen()[1].text,
              "49 more launches could not run while the alert was open; their reasons are in "
              "the error output.");
    EXPECT_EQ(most_open, 1);
    w->click_row("tl", 1);
    EXPECT_EQ(w->text("sysname"), "Texts");
}

// The failures that came while the alert was open are told in the form of the words
// that their count takes in the language: English "launch" for one and "launches" else,
// the three Russian forms (1 and 21, 2 and 22, 5), Polish 22 unlike 5, the Arabic dual.
TEST_F(LaunchFailure, FoldedFailuresAreToldInTheFormTheirCountTakes) {
    struct Case {
        const char* language;
        int folded;
        const char* text;
    };
    const Case cases[] = {
        {"", 1,
         "1 more launch could not run while the alert was open; its reason is in the error "
         "output."},
        {"", 2,
         "2 more launches could not run while the alert was open; their reasons are in the "
         "error output."},
        {"ru", 1,
         "Ещё 1 запуск не удалось выполнить, пока было открыто предупреждение; подробности — в "
         "выводе ошибок."},
        {"ru", 21,
         "Ещё 21 запуск не удалось выполнить, пока было открыто предупреждение; подробности — "
         "в выводе ошибок."},
        {"ru", 2,
         "Ещё 2 запуска не удалось выполнить, пока было открыто предупреждение; подробности — "
         "в выводе ошибок."},
        {"ru", 5,
         "Ещё 5 запусков не удалось выполнить, пока было открыто предупреждение; подробности — "
         "в выводе ошибок."},
        {"pl", 22,
         "Jeszcze 22 uruchomienia nie powiodły się, gdy komunikat był otwarty; powody są na "
         "wyjściu błędów."},
        {"pl", 5,
         "Jeszcze 5 uruchomień nie powiodło się, gdy komunikat był otwarty; powody są na "
         "wyjściu błędów."},
        {"ar", 2, "تعذّرت عمليتا تشغيل أخريان أثناء فتح التنبيه؛ السببان في مخرجات الأخطاء."},
        {"ar", 11, "تعذّرت 11 عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في مخرجات الأخطاء."},
    };
    ASSERT_NO_FATAL_FAILURE(open());
    const std::vector<std::string> names = w->rows("tl");
    w->click_row(
        "tl", static_cast<int>(std::find(names.begin(), names.end(), "Missing") - names.begin()));
    w->click_row("t32", 0);
    QWidget* files = platform::test::FocusWidgetOf(w->view("t32"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.folded));
        std::vector<std::string> languages;
        if (*c.language != '\0') languages.emplace_back(c.language);
        ASSERT_EQ(UseLanguage(kCatalog, languages), c.language);
        // The first failure's alert waits until the others are in the window's queue.
        bool waited = false;
        alerts.reset();
        alerts = std::make_unique<AlertAnswerer>([&](const SeenAlert&) {
            if (!std::exchange(waited, true))
                wait_until([&] { return failures_queued() == std::size_t(c.folded); });
        });
        files->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i <= c.folded; ++i) QTest::keyClick(files, Qt::Key_Return);
        EXPECT_TRUE(wait_handling_events([&] { return alerts->seen().size() >= 2; }));
        settle();
        ASSERT_EQ(alerts->seen().size(), 2u);
        EXPECT_EQ(alerts->seen()[1].text, c.text);
    }
    EXPECT_EQ(UseLanguage(kCatalog, {}), "");
}

// Enter pressed again and again in the file list, 20 ms apart, on a program that cannot
// run: the first Enter launches, and its alert takes none of the Enters that follow in the
// same burst (they were meant for the list, and the user has not read the alert yet), so
// it stays open; an Enter after a pause answers it.
TEST_F(LaunchFailure, EnterPressedAgainSoonLeavesTheAlertItOpenedOpen) {
    ASSERT_NO_FATAL_FAILURE(open());
    CapturedOutput errors(STDERR_FILENO);
    alerts.reset();
    const ulong start = 7'000'000;
    bool open_after_the_burst = false;
    bool answered_after_a_pause = false;
    platform::test::WhenAlertShown([&](QWidget* alert) {
        ulong when = start;
        for (int i = 1; i < 12; ++i)
            platform::test::TypeFromWindowSystem(alert->windowHandle(), Qt::Key_Return, "\r",
                                                 when += 20);
        open_after_the_burst = alert->isVisible();
        platform::test::TypeFromWindowSystem(alert->windowHandle(), Qt::Key_Return, "\r",
                                             when + 1500);
        answered_after_a_pause = !alert->isVisible();
        if (alert->isVisible())
            QTest::mouseClick(platform::test::AlertButton(alert, 0), Qt::LeftButton);
    });
    const std::vector<std::string> names = w->rows("tl");
    w->click_row(
        "tl", static_cast<int>(std::find(names.begin(), names.end(), "Missing") - names.begin()));
    w->click_row("t32", 0);
    platform::test::FocusWidgetOf(w->view("t32"))->setFocus(Qt::OtherFocusReason);
    platform::test::TypeFromWindowSystem(platform::test::WidgetOf(w->window())->windowHandle(),
                                         Qt::Key_Return, "\r", start);

    EXPECT_TRUE(wait_handling_events([&] { return answered_after_a_pause; }));
    settle();
    EXPECT_TRUE(open_after_the_burst) << "an Enter meant for the list answered the alert";
    EXPECT_EQ(count_of(errors.text(), "sysdeck: cannot launch " + quoted(missing)), 1u);
}

// A launch that fails while the alert of a failed rewrite is open is told after it, when
// its message's turn comes.
TEST_F(LaunchFailure, ComesAfterARewriteAlertThatIsAlreadyOpen) {
    const std::string gate = workspace.at("gate");
    const std::string gated = workspace.at("gated.sh");
    write_script(gated, "i=0; while [ ! -e '" + gate + "' ] && [ $i -lt 600 ]; do sleep 0.05; " +
                            "i=$((i+1)); done\n'" + missing + "'\n");
    systems.push_back({"Gated", gated, "", 0, texts + "/", ""});
    ASSERT_NO_FATAL_FAILURE(open());
    CapturedOutput errors(STDERR_FILENO);
    bool failed_while_open = false;
    alerts.reset();
    alerts = std::make_unique<AlertAnswerer>([&](const SeenAlert& seen) {
        if (seen.text.find("settings") == std::string::npos) return;
        write_file(gate, "");
        failed_while_open =
            wait_until([&] {
                return lines_starting(errors.so_far(), "sysdeck: cannot launch").size() == 1;
            }) &&
            wait_until([&] { return failures_queued() == 1; });
    });
    launch_first_file_of("Gated");
    w->click_row("tl", 0);
    std::filesystem::rename(workspace.at("settings"), workspace.at("settings.aside"));
    write_file(workspace.at("settings"), "in the way");

    w->click_save();

    EXPECT_TRUE(wait_handling_events([&] { return alerts->seen().size() >= 2; }));
    EXPECT_TRUE(failed_while_open);
    ASSERT_EQ(alerts->seen().size(), 2u);
    EXPECT_NE(alerts->seen()[0].text.find("settings"), std::string::npos) << alerts->seen()[0].text;
    EXPECT_EQ(alerts->seen()[1].text,
              "Could not run " + quoted(gated) + ": the program was not found.");
    std::filesystem::remove(workspace.at("settings"));
    std::filesystem::rename(workspace.at("settings.aside"), workspace.at("settings"));
}

}  // namespace
