// How long the window thread is busy at a stretch while a large folder's names are shown,
// in one process, offscreen: a timer on the window thread ticks every millisecond, and the
// longest gap between two ticks, from the choice of the system (its selection message) to
// the file list holding all the names and the loop idle again, is the longest time the
// window answered nothing (longest_busy_ms, aim under 16 ms at 100,000 names and under
// 50 ms at 1,000,000). Emptying the list again, by choosing a system without files, is
// measured the same way (longest_busy_emptying_ms). The folders of 100,000 and 1,000,000
// empty files are made once under the temporary folder and kept for later runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/system_map.h"
#include "core/settings/format/settings_format.h"
#include "platform/ListView.h"
#include "platform/Message.h"
#include "platform/Window.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/message_codes.h"
#include "ui/startup.h"

namespace {

namespace fs = std::filesystem;

fs::path bench_folder() { return fs::temp_directory_path() / "sysdeck-bench-names"; }

// A folder of `count` empty files, made unless it is there already with that many.
std::string folder_of(int count) {
    const fs::path folder = bench_folder() / std::to_string(count);
    const fs::path done = bench_folder() / (std::to_string(count) + ".made");
    if (!fs::exists(done)) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        char name[64];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "%s/entry-%07d.rom", folder.c_str(), i);
            const int fd = open(name, O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::perror(name);
                std::exit(1);
            }
            close(fd);
        }
        std::ofstream(done) << count << "\n";
        sync();
    }
    return folder.string() + "/";
}

// The window, shown in a workspace whose systems are "Big" (the folder of `count` names,
// no filter) and "Empty" (an empty folder).
BWindow* window_for(int count) {
    static MainApp* app = nullptr;
    const fs::path workspace = bench_folder() / ("workspace-" + std::to_string(count));
    fs::create_directories(workspace / "settings");
    fs::create_directories(workspace / "empty");
    sysdeck::SystemMap systems;
    systems.store("Big", {"Big", "/bin/true", "", 0, folder_of(count), ""});
    systems.store("Empty", {"Empty", "/bin/true", "", 0, (workspace / "empty").string(), ""});
    std::ofstream(workspace / "settings" / "systems.cfg", std::ios::binary)
        << sysdeck::write_settings(systems);
    fs::current_path(workspace);
    if (app == nullptr) app = new MainApp(application_signature(), WindowSize, window_title());
    app->ReadyToRun();
    return app->WindowAt(app->CountWindows() - 1);
}

// Posts the selection of row `row` of the systems list and handles events until the file
// list holds `rows` rows and the loop has been idle for a while; gives the longest gap
// between the ticks of a 1 ms timer meanwhile, in milliseconds.
double longest_busy(BWindow* window, int32 row, int32 rows) {
    auto* files = static_cast<BListView*>(window->FindView("t32"));
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticks.start(1);
    BMessage select(kShowSystem);
    (void)select.AddInt32(kIndexField, row);
    last = clock.nsecsElapsed();
    (void)window->PostMessage(&select);
    qint64 idle_since = -1;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.nsecsElapsed();
        if (files->CountItems() != rows) {
            idle_since = -1;
        } else if (idle_since < 0) {
            idle_since = now;
        } else if (now - idle_since > 100'000'000) {
            break;  // shown and painted, with 100 ms of ticks after it
        }
        if (now > 60'000'000'000LL) break;  // a guard, never reached when all is well
    }
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    return static_cast<double>(longest) / 1e6;
}

void BM_WindowBusyShowingFolder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BWindow* window = window_for(count);
    double showing = 0;
    double emptying = 0;
    for (auto _ : state) {
        showing = std::max(showing, longest_busy(window, 0, count));
        emptying = std::max(emptying, longest_busy(window, 1, 0));
    }
    state.counters["longest_busy_ms"] = showing;
    state.counters["longest_busy_emptying_ms"] = emptying;
    window->Quit();
}
BENCHMARK(BM_WindowBusyShowingFolder)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
