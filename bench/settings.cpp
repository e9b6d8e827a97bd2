// Speed of the settings format: writing and reading maps of 1,000, 100,000 and
// 1,000,000 realistic systems (realistic_systems.h), beside a plain memchr scan for line
// ends over the same bytes as the reference. Writing is timed into one string and in
// pieces, as the save writes. Compare bytes_per_second at the same size;
// items_per_second is systems. Reading is timed from the bytes in memory and from a file,
// as the load reads it. And reading names made to collide in a hash without a secret
// key, beside ordinary names of the same size.
//
// To compare two builds, run them in turns in fresh processes: bench/side-by-side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings/format/settings_format.h"

namespace {

using sysdeck::SystemMap;
using sysdeck::SystemRecord;

struct Fixture {
    std::size_t systems = 0;
    std::string bytes;
    std::string path;  // a file holding the bytes, made when first asked for
};

Fixture& fixture(std::size_t count) {
    static std::map<std::size_t, Fixture> made;
    auto it = made.find(count);
    if (it == made.end()) {
        const SystemMap systems = bench::realistic_systems(count);
        it = made.emplace(count, Fixture{count, sysdeck::write_settings(systems), {}}).first;
    }
    return it->second;
}

// The path of a file holding `f`'s bytes, removed when the program ends.
const std::string& file_of(Fixture& f) {
    struct Removed {
        std::vector<std::string> paths;
        ~Removed() {
            for (const std::string& path : paths) ::unlink(path.c_str());
        }
    };
    static Removed files;
    if (f.path.empty()) {
        std::string path = "/tmp/sysdeck-bench-XXXXXX";
        const int fd = ::mkstemp(path.data());
        if (fd < 0) return f.path;
        const bool whole =
            ::write(fd, f.bytes.data(), f.bytes.size()) == static_cast<ssize_t>(f.bytes.size());
        ::close(fd);
        files.paths.push_back(path);
        if (whole) f.path = path;
    }
    return f.path;
}

void report(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.systems));
    state.counters["file_MB"] = static_cast<double>(f.bytes.size()) / 1e6;
}

// Writes the map that the fixture holds once per iteration with `write`, which is
// given the map.
template <typename Write>
void time_writes(benchmark::State& state, Write write) {
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    const auto read = sysdeck::read_settings(f.bytes);
    if (!read.ok()) {
        state.SkipWithError("the written bytes do not read");
        return;
    }
    for (auto _ : state) {
        if (write(read.value()) != f.bytes.size()) state.SkipWithError("the writing falls short");
    }
    report(state, f);
}

void BM_WriteSettings(benchmark::State& state) {
    time_writes(state, [](const SystemMap& systems) {
        std::string bytes = sysdeck::write_settings(systems);
        benchmark::DoNotOptimize(bytes.data());
        return bytes.size();
    });
}

// Writing in pieces as the save does, each piece taken where it stands (the save hands
// it to write(2)): the whole file is never held, so this writing meets no fresh memory.
void BM_WriteSettingsInPieces(benchmark::State& state) {
    time_writes(state, [](const SystemMap& systems) {
        std::size_t written = 0;
        const bool whole = sysdeck::write_settings(systems, [&](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            written += piece.size();
            return true;
        });
        return whole ? written : 0;
    });
}

// Reads the fixture once per iteration with `read`, which gives the map or a failure.
// Reading ends with the map made; giving its memory back is not part of it.
template <typename Read>
void time_reads(benchmark::State& state, const Fixture& f, Read read) {
    for (auto _ : state) {
        auto systems = read();
        if (!systems.ok()) state.SkipWithError("the written bytes do not read");
        benchmark::DoNotOptimize(&systems);
        state.PauseTiming();
        { [[maybe_unused]] auto done = std::move(systems); }
        state.ResumeTiming();
    }
    report(state, f);
}

void time_reads(benchmark::State& state, const Fixture& f) {
    time_reads(state, f, [&f] { return sysdeck::read_settings(f.bytes); });
}

