#include "test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "platform/TestAccess.h"

namespace sysdeck::test {
namespace {

constexpr uint32 kMarker = 0x7E57AB1E;

// gtest_main makes no QApplication; this makes one before the first test, for all of them.
class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "sysdeck_platform_tests";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    }
};

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

RecordingWindow::RecordingWindow(BRect frame, uint32 flags)
    : BWindow(frame, "Recording", B_TITLED_WINDOW, flags) {}

void RecordingWindow::MessageReceived(BMessage* message) {
    if (message->what == kMarker) {
        fMarkerSeen = true;
        return;
    }
    int32 index = -2;
    // Deliberately ignored: a message without "index" is recorded with -2.
    (void)message->FindInt32("index", &index);
    received.push_back({message->what, index});
    if (onMessage) onMessage(message);
}

bool RecordingWindow::QuitRequested() {
    ++quitRequests;
    return agreeToQuit;
}

bool RecordingWindow::Settle() {
    fMarkerSeen = false;
    EXPECT_EQ(PostMessage(kMarker), B_OK);
    return wait_handling_events([this] { return fMarkerSeen; });
}

bool RecordingWindow::ShowAndActivate() {
    Show();
    // Half a minute, as every wait of the tests: the toolkit's own bound of 5 s is short
    // for a loaded machine running the sanitizer build.
    return QTest::qWaitForWindowActive(platform::test::WidgetOf(this), 30'000);
}

}  // namespace sysdeck::test
