// Finding a row by typing, in a list of 100,000 rows, offscreen: the whole handling of one
// keystroke (the search, the selection, scrolling the row into view, the selection
// message and the repaint), reported as time per keystroke.
//
// BM_TypeAheadMiss: the prefix "game title number " has been typed, and every further key
// makes a prefix that no row starts with, so each keystroke compares every row over the
// 18 bytes they share with it: the slowest keystroke there is.
// BM_TypeAheadName: typing the last row's name from the start, 24 keys, each found by
// going on from the row the one before it found.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/ListView.h"
#include "platform/StringItem.h"
#include "platform/TestAccess.h"
#include "platform/Window.h"

namespace {

constexpr int kRows = 100000;

// A shown window whose list holds kRows names like a big folder's.
class LongList {
public:
    LongList() {
        window_ = new BWindow(BRect(100, 100, 499, 499), "Type-ahead", B_TITLED_WINDOW, 0);
        list_ = new BListView(BRect(0, 0, 399, 399), "list", B_SINGLE_SELECTION_LIST,
                              B_FOLLOW_ALL_SIDES);
        list_->SetSelectionMessage(new BMessage(1009));
        char name[64];
        for (int i = 0; i < kRows; ++i) {
            std::snprintf(name, sizeof name, "Game Title Number %06d.rom", i);
            rows_.push_back(std::make_unique<BStringItem>(name));
            list_->AddItem(rows_.back().get());
        }
        window_->AddChild(list_);
        window_->Show();
        QCoreApplication::processEvents();
        focus_ = platform::test::FocusWidgetOf(list_);
    }
    ~LongList() {
        list_->MakeEmpty();
        window_->Quit();
    }

    BListView* list() const { return list_; }

    // One keystroke typing `text` at `when` (ms), handled to its end.
    void Type(const QString& text, quint64 when) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        press.setTimestamp(when);
        QApplication::sendEvent(focus_, &press);
        QCoreApplication::processEvents();
    }

private:
    BWindow* window_;
    BListView* list_;
    QWidget* focus_ = nullptr;
    std::vector<std::unique_ptr<BStringItem>> rows_;
};

// Made in main, after the toolkit, and gone before it.
LongList* gList = nullptr;

LongList& long_list() { return *gList; }

// Keys typed 1 ms apart make one prefix; 10 s later a new one begins.
quint64 gClock = 1000000;

void StartAnew() { gClock += 10000; }

void TypeKeys(LongList& list, const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) list.Type(QString(QChar(*key)), ++gClock);
}

void BM_TypeAheadMiss(benchmark::State& state) {
    LongList& list = long_list();
    list.list()->Select(0);
    StartAnew();
    TypeKeys(list, "game title number ");
    for (auto _ : state) list.Type("x", ++gClock);
    if (list.list()->CurrentSelection() != 1) state.SkipWithError("the prefix found no row");
    state.counters["per_keystroke"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypeAheadName(benchmark::State& state) {
    LongList& list = long_list();
    const char name[] = "game title number 099999";
    for (auto _ : state) {
        state.PauseTiming();
        list.list()->Select(0);
        StartAnew();
        state.ResumeTiming();
        TypeKeys(list, name);
    }
    if (list.list()->CurrentSelection() != kRows - 1) state.SkipWithError("the name was not found");
    state.counters["per_keystroke"] =
        benchmark::Counter(static_cast<double>(state.iterations() * (sizeof name - 1)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_TypeAheadMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAheadName)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured without a display, as the tests run.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static char qtName[] = "sysdeck_bench_type_ahead";
    static char* qtArgv[] = {qtName, nullptr};
    QApplication application(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    auto list = std::make_unique<LongList>();
    gList = list.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gList = nullptr;
    return 0;
}
