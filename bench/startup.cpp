// Start-up of the whole program, seen from outside: the wall time from starting a process
// to its window shown with the loop idle, and then quit; and that process's peak memory.
// Once with an empty settings file, once with 100,000 and once with 1,000,000 realistic
// systems (realistic_systems.h), offscreen; SYSDECK_BENCH_PLATFORM names another platform
// of the toolkit to start on, such as xcb under `xvfb-run -a`, where the toolkit takes
// longer to start.
//
// The measured process is this program run again with --start-up-child. It starts as the
// real program does (start_program: the settings read on their own thread while the
// toolkit starts, the window), but its application's ReadyToRun posts a
// quit request right after showing the window; that request is handled after everything
// that showing the window queued, so the process ends as soon as the window is up and the
// loop idle.
//
// BM_StartUpRatio runs both starts in each iteration and reports the aims directly:
// time_ratio (full over empty start, aim <= 1.3 on two free cores; time_ratio_of_medians
// the same of the two sides' medians) and
// rss_growth_per_settings_byte (extra peak memory of the full start over the settings
// file's size, aim <= 1.0). A start with 1,000,000 systems aims at 0.2 s.
#include "ui/startup.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/model/system_map.h"
#include "core/settings/file/settings_file.h"
#include "core/settings/format/settings_format.h"
#include "platform/Application.h"
#include "ui/MainApp.h"
#include "ui/constants.h"
#include "ui/program_start.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "--start-up-child";
constexpr int kManySystems = 100'000;

class QuitWhenShownApp : public MainApp {
public:
    using MainApp::MainApp;

    void ReadyToRun() override {
        MainApp::ReadyToRun();
        // Deliberately ignored: the application is running, so the request is taken.
        (void)be_app->PostMessage(B_QUIT_REQUESTED);
    }
};

std::unique_ptr<MainApp> make_quit_when_shown_app(sysdeck::SettingsPrefetch* settings) {
    return std::make_unique<QuitWhenShownApp>(application_signature(), WindowSize, window_title(),
                                              settings);
}

// The child's own option goes to the toolkit with the rest, which ignores it.
int run_child(int argc, char** argv) { return start_program(argc, argv, make_quit_when_shown_app); }

struct Workspace {
    fs::path folder;
    std::uintmax_t settings_bytes = 0;
};

fs::path& scratch_folder() {
    static fs::path folder;
    return folder;
}

// Writes a settings file holding `count` realistic systems to `path`.
bool write_systems(const fs::path& path, int count) {
    std::ofstream out(path, std::ios::binary);
    out << sysdeck::write_settings(bench::realistic_systems(static_cast<std::size_t>(count)));
    out.close();
    return static_cast<bool>(out);
}

// A workspace whose settings file holds `count` systems; made on first use. The file is
// written by a short-lived child: every measured child starts as a copy of this process,
// and its peak memory counts the pages it inherits, so this process stays small.
const Workspace* workspace_with(int count) {
    static std::map<int, Workspace> made;
    auto found = made.find(count);
    if (found != made.end()) {
        return &found->second;
    }
    Workspace workspace;
    workspace.folder = scratch_folder() / ("systems-" + std::to_string(count));
    fs::create_directories(workspace.folder / "settings");
    const fs::path settings = workspace.folder / sysdeck::kSettingsPath;
    const pid_t writer = fork();
    if (writer == 0) {
        _exit(write_systems(settings, count) ? 0 : 1);
    }
    int status = 0;
    if (writer < 0 || waitpid(writer, &status, 0) != writer || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return nullptr;
    }
    workspace.settings_bytes = fs::file_size(settings);
    return &made.emplace(count, std::move(workspace)).first->second;
}

struct StartUp {
    bool ok = false;
    std::string failure;
    double seconds = 0;
    double peak_bytes = 0;
};

