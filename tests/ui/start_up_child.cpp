// The child of run_start_up: a test of this program that, when run on its own, starts the
// program as main() does, with an application that reports on itself.
#include "start_up_child.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/settings/file/settings_file.h"
#include "platform/Application.h"
#include "platform/ListView.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"
#include "platform/Window.h"
#include "tests/support/files.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/program_start.h"
#include "ui/startup.h"
#include "window_harness.h"

namespace sysdeck::test {

namespace {

constexpr const char* kArguments = "SYSDECK_TEST_START_ARGUMENTS";

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string settings_file_state() {
    return ::access(kSettingsPath, F_OK) == 0 ? "the file is there" : "missing";
}

// The panel colour a window or view is shown in, as "#rrggbb".
template <typename Shown>
std::string shown_colour(const Shown* shown) {
    return platform::test::WidgetOf(shown)->palette().color(QPalette::Window).name().toStdString();
}

class ReportingApp : public MainApp {
public:
    explicit ReportingApp(SettingsPrefetch* settings)
        : MainApp(application_signature(), WindowSize, window_title(), settings),
          settings_(settings),
          answerer_([](const SeenAlert& alert) { say("alert: " + alert.line()); }) {
        say(std::string("settings read early: ") + (settings != nullptr ? "yes" : "no"));
    }

    void ReadyToRun() override {
        // The reading has ended here, so a file it had made would be there by now.
        if (settings_ != nullptr) settings_->wait();
        say("before the window: " + settings_file_state());
        MainApp::ReadyToRun();
        say("after the window: " + settings_file_state());
        const auto* systems = dynamic_cast<const BListView*>(be_app->WindowAt(0)->FindView("tl"));
        for (int32 i = 0; systems != nullptr && i < systems->CountItems(); ++i)
            say(std::string("row: ") + static_cast<const BStringItem*>(systems->ItemAt(i))->Text());
        // As the window system has it.
        const QWindow* shown = platform::test::WidgetOf(be_app->WindowAt(0))->windowHandle();
        const QRect frame = shown->geometry();
        say("window: " + shown->title().toStdString() + "|" + std::to_string(frame.x()) + " " +
            std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
            std::to_string(frame.height()));
        const QRect framed = shown->frameGeometry();
        say("framed: " + std::to_string(framed.x()) + " " + std::to_string(framed.y()) + " " +
            std::to_string(framed.width()) + "x" + std::to_string(framed.height()));
        say("toolkit: " + QGuiApplication::platformName().toStdString() + "|" +
            (QGuiApplication::layoutDirection() == Qt::RightToLeft ? "right to left"
                                                                   : "left to right"));
        QStyle* style = QApplication::style();
        // The layer's small adjustment for keyboard menus sits over the desktop's style.
        if (auto* adjusted = qobject_cast<QProxyStyle*>(style)) style = adjusted->baseStyle();
        say("look: " + style->name().toLower().toStdString() + "|" +
            shown_colour(be_app->WindowAt(0)->FindView("tl")->Window()) + "|" +
            shown_colour(be_app->WindowAt(0)->FindView("conf")));
        say("window shown");
        // Deliberately ignored: the application is running, so the request is taken.
        (void)be_app->PostMessage(B_QUIT_REQUESTED);
    }

private:
    SettingsPrefetch* settings_;
    AlertAnswerer answerer_;
};

std::unique_ptr<MainApp> make_reporting_app(SettingsPrefetch* settings) {
    return std::make_unique<ReportingApp>(settings);
}

}  // namespace

std::string offscreen_screen(const std::string& path, int width, int height) {
    write_file(path, "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
                         std::to_string(width) + ", \"height\": " + std::to_string(height) +
                         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    return "QT_QPA_PLATFORM=offscreen:configfile=" + path;
}

ChildRun run_start_up(const std::vector<std::string>& arguments, const std::string& scratch,
                      const std::vector<std::string>& environment) {
    std::string joined;
    for (const std::string& argument : arguments) joined += argument + "\n";
    std::vector<std::string> added = environment;
    added.push_back(std::string(kArguments) + "=" + joined);
    return run_child_here("StartUpChild.*", scratch, added);
}

TEST(StartUpChild, DISABLED_StartsAsTheProgramDoes) {
    // The toolkit keeps the command line for the program's lifetime.
    static std::vector<std::string> words = {"sysdeck"};
    std::istringstream given(std::getenv(kArguments) != nullptr ? std::getenv(kArguments) : "");
    for (std::string word; std::getline(given, word);) words.push_back(word);
    static std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::exit(start_program(static_cast<int>(words.size()), argv.data(), make_reporting_app));
}

}  // namespace sysdeck::test
