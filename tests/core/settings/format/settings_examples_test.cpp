// The settings format's golden files: the empty map, one system, and a file with
// back-references as existing files hold them, in both directions.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

// Holds the expected files as literal text and checks write_settings and read_settings against
// them separately, so that a mistake shared by both cannot cancel out. Reading accepts
// back-references, while writing spells each text out again, so that example needs two strings.
const std::string kEmptyMap = "(dp0\n.";

const std::string kOneSystem =
    "(dp0\n"
    "S'Demo'\n"
    "p1\n"
    "(lp2\n"
    "S'Demo'\n"
    "p3\n"
    "aS'/boot/home/demo/demo'\n"
    "p4\n"
    "aS'-f'\n"
    "p5\n"
    "aI0\n"
    "aS'/boot/home/demo/'\n"
    "p6\n"
    "aS'.dsk,.img'\n"
    "p7\n"
    "as.";

// "g1" fetches the text stored by "p1", so the record's name is the key; "ag4" appends the empty
// text stored by "p4" as the extensions.
const std::string kWithBackReferences =
    "(dp0\n"
    "S'Arcade'\n"
    "p1\n"
    "(lp2\n"
    "g1\n"
    "aS'/boot/home/arc/run'\n"
    "p3\n"
    "aS''\n"
    "p4\n"
    "aI1\n"
    "aS'/boot/home/arc/'\n"
    "p5\n"
    "ag4\n"
    "as.";

// Each text now has its own number, so those after the name move up by one: the path goes from p3
// to p4.
const std::string kBackReferencesRewritten =
    "(dp0\n"
    "S'Arcade'\n"
    "p1\n"
    "(lp2\n"
    "S'Arcade'\n"
    "p3\n"
    "aS'/boot/home/arc/run'\n"
    "p4\n"
    "aS''\n"
    "p5\n"
    "aI1\n"
    "aS'/boot/home/arc/'\n"
    "p6\n"
    "aS''\n"
    "p7\n"
    "as.";

// Stores the record under its own name, matching the key and first text in the examples.
SystemMap one_system(const SystemRecord& record) {
    SystemMap map;
    map.store(record.name, record);
    return map;
}

TEST(SettingsExamples, EmptyMapIsSixBytes) {
    EXPECT_EQ(kEmptyMap, std::string("\x28\x64\x70\x30\x0A\x2E", 6));
    EXPECT_EQ(write_settings(SystemMap{}), kEmptyMap);
    auto read = read_settings(kEmptyMap);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    EXPECT_EQ(read.value().count(), 0u);
}

TEST(SettingsExamples, OneSystemBothWays) {
    const SystemMap demo =
        one_system({"Demo", "/boot/home/demo/demo", "-f", 0, "/boot/home/demo/", ".dsk,.img"});
    ASSERT_EQ(kOneSystem.size(), 118u);
    EXPECT_EQ(write_settings(demo), kOneSystem);
    auto read = read_settings(kOneSystem);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    EXPECT_EQ(read.value(), demo);
}

TEST(SettingsExamples, BackReferencesReadAndAreWrittenOut) {
    ASSERT_EQ(kWithBackReferences.size(), 94u);
    auto read = read_settings(kWithBackReferences);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    const SystemMap arcade =
        one_system({"Arcade", "/boot/home/arc/run", "", 1, "/boot/home/arc/", ""});
    EXPECT_EQ(read.value(), arcade);
    EXPECT_TRUE(read.value().lookup("Arcade")->options_after());

    const std::string written = write_settings(read.value());
    // Writing out "g1" adds 10 bytes and "ag4" adds 4, so 94 becomes 108.
    EXPECT_EQ(written.size(), 108u);
    EXPECT_EQ(written, kBackReferencesRewritten);
    // This works because no text in this example contains the letter g.
    EXPECT_EQ(written.find('g'), std::string::npos);
}

}  // namespace
}  // namespace sysdeck
