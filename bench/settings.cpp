// Speed of the settings format: writing and reading maps of 1,000, 100,000 and
// 1,000,000 systems, beside a plain memchr scan for line ends over the same bytes as
// the reference. Compare bytes_per_second of the three at the same size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "core/settings_format.h"

namespace {

using sysdeck::SystemMap;
using sysdeck::SystemRecord;

// About one text in twenty holds quotes, a backslash, a TAB and UTF-8 bytes.
std::string field(const std::string& plain, std::uint64_t& seed) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    if ((seed >> 33) % 20 != 0) return plain;
    return plain + " it's \"x\"\t\\ caf\xC3\xA9 \xE2\x9C\x93";
}

SystemMap make_systems(std::size_t count) {
    SystemMap systems;
    systems.reserve(count);
    std::uint64_t seed = 42;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string name = field("System " + n, seed);
        systems.store(name, SystemRecord{name, field("/boot/home/emulators/sys" + n + "/run", seed),
                                         field("-f -x " + std::to_string(i % 7), seed),
                                         static_cast<std::int64_t>(i % 2),
                                         field("/boot/home/roms/sys" + n + "/", seed),
                                         field(".dsk,.img,.zip", seed)});
    }
    return systems;
}

struct Fixture {
    SystemMap systems;
    std::string bytes;
};

const Fixture& fixture(std::size_t count) {
    static std::map<std::size_t, Fixture> made;
    auto it = made.find(count);
    if (it == made.end()) {
        Fixture f{make_systems(count), {}};
        f.bytes = sysdeck::write_settings(f.systems);
        it = made.emplace(count, std::move(f)).first;
    }
    return it->second;
}

void report(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.systems.count()));
    state.counters["file_MB"] = static_cast<double>(f.bytes.size()) / 1e6;
}

void BM_WriteSettings(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string bytes = sysdeck::write_settings(f.systems);
        benchmark::DoNotOptimize(bytes.data());
    }
    report(state, f);
}

// Reads the fixture's bytes once per iteration. Reading ends with the map made; giving
// its memory back is not part of it.
void time_reads(benchmark::State& state, const Fixture& f) {
    for (auto _ : state) {
        auto systems = sysdeck::read_settings(f.bytes);
        if (!systems.ok()) state.SkipWithError("the written bytes do not read");
        benchmark::DoNotOptimize(&systems);
        state.PauseTiming();
        { [[maybe_unused]] auto done = std::move(systems); }
        state.ResumeTiming();
    }
    report(state, f);
}

void BM_ReadSettings(benchmark::State& state) {
    time_reads(state, fixture(static_cast<std::size_t>(state.range(0))));
}

// Reading again with the C library told to keep freed memory instead of handing large
// blocks back to the kernel, so that a read reuses the pages of the one before, as small
// reads do anyway. The difference to BM_ReadSettings at 1,000,000 systems is the cost of
// first touching the half gigabyte the reading needs. (Registered last: the setting
// stays for the rest of the run.)
void BM_ReadSettingsKeptMemory(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    { [[maybe_unused]] auto warm_up = sysdeck::read_settings(f.bytes); }
    time_reads(state, f);
}

// The reference: find every line end of the same bytes with memchr.
void BM_MemchrLineEnds(benchmark::State& state) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* at = f.bytes.data();
        const char* end = at + f.bytes.size();
        while (const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            ++lines;
            at = static_cast<const char*>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    report(state, f);
}

BENCHMARK(BM_MemchrLineEnds)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSettings)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettings)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettingsKeptMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