void BM_ReadSettings(benchmark::State& state) {
    time_reads(state, fixture(static_cast<std::size_t>(state.range(0))));
}

// Reads the fixture from a file, as the load does: open, read_settings_from, close. The
// file is in the system's cache after the first round, as a settings file written by the
// last run usually is.
void BM_ReadSettingsFile(benchmark::State& state) {
    Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    const std::string& path = file_of(f);
    if (path.empty()) {
        state.SkipWithError("no file for the fixture");
        return;
    }
    time_reads(state, f, [&path] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        auto systems = sysdeck::read_settings_from(fd);
        ::close(fd);
        return systems;
    });
}

// Reading and writing again with the C library told to keep freed memory, so that each
// reuses the pages of the one before. The difference to BM_ReadSettings and
// BM_WriteSettings is the cost of first touching the memory they need. (Registered last:
// the setting stays for the rest of the run.)
void keep_freed_memory() {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void BM_ReadSettingsKeptMemory(benchmark::State& state) {
    keep_freed_memory();
    const Fixture& f = fixture(static_cast<std::size_t>(state.range(0)));
    { [[maybe_unused]] auto warm_up = sysdeck::read_settings(f.bytes); }
    time_reads(state, f);
}

void BM_WriteSettingsKeptMemory(benchmark::State& state) {
    keep_freed_memory();
    BM_WriteSettings(state);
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

// Sixteen-byte names that all had one hash in the map's former hash, which had no
// secret key: the first eight bytes are any, the second eight undo what the first did to
// the hash. Beside them, names of sixteen random bytes.
std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::string names_file(std::size_t count, bool colliding) {
    constexpr std::uint64_t kFormerSeed = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t kFormerMix = 0xD6E8FEB86659FD93ULL;
    std::uint64_t seed = colliding ? 7 : 8;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed ^ seed >> 29;
    };
    SystemMap systems;
    while (systems.count() < count) {
        const std::uint64_t first = next();
        const std::uint64_t second =
            colliding ? fold((kFormerSeed ^ 16) ^ first, kFormerMix) ^ 0x1234 : next();
        std::string name(16, '\0');
        std::memcpy(name.data(), &first, 8);
        std::memcpy(name.data() + 8, &second, 8);
        systems.store(name, SystemRecord{name, "/bin/true", "", 0, "/data/", ".rom"});
    }
    return sysdeck::write_settings(systems);
}

// Both files read in turns within each iteration; the ratio is the colliding names'
// total time over the ordinary names'.
void BM_CollidingNamesAgainstOrdinary(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::string colliding = names_file(count, true);
    const std::string ordinary = names_file(count, false);
    using Clock = std::chrono::steady_clock;
    Clock::duration colliding_time{};
    Clock::duration ordinary_time{};
    for (auto _ : state) {
        for (const bool collide : {true, false}) {
            const auto start = Clock::now();
            auto read = sysdeck::read_settings(collide ? colliding : ordinary);
            benchmark::DoNotOptimize(&read);
            (collide ? colliding_time : ordinary_time) += Clock::now() - start;
            if (!read.ok()) state.SkipWithError("the names file does not read");
        }
    }
    state.counters["colliding_over_ordinary"] =
        std::chrono::duration<double>(colliding_time).count() /
        std::chrono::duration<double>(ordinary_time).count();
    state.counters["colliding_MB"] = static_cast<double>(colliding.size()) / 1e6;
    state.counters["ordinary_MB"] = static_cast<double>(ordinary.size()) / 1e6;
}

BENCHMARK(BM_MemchrLineEnds)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSettings)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSettingsInPieces)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettings)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettingsFile)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollidingNamesAgainstOrdinary)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSettingsKeptMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSettingsKeptMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Every block of 128 KiB or more goes back to the kernel when it is freed, so that
    // each reading and writing starts on fresh memory, as in a program just started.
    // (Without this the C library keeps blocks of up to 32 MiB once one was freed, and
    // only the largest files would meet fresh memory.)
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
