// The file list and the launch path under load: listing and filtering a folder of
// 100,000 entries against a bare opendir/readdir loop over the same folder, the window's
// whole listing (in its helper process) against `ls -U`, the window thread's cost of
// starting a launch, and a burst of 200 launches that must all finish.
#include "core/files/file_list.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "core/common/places.h"
#include "core/launch/launching.h"

extern char** environ;

namespace {

using namespace sysdeck;

constexpr int kEntries = 100000;
constexpr int kBurst = 200;

std::string make_temp_folder(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / what).string() + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// A folder of kEntries names with realistic lengths: a quarter each .rom and .zip (the
// system's extensions), the rest other extensions, other case and dotfiles. Removed when
// the program ends.
class BigFolder {
public:
    BigFolder() : path_(make_temp_folder("sysdeck-bench-list")) {
        const char* endings[] = {".rom", ".zip",     ".txt", ".ROM",
                                 ".sav", ".rom.bak", ".rom", ".zip"};
        char name[128];
        for (int i = 0; i < kEntries; ++i) {
            std::snprintf(name, sizeof name, "%sGame Title Number %06d (Europe) [!]%s",
                          i % 50 == 0 ? "." : "", i, endings[i % 8]);
            int fd = open((path_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) {
                std::perror("open");
                std::exit(1);
            }
            close(fd);
        }
        // A freshly filled directory reads many times slower for a while; settle it so
        // that neither contender pays for that.
        sync();
        for (int pass = 0; pass < 3; ++pass) benchmark::DoNotOptimize(sysdeck::list_folder(path_));
    }
    ~BigFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& big_folder() {
    static const BigFolder folder;
    return folder.path();
}

void BM_ListSystemFiles(benchmark::State& state) {
    const SystemRecord record{"Bench", "/bin/true", "", 0, big_folder(), ".rom,.zip"};
    std::size_t shown = 0;
    for (auto _ : state) {
        FileList files = list_system_files(record, "/unused/");
        if (!files.names.ok()) state.SkipWithError(describe(files.names.error()).c_str());
        shown = files.names.value().size();
        benchmark::DoNotOptimize(files);
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ListSystemFiles)->Unit(benchmark::kMillisecond);

std::size_t bare_readdir_pass(const std::string& folder) {
    DIR* directory = opendir(folder.c_str());
    std::size_t count = 0;
    while (const dirent* entry = readdir(directory)) {
        benchmark::DoNotOptimize(entry->d_name[0]);
        ++count;
    }
    closedir(directory);
    return count;
}

// The reference: one pass of readdir that touches every name and keeps nothing.
void BM_BareReaddirLoop(benchmark::State& state) {
    std::size_t seen = 0;
    for (auto _ : state) seen = bare_readdir_pass(big_folder());
    state.counters["entries"] = static_cast<double>(seen);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_BareReaddirLoop)->Unit(benchmark::kMillisecond);

// Times `listing` and `other` in turns within each iteration, so that they meet the same
// state of the machine, and reports their mean times (listing_ms and `other_name`) and
// the ratio of the listing's total time over the other's.
void race(benchmark::State& state, const char* other_name, const std::function<void()>& listing,
          const std::function<void()>& other) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Milliseconds listing_time{0};
    Milliseconds other_time{0};
    const auto timed = [](const std::function<void()>& run, Milliseconds& total) {
        const auto start = std::chrono::steady_clock::now();
        run();
        total += std::chrono::steady_clock::now() - start;
    };
    bool listing_first = true;
    for (auto _ : state) {
        if (listing_first) {
            timed(listing, listing_time);
            timed(other, other_time);
        } else {
            timed(other, other_time);
            timed(listing, listing_time);
        }
        listing_first = !listing_first;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["listing_ms"] = listing_time.count() / rounds;
    state.counters[other_name] = other_time.count() / rounds;
    state.counters["ratio"] = listing_time.count() / other_time.count();
}

// The listing and filtering against the bare loop.
void BM_ListingAgainstBareLoop(benchmark::State& state) {
    const SystemRecord record{"Bench", "/bin/true", "", 0, big_folder(), ".rom,.zip"};
    race(
        state, "bare_ms",
        [&] {
            FileList files = list_system_files(record, "/unused/");
            benchmark::DoNotOptimize(files);
        },
        [] { benchmark::DoNotOptimize(bare_readdir_pass(big_folder())); });
}
BENCHMARK(BM_ListingAgainstBareLoop)->Iterations(30)->Unit(benchmark::kMillisecond);

// Runs `ls -U folder` with its output to /dev/null, straight (no shell); its wait status.
int run_ls(const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "ls", unsorted = "-U", where = folder;
    char* argv[] = {program.data(), unsorted.data(), where.data(), nullptr};
    pid_t child = -1;
    int status = -1;
    if (posix_spawnp(&child, "ls", &actions, nullptr, argv, environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// The whole of the window's listing (the folder read by a helper process and handed over
// a pipe, every name kept) against `ls -U` listing the same folder to /dev/null, its
// process's start included (no shell); the ratio's aim is at most 1.05.
void BM_WindowListingAgainstLs(benchmark::State& state) {
    const std::string folder = big_folder();
    race(
        state, "ls_ms",
        [&] {
            auto names = list_matching_entries_apart(folder, "");
            if (!names.ok() || names.value().size() != kEntries) state.SkipWithError("listing");
            benchmark::DoNotOptimize(names);
        },
        [&] {
            if (run_ls(folder) != 0) state.SkipWithError("ls -U failed");
        });
}
BENCHMARK(BM_WindowListingAgainstLs)->Iterations(30)->Unit(benchmark::kMillisecond);

// Standard output pointed at /dev/null while it lives, so that the echo lines of the
// launches stay out of the benchmark's report.
class EchoesDiscarded {
public:
    EchoesDiscarded() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~EchoesDiscarded() {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// The burst's launches touch a marker file each, "launch-N" in their folder; a launch of
// the burst has finished when its marker is there.
std::string burst_entry(std::size_t launch) { return "launch-" + std::to_string(launch); }

std::size_t markers_in(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Waits until the markers of the first `count` launches are all there. Each look asks for
// one marker by name, so that the waiting never reads the folder that the launches are
// writing to.
bool wait_until_touched(const std::string& folder, std::size_t count) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (std::size_t launch = 0; launch < count;) {
        if (access((folder + "/" + burst_entry(launch)).c_str(), F_OK) == 0) {
            ++launch;
            continue;
        }
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void ignore_failure(const LaunchFailure&) {}

// The single launches run a program that ends with the status of a program not found, so
// that each launch's end is told, at once, as the end of its launch thread's work.
std::atomic<int> ended_launches{0};

void count_end(const LaunchFailure&) { ended_launches.fetch_add(1); }

bool wait_until_ended(int count) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (ended_launches.load() < count) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// What the window thread pays per launch: composing the line and starting the thread.
// Each launch is left to finish, untimed, before the next so that they do not pile up.
// Besides the mean, the median and the 99th percentile of the single launches: on a busy
// machine a few launches whose thread was preempted pull the mean up, while the median
// stays the typical cost.
void BM_LaunchFileReturns(benchmark::State& state) {
    const std::string programs = make_temp_folder("sysdeck-bench-launch");
    const std::string ends = programs + "/ends";
    if (FILE* script = std::fopen(ends.c_str(), "w")) {
        std::fputs("exit 127\n", script);
        std::fclose(script);
    }
    chmod(ends.c_str(), 0755);
    const SystemRecord record{"Bench", ends, "-q", 0, "/data/roms/", ""};
    const std::string home = default_folder();
    const std::string cwd = current_working_directory();
    EchoesDiscarded quiet;
    ended_launches = 0;
    int launched = 0;
    std::vector<double> each_us;
    each_us.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::string line = compose_command_line(record, 0, "Game Title (Europe).rom", home, cwd);
        Result<Done, LaunchFailure> started =
            start_launch_thread(std::move(line), record.command, &count_end);
        const auto returned = std::chrono::steady_clock::now();
        const std::chrono::duration<double> took = returned - start;
        state.SetIterationTime(took.count());
        each_us.push_back(took.count() * 1e6);
        if (!started) {
            state.SkipWithError(describe(started.error()).c_str());
            break;
        }
        ++launched;
        if (!wait_until_ended(launched)) {
            state.SkipWithError("a launch never finished");
            break;
        }
    }
    state.counters["finished"] = ended_launches.load();
    std::filesystem::remove_all(programs);
    if (each_us.empty()) return;
    std::sort(each_us.begin(), each_us.end());
    state.counters["median_us"] = each_us[each_us.size() / 2];
    state.counters["p99_us"] = each_us[each_us.size() * 99 / 100];
}
BENCHMARK(BM_LaunchFileReturns)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

// kBurst launches started back to back; each command creates its own marker file, and
// the time runs until every marker is there.
void BM_LaunchBurst(benchmark::State& state) {
    const std::string markers = make_temp_folder("sysdeck-bench-burst");
    const SystemRecord record{"Bench", "/usr/bin/touch", "", 0, markers, ""};
    EchoesDiscarded quiet;
    std::size_t markers_found = 0;
    double start_us = 0;
    double slowest_start_us = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(markers);
        std::filesystem::create_directory(markers);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBurst; ++i) {
            const auto one = std::chrono::steady_clock::now();
            std::string line = compose_command_line(record, 0, burst_entry(i), "/", "/");
            if (!start_launch_thread(std::move(line), record.command, &ignore_failure)) {
                state.SkipWithError("a launch thread could not be started");
                break;
            }
            slowest_start_us = std::max(
                slowest_start_us,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - one)
                    .count());
        }
        start_us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        if (!wait_until_touched(markers, kBurst)) state.SkipWithError("the burst never finished");
        const auto done = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        markers_found = markers_in(markers);
    }
    std::filesystem::remove_all(markers);
    state.counters["launched"] = kBurst;
    state.counters["completed"] = static_cast<double>(markers_found);
    state.counters["starting_all_us"] = start_us;
    state.counters["slowest_start_us"] = slowest_start_us;
}
BENCHMARK(BM_LaunchBurst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
