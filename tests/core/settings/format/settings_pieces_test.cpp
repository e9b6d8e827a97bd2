// The settings written in pieces: the pieces make the same bytes as the whole writing,
// none is much longer than 64 KiB unless one system's texts are, and a piece refused
// ends the writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

constexpr std::size_t kPiece = std::size_t{64} << 10;

SystemMap with_long_texts() {
    SystemMap map = bench::realistic_systems(50);
    const std::string longest(300000, '\x01');  // each byte written as four
    map.store("long", SystemRecord{"long", longest, "-f", 1, "/l/", ".x"});
    map.store("after", SystemRecord{"after", "/bin/after", "", 0, "/a/", ""});
    return map;
}

TEST(SettingsPieces, MakeTheWholeWritingInOrder) {
    const std::vector<std::pair<std::string, SystemMap>> maps{
        {"empty", SystemMap{}},
        {"realistic", bench::realistic_systems(3000)},
        {"texts longer than a piece", with_long_texts()},
    };
    for (const auto& [name, map] : maps) {
        SCOPED_TRACE(name);
        std::string joined;
        std::vector<std::size_t> sizes;
        ASSERT_TRUE(write_settings(map, [&](std::string_view piece) {
            joined += piece;
            sizes.push_back(piece.size());
            return true;
        }));
        EXPECT_EQ(joined, write_settings(map));
        for (const std::size_t size : sizes) EXPECT_GT(size, 0u);
        if (name == "realistic") {
            EXPECT_GT(sizes.size(), 5u);
            for (const std::size_t size : sizes) EXPECT_LT(size, kPiece + 4096);
        }
    }
}

TEST(SettingsPieces, ARefusedPieceEndsTheWriting) {
    const SystemMap map = bench::realistic_systems(3000);
    int offered = 0;
    EXPECT_FALSE(write_settings(map, [&](std::string_view) { return ++offered < 2; }));
    EXPECT_EQ(offered, 2);
}

}  // namespace
}  // namespace sysdeck
