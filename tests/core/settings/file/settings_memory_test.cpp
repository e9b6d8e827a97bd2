// The memory a load takes, measured as the peak resident size of a fresh child process
// that loads one file: for data shaped to exhaust the reader, within four times the file's
// size and 16 MiB, or a too_large failure that names where the data ran out of room; for
// a file of realistic systems, a map no larger than the file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings/file/settings_file.h"
#include "core/settings/format/settings_format.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#define SYSDECK_MEASURES_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SYSDECK_MEASURES_MEMORY 0
#endif
#endif
#ifndef SYSDECK_MEASURES_MEMORY
#define SYSDECK_MEASURES_MEMORY 1
#endif

namespace sysdeck {
namespace {

using test::TempFolder;
using test::write_file;

// `piece` made by `make(i)` for i = 0, 1, ... until the data passes `size` bytes.
std::string made_of(std::size_t size, const std::string& head,
                    const std::function<std::string(std::size_t)>& make, const std::string& tail) {
    std::string out = head;
    for (std::size_t i = 0; out.size() < size; ++i) out += make(i);
    return out + tail;
}

struct Shape {
    const char* name;
    std::string bytes;
};

// Systems as Save writes them, until the last one's extensions, which are a
// back-reference: the reading of the written shape goes all the way before it gives up.
std::string written_until_the_last_text(std::size_t size) {
    std::string bytes = write_settings(bench::realistic_systems(size / 230));
    const std::size_t last = bytes.rfind("aS'");
    return bytes.replace(last + 1, bytes.size() - 3 - (last + 1), "g1\n");
}

// Data of about `size` bytes in every shape that makes the reader hold the most for its
// bytes: deep nesting, puts, back-references, many small values, and one sequence or map
// over millions of values taken off the stack at once.
std::vector<Shape> hostile_shapes(std::size_t size) {
    const auto again = [](std::string piece) { return [piece](std::size_t) { return piece; }; };
    const std::string big_record =
        "(dp0\nS'" + std::string(100000, 'x') + "'\np1\n(lp2\ng1\nag1\nag1\naI0\nag1\nag1\nas";
    return {
        {"maps in maps", made_of(size, "", again("(d"), ".")},
        {"sequences in sequences", made_of(size, "", again("(l"), ".")},
        {"marks, then as many lists",
         std::string(size / 2, '(') + std::string(size / 2, 'l') + "."},
        {"a put for every number",
         made_of(
             size, "(dp0\n", [](std::size_t i) { return "p" + std::to_string(i + 1) + "\n"; },
             ".")},
        {"a put for every word",
         made_of(
             size, "(dp0\n", [](std::size_t i) { return "px" + std::to_string(i) + "\n"; }, ".")},
        {"one value got again and again", made_of(size, "(dp0\n", again("g0\n"), ".")},
        {"one record under many names",
         made_of(
             size, big_record, [](std::size_t i) { return "S'k" + std::to_string(i) + "'\ng2\ns"; },
             ".")},
        {"written shape until the last text", written_until_the_last_text(size)},
        {"many small records",
         made_of(
             size, "(dp0\n",
             [](std::size_t i) {
                 return "S'" + std::to_string(i) + "'\n(lg1\nag1\nag1\naI0\nag1\nag1\nas";
             },
             "")
                 .insert(5, "S''\np1\n(lp2\nS''\naS''\naS''\naI0\naS''\naS''\nas") +
             "."},
        {"one sequence of millions of texts", made_of(size, "(", again("S''\n"), "l.")},
        {"one map of millions of texts", made_of(size, "(", again("S''\nS''\n"), "d.")},
        {"one sequence of one value got again", made_of(size, "(S''\np0\n", again("g0\n"), "l.")},
        {"one map of one value got again",
         made_of(size, "(S''\np0\ng0\n", again("g0\ng0\n"), "d.")},
    };
}

struct Load {
    bool ok = false;
    std::string failure;
    long growth_kib = 0;
};

// Loads `path` in a fresh child process and reports what came of it.
Load load_in_child(const std::string& path) {
    int report[2];
    if (::pipe(report) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const auto loaded = load_settings_file(path);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const std::string line = std::to_string(after.ru_maxrss - before.ru_maxrss) + " " +
                                 (loaded.ok() ? std::string("ok") : describe(loaded.error()));
        const ssize_t written = ::write(report[1], line.data(), line.size());
        ::_exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string line;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(report[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Load load;
    const std::size_t blank = line.find(' ');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || blank == std::string::npos) {
        load.failure = "the child did not report";
        return load;
    }
    load.growth_kib = std::stol(line.substr(0, blank));
    load.ok = line.substr(blank + 1) == "ok";
    if (!load.ok) load.failure = line.substr(blank + 1);
    return load;
}

// Each shape at 1, 10 and 100 MB: read whole, or failed at a place inside the data, and
// in either case within four times the data's size and 16 MiB.
class HostileShapes : public testing::TestWithParam<std::size_t> {};

TEST_P(HostileShapes, StayWithinFourTimesTheirSize) {
    if (!SYSDECK_MEASURES_MEMORY) GTEST_SKIP() << "the sanitizers' own bookkeeping takes memory";
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    for (const Shape& shape : hostile_shapes(GetParam())) {
        SCOPED_TRACE(shape.name);
        write_file(path, shape.bytes);
        const Load load = load_in_child(path);
        const long bound_kib = static_cast<long>((4 * shape.bytes.size() + (16 << 20)) / 1024);
        EXPECT_LE(load.growth_kib, bound_kib) << load.failure;
        if (!load.ok) {
            const std::string prefix = path + ": cannot load the settings: at byte ";
            ASSERT_EQ(load.failure.rfind(prefix, 0), 0u) << load.failure;
            EXPECT_LE(std::stoull(load.failure.substr(prefix.size())), shape.bytes.size())
                << load.failure;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsMemory, HostileShapes,
                         testing::Values(std::size_t{1'000'000}, std::size_t{10'000'000},
                                         std::size_t{100'000'000}),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::to_string(info.param / 1'000'000) + "MB";
                         });

// At 10 MB the shapes that the limit stops fail for want of room, not for anything the
// reading would have found later.
TEST(SettingsMemory, ShapesThatMeetTheLimitFailAsTooLarge) {
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    for (const char* name : {"maps in maps", "marks, then as many lists", "a put for every word",
                             "one sequence of millions of texts"}) {
        SCOPED_TRACE(name);
        for (const Shape& shape : hostile_shapes(10'000'000)) {
            if (std::string(shape.name) != name) continue;
            const auto read = read_settings(shape.bytes);
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().kind, ReadErrorKind::too_large) << describe(read.error());
            EXPECT_LT(read.error().offset, shape.bytes.size());
        }
    }
}

TEST(SettingsMemory, RealisticSystemsTakeNoMoreThanTheirFile) {
    const std::string bytes = write_settings(bench::realistic_systems(20000));
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    EXPECT_EQ(read.value().count(), 20000u);
    EXPECT_LE(SystemMapTestAccess::bytes_held(read.value()), bytes.size());
}

}  // namespace
}  // namespace sysdeck
