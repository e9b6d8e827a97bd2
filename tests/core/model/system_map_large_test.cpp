// The map of systems at the sizes the settings reader fills it to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/model/system_map.h"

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
    EXPECT_EQ(map.count(), stored);
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "System " + std::to_string(i);
        const std::optional<RecordView> plain = map.lookup(name);
        const std::optional<RecordView> longer = map.lookup(name + std::string(1, '\0'));
        ASSERT_TRUE(plain) << name;
        ASSERT_TRUE(longer) << name;
        EXPECT_EQ(plain->options_after_file(), i);
        EXPECT_EQ(longer->options_after_file(), -i);
    }
    EXPECT_FALSE(map.contains("System 20000"));
    EXPECT_FALSE(map.contains("System"));
}

}  // namespace
}  // namespace sysdeck
