// Data large enough to meet the reading's memory limit gives one answer however it is
// read: from the bytes in memory, from a file in chunks of any size, by the written
// shape's reading or by the stack machine alone. The same map, or the same failure of the
// same kind at the same offset.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_values.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::TempFolder;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Tiny systems named k0, k1, ..., in the writer's shape, but with puts of no number
// unless `writers_numbers`, and with the first key given again at the end when `again`.
std::string tiny_systems(std::size_t count, bool writers_numbers, bool again) {
    std::string out = "(dp0\n";
    std::size_t number = 1;
    const auto put = [&] {
        out += writers_numbers ? "p" + std::to_string(number++) + "\n" : std::string("p\n");
    };
    for (std::size_t i = 0; i <= count; ++i) {
        if (i == count && !again) break;
        const std::string key = "S'k" + std::to_string(i == count ? 0 : i) + "'\n";
        out += key;
        put();
        out += "(l";
        put();
        for (int field = 0; field < 5; ++field) {
            if (field == 3) out += "I0\na";
            out += field == 0 ? key : std::string("S''\n");
            put();
            out += "a";
        }
        out += "s";
    }
    return out + ".";
}

void expect_same(const Result<SystemMap, ReadError>& a, const Result<SystemMap, ReadError>& b) {
    ASSERT_EQ(a.ok(), b.ok()) << (a.ok() ? describe(b.error()) : describe(a.error()));
    if (a.ok()) {
        EXPECT_EQ(a.value(), b.value());
    } else {
        EXPECT_EQ(a.error(), b.error()) << describe(a.error()) << " / " << describe(b.error());
    }
}

// Every reading of `bytes`, from a file in chunks of each of `chunks`, each compared with
// the bytes read in memory, which it gives.
Result<SystemMap, ReadError> read_every_way(const std::string& bytes,
                                            const std::vector<std::size_t>& chunks) {
    auto in_memory = read_settings(bytes);
    expect_same(settings_detail::read_with_stack_machine(bytes), in_memory);
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    test::write_file(path, bytes);
    for (const std::size_t chunk : chunks) {
        SCOPED_TRACE("chunks of " + std::to_string(chunk));
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        auto from_file = read_settings_from(fd, chunk);
        ::close(fd);
        if (from_file.ok()) {
            expect_same(std::move(from_file).value(), in_memory);
        } else {
            EXPECT_TRUE(std::holds_alternative<ReadError>(from_file.error()));
            if (const auto* bytes = std::get_if<ReadError>(&from_file.error()))
                expect_same(*bytes, in_memory);
        }
    }
    return in_memory;
}

TEST(SameAnswer, ValuesLeftOnTheStackMeetTheLimitAtOnePlace) {
    // Integers that are never taken off the stack before an empty map: the reading holds
    // each, and past some count it fails for want of room.
    bool read_some = false;
    bool failed_some = false;
    for (const std::size_t count : {std::size_t{1'000'000}, std::size_t{1'790'000}}) {
        SCOPED_TRACE(count);
        const auto read =
            read_every_way(repeated("I0\n", count) + "(dp0\n.", {4096, 65536, 1000003});
        read_some |= read.ok();
        failed_some |= !read.ok() && read.error().kind == ReadErrorKind::too_large;
    }
    EXPECT_TRUE(read_some);
    EXPECT_TRUE(failed_some);
}

TEST(SameAnswer, BothReadersGiveOneAnswerForLargeFilesOfTinySystems) {
    struct Case {
        const char* name;
        bool writers_numbers;
        bool again;
    };
    bool failed_some = false;
    for (const Case c : {Case{"puts without numbers", false, false},
                         Case{"puts without numbers, a key given again", false, true},
                         Case{"the writer's numbers, a key given again", true, true}}) {
        SCOPED_TRACE(c.name);
        const auto read =
            read_every_way(tiny_systems(300'000, c.writers_numbers, c.again), {65536});
        if (read.ok()) {
            EXPECT_EQ(read.value().count(), 300'000u);
        }
        failed_some |= !read.ok() && read.error().kind == ReadErrorKind::too_large;
    }
    EXPECT_TRUE(failed_some);
}

}  // namespace
}  // namespace sysdeck
