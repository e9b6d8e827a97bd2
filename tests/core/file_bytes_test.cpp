// Reading settings from a descriptor, in chunks through a window: the same map, or the
// same failure at the same offset, as reading all the bytes in memory, whatever the
// file's size and wherever its lines fall across the chunks; a descriptor whose size is
// not known is read to its end; a read that fails gives its errno.
#include "core/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings_format.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {
namespace {

using test::TempFolder;
using test::write_file;

// Many chunks' worth of systems.
std::string realistic_file() { return write_settings(bench::realistic_systems(2000)); }

// `bytes` with the first `find` from `near` on replaced by `by`.
std::string with_replaced(std::string bytes, const std::string& find, std::size_t near,
                          const std::string& by) {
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

Result<SystemMap, ReadFailure> read_file_at(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    auto read = read_settings_from(fd);
    ::close(fd);
    return read;
}

TEST(SettingsFromFile, ReadsAsTheSameBytesInMemory) {
    TempFolder folder;
    const std::string realistic = realistic_file();
    ASSERT_GT(realistic.size(), 400000u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty map", "(dp0\n."},
        {"empty file", ""},
        {"realistic systems", realistic},
        {"texts longer than the window", file_with_long_texts()},
        {"bytes after the stop", realistic + "(dp0\nZZZ"},
        {"early end far in", realistic.substr(0, realistic.size() - 1)},
        {"argument cut short at the end", realistic.substr(0, realistic.size() - 5)},
        {"unknown opcode far in", with_replaced(realistic, "\naS", 200000, "\nZS")},
        {"unsafe text far in", with_replaced(realistic, "'\np", 300000, "'x\np")},
        {"bad record far in", with_replaced(realistic, "\naI0\n", 350000, "\naS''\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "systems.cfg";
        write_file(path, c.bytes);
        auto from_file = read_file_at(path);
        auto in_memory = read_settings(c.bytes);
        ASSERT_EQ(from_file.ok(), in_memory.ok())
            << (in_memory.ok() ? describe(from_file.error().read) : describe(in_memory.error()));
        if (in_memory.ok()) {
            EXPECT_EQ(from_file.value(), in_memory.value());
        } else {
            EXPECT_EQ(from_file.error().error, 0);
            EXPECT_EQ(from_file.error().read, in_memory.error())
                << describe(from_file.error().read) << " / " << describe(in_memory.error());
        }
    }
}

TEST(SettingsFromFile, ReadsADescriptorOfUnknownSizeToItsEnd) {
    // A pipe says nothing of its size and gives what has been written so far: pieces of a
    // few bytes put the ends of the reads anywhere in the lines.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string content = realistic_file();
    std::thread writer([&] {
        std::string_view rest = content;
        for (std::size_t piece = 1; !rest.empty(); piece = piece % 97 + 1) {
            const ssize_t written = ::write(ends[1], rest.data(), std::min(piece, rest.size()));
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        ::close(ends[1]);
    });
    auto read = read_settings_from(ends[0]);
    writer.join();
    ::close(ends[0]);
    ASSERT_TRUE(read.ok()) << describe(read.error().read);
    EXPECT_EQ(read.value(), read_settings(content).value());
}

TEST(SettingsFromFile, AFailedReadGivesItsErrno) {
    TempFolder folder;
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto read = read_settings_from(fd);
    ::close(fd);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().error, EISDIR);
}

TEST(SettingsFromFile, AFileOf512MiBFailsAtOnce) {
    // A sparse file: its size is all there is of it.
    TempFolder folder;
    const std::string path = folder / "systems.cfg";
    write_file(path, "(dp0\n.");
    ASSERT_EQ(::truncate(path.c_str(), off_t{512} << 20), 0);
    auto read = read_file_at(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().error, 0);
    EXPECT_EQ(read.error().read.kind, ReadErrorKind::too_large);
    EXPECT_EQ(read.error().read.offset, 0u);
}

}  // namespace
}  // namespace sysdeck