// Runs one child process in `workspace` until it quits, and measures it.
StartUp start_once(const Workspace& workspace) {
    // Everything the child needs is made before fork, which leaves it only system calls.
    const std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            environment.emplace_back(*entry);
        }
    }
    const char* platform = std::getenv("SYSDECK_BENCH_PLATFORM");
    environment.emplace_back(std::string("QT_QPA_PLATFORM=") +
                             (platform != nullptr ? platform : "offscreen"));
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string flag = kChildFlag;
    char* argv[] = {const_cast<char*>(self.c_str()), flag.data(), nullptr};
    const std::string folder = workspace.folder.string();
    const std::string error_log = (scratch_folder() / "child-stderr").string();

    StartUp result;
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        result.failure = std::string("fork failed: ") + std::strerror(errno);
        return result;
    }
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        const int errors = open(error_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet < 0 || errors < 0 || dup2(quiet, 1) < 0 || dup2(errors, 2) < 0 ||
            chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        execve(self.c_str(), argv, envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        result.failure = std::string("wait4 failed: ") + std::strerror(errno);
        return result;
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.peak_bytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // ru_maxrss is in KiB
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream log(error_log);
        std::string first_line;
        std::getline(log, first_line);
        result.failure = "the start-up child did not exit with status 0 (wait status " +
                         std::to_string(status) + "): " + first_line;
        return result;
    }
    result.ok = true;
    return result;
}

void BM_StartUp(benchmark::State& state) {
    const Workspace* workspace = workspace_with(static_cast<int>(state.range(0)));
    if (workspace == nullptr) {
        state.SkipWithError("could not write the settings file of the workspace");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const StartUp run = start_once(*workspace);
        if (!run.ok) {
            state.SkipWithError(run.failure.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peak_bytes);
    }
    state.counters["peak_rss_bytes"] =
        benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
    state.counters["settings_bytes"] =
        benchmark::Counter(static_cast<double>(workspace->settings_bytes),
                           benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}
BENCHMARK(BM_StartUp)
    ->Arg(0)
    ->Arg(kManySystems)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_StartUpRatio(benchmark::State& state) {
    const Workspace* empty = workspace_with(0);
    const Workspace* full = workspace_with(kManySystems);
    if (empty == nullptr || full == nullptr) {
        state.SkipWithError("could not write the settings files of the workspaces");
        return;
    }
    double empty_seconds = 0, full_seconds = 0, empty_peak = 0, full_peak = 0;
    std::vector<double> empty_times, full_times;
    for (auto _ : state) {
        const StartUp a = start_once(*empty);
        const StartUp b = start_once(*full);
        if (!a.ok || !b.ok) {
            state.SkipWithError((a.ok ? b : a).failure.c_str());
            break;
        }
        state.SetIterationTime(a.seconds + b.seconds);
        empty_seconds += a.seconds;
        full_seconds += b.seconds;
        empty_times.push_back(a.seconds);
        full_times.push_back(b.seconds);
        empty_peak = std::max(empty_peak, a.peak_bytes);
        full_peak = std::max(full_peak, b.peak_bytes);
    }
    if (empty_seconds > 0) {
        state.counters["time_ratio"] = full_seconds / empty_seconds;
        // The same of the medians: a start now and then slowed by the machine (a page
        // the host has to give back first, another process) moves it far less.
        state.counters["time_ratio_of_medians"] = median(full_times) / median(empty_times);
        state.counters["rss_growth_per_settings_byte"] =
            (full_peak - empty_peak) / static_cast<double>(full->settings_bytes);
    }
}
BENCHMARK(BM_StartUpRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) {
        return run_child(argc, argv);
    }
    std::string pattern = (fs::temp_directory_path() / "sysdeck-bench-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("sysdeck_bench_startup: mkdtemp");
        return 1;
    }
    scratch_folder() = pattern;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;  // a scratch folder left behind in the temporary folder harms nothing
    fs::remove_all(scratch_folder(), ignored);
    return 0;
}
