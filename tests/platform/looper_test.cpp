// Messages are handled one at a time, in the order they arrived, never re-entrantly, and
// may be posted from any thread.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/Alert.h"
#include "platform/Application.h"
#include "platform/TestAccess.h"
#include "test_support.h"

using sysdeck::test::Received;
using sysdeck::test::RecordingWindow;
using sysdeck::test::wait_handling_events;

// Posts messages to recording windows and compares what their handlers saw with what was sent.
// Posting only queues, so a window test first posts, then lets the event loop run through Settle
// or wait_handling_events, and only then reads the record. Settle's marker queues behind the
// messages already posted and is not recorded, so the counts cover the test's own messages. The
// last test needs no window and runs an application from construction to quit.
TEST(Looper, HandlesMessagesInTheOrderTheyWerePosted) {
    auto* window = new RecordingWindow();
    for (uint32 what = 1; what <= 50; ++what) {
        BMessage message(what);
        ASSERT_EQ(message.AddInt32("index", static_cast<int32>(what) * 10), B_OK);
        EXPECT_EQ(window->PostMessage(&message), B_OK);
    }
    ASSERT_TRUE(window->Settle());
    // Asserted, since the loop below reads 50 entries; code 1 with index 10 sits at position 0.
    ASSERT_EQ(window->received.size(), 50u);
    for (uint32 what = 1; what <= 50; ++what) {
        EXPECT_EQ(window->received[what - 1], (Received{what, static_cast<int32>(what) * 10}));
    }
    delete window;
}

TEST(Looper, PostingCopiesTheMessage) {
    auto* window = new RecordingWindow();
    BMessage message(7);
    ASSERT_EQ(message.AddInt32("index", 1), B_OK);
    EXPECT_EQ(window->PostMessage(&message), B_OK);
    // If the queue kept the caller's pointer, the window would record 8 instead of 7.
    message.what = 8;  // the caller's message is its own again at once
    ASSERT_TRUE(window->Settle());
    EXPECT_EQ(window->received, (std::vector<Received>{{7, 1}}));
    delete window;
}

TEST(Looper, MessagesPostedFromOtherThreadsArriveWholeAndInEachThreadsOrder) {
    auto* window = new RecordingWindow();
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([window, t] {
            for (int i = 0; i < kEach; ++i) {
                BMessage message(static_cast<uint32>(100 + t));
                ASSERT_EQ(message.AddInt32("index", i), B_OK);
                EXPECT_EQ(window->PostMessage(&message), B_OK);
            }
        });
    }
    // Joining first puts all 800 messages in the queue ahead of Settle's marker.
    for (std::thread& thread : threads) thread.join();
    ASSERT_TRUE(window->Settle());
    ASSERT_EQ(window->received.size(), static_cast<size_t>(kThreads * kEach));
    // Threads may interleave freely, so each has its own counter: code 102 is checked against
    // next[2], which must rise from 0 without gaps.
    std::vector<int32> next(kThreads, 0);
    for (const Received& got : window->received) {
        const int t = static_cast<int>(got.what) - 100;
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kThreads);
        EXPECT_EQ(got.index, next[t]++);
    }
    delete window;
}

// A handler that waits in BAlert::Go is not entered again: messages posted meanwhile are
// handled after it returns, in order, while the alert itself is answered normally.
TEST(Looper, MessagesArrivingWhileAnAlertWaitsAreHandledAfterTheHandlerReturns) {
    auto* window = new RecordingWindow();
    std::vector<std::string> events;
    int32 answer = -1;
    window->onMessage = [&](BMessage* message) {
        events.push_back("begin " + std::to_string(message->what));
        if (message->what == 1) {
            platform::test::PressAlertButtonWhenShown(1, [&](QWidget*) {
                // Posted while the handler of 1 waits for the alert.
                EXPECT_EQ(window->PostMessage(2), B_OK);
                EXPECT_EQ(window->PostMessage(3), B_OK);
                // Gives messages 2 and 3 every chance to be delivered early; a re-entered handler
                // would put "begin 2" before "alert shown".
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                events.push_back("alert shown");
            });
            answer = (new BAlert("Title", "Question", "No", "Yes"))->Go();
        }
        events.push_back("end " + std::to_string(message->what));
    };
    EXPECT_EQ(window->PostMessage(1), B_OK);
    // Settle would not do here: its marker would be queued before 2 and 3, which are posted only
    // once 1 is being handled.
    ASSERT_TRUE(wait_handling_events([&] { return window->received.size() == 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1", "alert shown", "end 1", "begin 2",
                                                "end 2", "begin 3", "end 3"}));
    EXPECT_EQ(answer, 1);
    delete window;
}

// While a handler waits with WaitDrawing, timers run (the window draws) but no message of
// this looper or of another is handled before it returns; they come after, in order. The wait ends
// when its condition holds, or at its bound.
TEST(Looper, WaitingDrawingHandlesNoMessageAndNoInputUntilTheHandlerReturns) {
    auto* window = new RecordingWindow();
    auto* other = new RecordingWindow();
    std::vector<std::string> events;
    bool waited = false, timed_out = true;
    window->onMessage = [&](BMessage* message) {
        events.push_back("begin " + std::to_string(message->what));
        if (message->what != 1) return;
        EXPECT_EQ(window->PostMessage(2), B_OK);
        EXPECT_EQ(other->PostMessage(3), B_OK);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        waited = window->WaitDrawing(std::chrono::seconds(30), [&] { return ticks >= 5; });
        timed_out = !window->WaitDrawing(std::chrono::milliseconds(20), [] { return false; });
        EXPECT_TRUE(other->received.empty());
        events.push_back("end 1");
    };
    EXPECT_EQ(window->PostMessage(1), B_OK);
    ASSERT_TRUE(wait_handling_events([&] { return window->received.size() == 2; }));
    ASSERT_TRUE(wait_handling_events([&] { return other->received.size() == 1; }));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(timed_out);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1", "end 1", "begin 2"}));
    delete other;
    delete window;
}

TEST(Application, RunCallsReadyToRunAndEndsOnQuitRequested) {
    struct App : BApplication {
        App() : BApplication("application/x-vnd.test-platform") {}
        void ReadyToRun() override {
            ++ready;
            // Posted from inside Run, this is what lets Run return.
            EXPECT_EQ(PostMessage(B_QUIT_REQUESTED), B_OK);
        }
        int ready = 0;
    };
    App app;
    EXPECT_EQ(be_app, &app);
    app.Run();
    EXPECT_EQ(app.ready, 1);
    EXPECT_STREQ(app.Signature(), "application/x-vnd.test-platform");
}
