// Reading settings from a descriptor, in chunks through a window: the same map, or the
// same failure at the same offset, as reading all the bytes in memory, whatever the
// file's size and wherever its lines fall across the chunks; a descriptor that cannot go
// back, or a read that fails, gives its errno.
#include "core/settings/format/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings/format/settings_format.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::TempFolder;
using test::write_file;

// A file of realistic systems.
std::string realistic_file(std::size_t count) {
    return write_settings(bench::realistic_systems(count));
}

// `bytes` with the first `find` after the first `share` of them replaced by `by`.
std::string with_replaced(std::string bytes, const std::string& find, double share,
                          const std::string& by) {
    const auto near = static_cast<std::size_t>(static_cast<double>(bytes.size()) * share);
    return bytes.replace(bytes.find(find, near), find.size(), by);
}

// One system whose texts are longer than the window, every byte value among them.
std::string file_with_long_texts() {
    std::string every_byte;
    for (int i = 0; i < 256; ++i) every_byte += static_cast<char>(i);
    std::string longest;
    while (longest.size() < 300000) longest += every_byte;
    SystemMap map;
    map.store("long", SystemRecord{"long", longest, "-f", 1, longest + "/", ".x"});
    return write_settings(map);
}

struct Case {
    std::string name;
    std::string bytes;
    std::optional<ReadErrorKind> fails = std::nullopt;  // how, when it does
};

// Good and bad files made from `realistic`, failing far in.
std::vector<Case> cases_from(const std::string& realistic) {
    return {
        {"empty map", "(dp0\n."},
        {"empty file", "", ReadErrorKind::early_end},
        {"realistic systems", realistic},
        {"bytes after the stop", realistic + "(dp0\nZZZ"},
        {"early end far in", realistic.substr(0, realistic.size() - 1), ReadErrorKind::early_end},
        {"argument cut short at the end", realistic.substr(0, realistic.size() - 5),
         ReadErrorKind::early_end},
        {"unknown opcode far in", with_replaced(realistic, "\naS", 0.4, "\nZS"),
         ReadErrorKind::unknown_opcode},
        {"unsafe text far in", with_replaced(realistic, "'\np", 0.6, "'x\np"),
         ReadErrorKind::unsafe_quoted_text},
        {"bad escape far in", with_replaced(realistic, "aS'", 0.65, "aS'\\x4"),
         ReadErrorKind::bad_escape},
        {"unknown memo far in", with_replaced(realistic, "\np", 0.7, "\ng99999999\np"),
         ReadErrorKind::unknown_memo},
        {"bad record far in", with_replaced(realistic, "\naI0\n", 0.7, "\naS''\n"),
         ReadErrorKind::malformed_record},
    };
}

std::string described(const ReadFailure& failure) {
    if (const auto* bytes = std::get_if<ReadError>(&failure)) return describe(*bytes);
    return "errno " + std::to_string(std::get<UnreadableFile>(failure).error);
}

Result<SystemMap, ReadFailure> read_file_at(const std::string& path,
                                            std::size_t chunk = ByteWindow::kChunk) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    auto read = read_settings_from(fd, chunk);
    ::close(fd);
    return read;
}

// Reads each case from a file in chunks of `chunk` bytes and in memory, and compares.
void expect_same_readings(const std::vector<Case>& cases, std::size_t chunk) {
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + ", chunks of " + std::to_string(chunk));
        write_file(path, c.bytes);
        auto from_file = read_file_at(path, chunk);
        auto in_memory = read_settings(c.bytes);
        ASSERT_EQ(in_memory.ok(), !c.fails.has_value());
        if (c.fails) {
            ASSERT_EQ(in_memory.error().kind, *c.fails) << describe(in_memory.error());
        }
        ASSERT_EQ(from_file.ok(), in_memory.ok())
            << (in_memory.ok() ? described(from_file.error()) : describe(in_memory.error()));
        if (in_memory.ok()) {
            EXPECT_EQ(from_file.value(), in_memory.value());
        } else {
            EXPECT_EQ(from_file.error(), ReadFailure{in_memory.error()})
                << described(from_file.error()) << " / " << describe(in_memory.error());
        }
    }
}

TEST(SettingsFromFile, ReadsAsTheSameBytesInMemory) {
    const std::string realistic = realistic_file(2000);
    ASSERT_GT(realistic.size(), 6 * ByteWindow::kChunk);
    std::vector<Case> cases = cases_from(realistic);
    cases.push_back({"texts longer than the window", file_with_long_texts()});
    // Back-references to a text longer than the window copy more than the data before the
    // stop allows, with more bytes after the stop than the window holds when it is read.
    const std::string big(1 << 20, 'x');
    cases.push_back({"copies past the budget, bytes after the stop",
                     "(dp0\nS'k'\n(lS'" + big + "'\np1\nag1\nag1\naI0\nag1\nag1\nas." +
                         std::string(8 << 20, 'z'),
                     ReadErrorKind::too_large});
    expect_same_readings(cases, ByteWindow::kChunk);
}

TEST(SettingsFromFile, ChunksMayEndAnywhere) {
    const std::vector<Case> cases = cases_from(realistic_file(20));
    for (const std::size_t chunk : {1, 2, 3, 5, 8, 13, 100}) expect_same_readings(cases, chunk);
}

TEST(SettingsFromFile, ADescriptorThatCannotGoBackIsRefused) {
    // The stack machine reads again from where the descriptor stood: a pipe cannot.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "(dp0\n.", 6), 6);
    auto read = read_settings_from(ends[0]);
    ::close(ends[0]);
    ::close(ends[1]);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), ReadFailure{UnreadableFile{ESPIPE}});
}

TEST(SettingsFromFile, AFailedReadGivesItsErrno) {
    TempFolder folder;
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto read = read_settings_from(fd);
    ::close(fd);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), ReadFailure{UnreadableFile{EISDIR}});
}

TEST(ByteWindow, ReadsUpToItsBoundAndTellsWhetherThereIsMore) {
    TempFolder folder;
    const std::string path = folder / "bytes";
    for (const auto& [content, cut_short] :
         std::vector<std::pair<std::string, bool>>{{"0123456789", false}, {"0123456789a", true}}) {
        SCOPED_TRACE(content);
        write_file(path, content);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ByteWindow window(fd, 10, 3);
        std::string seen;
        std::size_t kept = 0;
        while (window.read_more(kept)) kept = window.size();
        seen.assign(window.data(), std::min<std::size_t>(window.size(), 10 - window.offset()));
        ::close(fd);
        EXPECT_EQ(window.offset() + seen.size(), 10u);
        EXPECT_EQ(window.cut_short(), cut_short);
        EXPECT_EQ(window.error(), 0);
    }
}

TEST(SettingsFromFile, AFileOf512MiBFailsAtOnce) {
    // A sparse file: its size is all there is of it.
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    write_file(path, "(dp0\n.");
    ASSERT_EQ(::truncate(path.c_str(), off_t{512} << 20), 0);
    auto read = read_file_at(path);
    ASSERT_FALSE(read.ok());
    ASSERT_TRUE(std::holds_alternative<ReadError>(read.error()));
    EXPECT_EQ(std::get<ReadError>(read.error()).kind, ReadErrorKind::too_large);
    EXPECT_EQ(std::get<ReadError>(read.error()).offset, 0u);
}

}  // namespace
}  // namespace sysdeck
