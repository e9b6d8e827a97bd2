// The map of systems at the sizes the settings reader fills it to, and the in-place
// store the reader uses.
#include <gtest/gtest.h>

#include <string>

#include "core/system_map.h"

namespace sysdeck {
namespace {

TEST(SystemMapLarge, ManySimilarNamesStayApart) {
    // Names differing in one byte at every place of an eight-byte word, and by length.
    SystemMap map;
    std::size_t stored = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string name = "System " + std::to_string(i);
        map.store(name, SystemRecord{name, "", "", i, "", ""});
        map.store(name + std::string(1, '\0'), SystemRecord{name, "", "", -i, "", ""});
        stored += 2;
    }
    map.prefetch("System 5");
    EXPECT_EQ(map.count(), stored);
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "System " + std::to_string(i);
        const SystemRecord* plain = map.lookup(name);
        const SystemRecord* longer = map.lookup(name + std::string(1, '\0'));
        ASSERT_NE(plain, nullptr) << name;
        ASSERT_NE(longer, nullptr) << name;
        EXPECT_EQ(plain->options_after_file, i);
        EXPECT_EQ(longer->options_after_file, -i);
    }
    EXPECT_FALSE(map.contains("System 20000"));
    EXPECT_FALSE(map.contains("System"));
}

TEST(SystemMapLarge, StoreEmptyFillsInPlace) {
    SystemMap map;
    map.reserve(4);
    map.store("a", SystemRecord{"a", "old", "", 1, "", ""});
    map.store("b", SystemRecord{"b", "", "", 0, "", ""});
    SystemRecord& again = map.store_empty("a");
    EXPECT_EQ(again, SystemRecord{});
    again.command = "new";
    SystemRecord& fresh = map.store_empty("c");
    fresh.name = "c";
    ASSERT_EQ(map.count(), 3u);
    EXPECT_EQ(map.entries()[0].name, "a");
    EXPECT_EQ(map.entries()[0].record.command, "new");
    EXPECT_EQ(map.entries()[2].name, "c");
    EXPECT_EQ(map.lookup("c")->name, "c");
}

}  // namespace
}  // namespace sysdeck
