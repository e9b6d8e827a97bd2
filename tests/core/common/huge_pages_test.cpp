// The map read from a large settings file keeps its texts in memory advised for huge
// pages, and advice never reaches past the block it was given for.
#include "core/common/huge_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/model/system_map.h"
#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

// Whether the mapping that holds `address` is marked for huge pages; none when no mapping
// holds it.
std::optional<bool> advised_for_huge_pages(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream header(line);
        if (header >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= at && at < end;
        } else if (inside && line.starts_with("VmFlags:")) {
            return (line + " ").find(" hg ") != std::string::npos;
        }
    }
    return std::nullopt;
}

class HugePages : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
            GTEST_SKIP() << "this system has no huge pages to advise";
    }
};

TEST_F(HugePages, ALargeMapReadFromItsFileHasItsTextsAdvised) {
    SystemMap written;
    const std::string folder(500, 'f');
    for (int i = 0; i < 20'000; ++i) {
        const std::string name = "System " + std::to_string(i);
        ASSERT_TRUE(written.store(name, SystemRecord{name, "/usr/bin/run", "", 0, folder, ".x"}));
    }
    auto read = read_settings(write_settings(written));
    ASSERT_TRUE(read);
    const SystemMap& map = read.value();
    ASSERT_EQ(map.count(), written.count());
    // A text in the middle of the arena, which lies in whole huge pages.
    EXPECT_EQ(advised_for_huge_pages(map.entries()[10'000].record.folder().data()),
              std::optional<bool>(true));
}

TEST_F(HugePages, AdviceStaysWithinTheBlock) {
    // Three huge pages' worth of memory of its own, advised but for its first and last page.
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t size = 3 * kHugePageBytes;
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* bytes = static_cast<char*>(mapped);
    advise_huge_pages(bytes + 1, size - 2);
    EXPECT_EQ(advised_for_huge_pages(bytes), std::optional<bool>(false));
    EXPECT_EQ(advised_for_huge_pages(bytes + page), std::optional<bool>(true));
    EXPECT_EQ(advised_for_huge_pages(bytes + size - page - 1), std::optional<bool>(true));
    EXPECT_EQ(advised_for_huge_pages(bytes + size - 1), std::optional<bool>(false));
    // And a block too small to hold two huge pages is left alone.
    advise_huge_pages(bytes, kHugePageBytes);
    EXPECT_EQ(advised_for_huge_pages(bytes), std::optional<bool>(false));
    munmap(mapped, size);
}

}  // namespace
}  // namespace sysdeck
