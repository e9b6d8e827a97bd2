/*
 * Checks that the map of systems behaves as a dictionary from exact bytes to records that also
 * remembers the order of insertion. Each test fills a map of its own through store, then reads it
 * by lookup and by entries or names, so that the index and the order are both tested after an
 * edit. The later tests strain the arena that holds the texts, by replacing and removing records
 * many times and by editing a map loaded through read_settings.
 */
#include "core/model/system_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

SystemRecord record_named(const std::string& name, const std::string& command = "/bin/cat") {
    return SystemRecord{name, command, "", 0, "/tmp/", ""};
}

std::vector<std::string> names_of(const SystemMap& map) {
    std::vector<std::string> out;
    // Copies each name out of its view, so the result stays good when the map is edited
    // afterwards.
    for (std::string_view name : map.names()) out.emplace_back(name);
    return out;
}

TEST(SystemMap, KeepsInsertionOrderAndReplacesInPlace) {
    SystemMap map;
    map.store("b", record_named("b"));
    map.store("a", record_named("a"));
    map.store("c", record_named("c"));
    // A second store under a known name must change the record but neither the count nor the
    // place: "a" stays between "b" and "c".
    map.store("a", record_named("a", "/bin/wc"));
    EXPECT_EQ(map.count(), 3u);
    EXPECT_EQ(names_of(map), (std::vector<std::string>{"b", "a", "c"}));
    ASSERT_TRUE(map.lookup("a"));
    EXPECT_EQ(map.lookup("a")->command(), "/bin/wc");
    EXPECT_EQ(map.entries()[1].record.command(), "/bin/wc");
}

TEST(SystemMap, KeysAreExactBytes) {
    SystemMap map;
    // The keys with a NUL or odd bytes are given their length, since a conversion from a plain
    // literal would stop at the NUL and yield the empty key, which is already in the list.
    const std::vector<std::string> keys{
        "Demo", "demo", "Demo ", "", std::string("\0x", 2), std::string("\xff\xfe", 2)};
    for (const std::string& key : keys) map.store(key, record_named(key));
    EXPECT_EQ(map.count(), keys.size());
    for (const std::string& key : keys) {
        ASSERT_TRUE(map.contains(key)) << key;
        EXPECT_EQ(map.lookup(key)->name(), key);
    }
    EXPECT_FALSE(map.contains("DEMO"));
    // A lone NUL and "x" are the two halves of a stored key; neither may be found by itself.
    EXPECT_FALSE(map.contains(std::string("\0", 1)));
    EXPECT_FALSE(map.lookup("x"));
}

TEST(SystemMap, RemoveTakesOneEntryAndKeepsTheOthersFindable) {
    SystemMap map;
    for (int i = 0; i < 100; ++i)
        map.store("s" + std::to_string(i), record_named(std::to_string(i)));
    map.remove("s40");
    // Removing a name that is not there changes nothing, as the count of 99 shows.
    map.remove("missing");
    EXPECT_EQ(map.count(), 99u);
    EXPECT_FALSE(map.contains("s40"));
    for (int i = 0; i < 100; ++i) {
        if (i == 40) continue;
        const std::optional<RecordView> found = map.lookup("s" + std::to_string(i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->name(), std::to_string(i));
    }
    // The entries behind the gap move up by one, so place 40 now holds "s41". Stored again, "s40"
    // goes to the end and not back to its old place.
    EXPECT_EQ(map.entries()[40].name, "s41");
    map.store("s40", record_named("again"));
    EXPECT_EQ(map.entries().back().name, "s40");
}

TEST(SystemMap, EmptyMapAnswersEveryQuery) {
    SystemMap map;
    EXPECT_EQ(map.count(), 0u);
    EXPECT_FALSE(map.contains(""));
    EXPECT_FALSE(map.lookup(""));
    map.remove("");
    EXPECT_TRUE(map.names().empty());
}

TEST(SystemMap, ReplaceAllTakesTheWholeContent) {
    SystemMap map;
    map.store("old", record_named("old"));
    SystemMap other;
    other.store("new", record_named("new"));
    map.replace_all(other);
    EXPECT_EQ(map, other);
    EXPECT_FALSE(map.contains("old"));
}

TEST(SystemMap, EditingGivesBackTheBytesOfOldRecords) {
    // Each store replaces a record of a kilobyte: the arena's bytes are given back once
    // more than half of them are unused, and it at most doubles when it grows, so it
    // never holds more than four times what the records use.
    SystemMap map;
    map.store("kept", record_named("kept", "/bin/kept"));
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "s" + std::to_string(i % 10);
        // Ten names take turns, so from the second round on a store replaces a record or brings
        // back a removed one. The letter changes with i, which shows whether the newest text was
        // kept.
        map.store(name, record_named(name, std::string(1000, static_cast<char>('a' + i % 26))));
        // Takes a name three places ahead, so it is not the one just stored. At i = 0 that is
        // "s3", which does not exist yet.
        if (i % 7 == 0) map.remove("s" + std::to_string((i + 3) % 10));
        std::size_t used = 0;
        for (const SystemMap::Entry& entry : map.entries()) {
            used +=
                entry.name.size() + entry.record.command().size() + entry.record.folder().size();
        }
        ASSERT_LE(SystemMapTestAccess::arena_bytes(map), 4 * used + 2000) << i;
    }
    EXPECT_EQ(map.lookup("kept")->command(), "/bin/kept");
    // The last round, i = 1999, stored "s9" and removed nothing, as 1999 is not a multiple of 7.
    EXPECT_EQ(map.lookup("s9")->command(), std::string(1000, static_cast<char>('a' + 1999 % 26)));
}

TEST(SystemMap, RecordsReadFromAFileSurviveEditing) {
    // Texts shared by back-references, and a record replaced by a later one: the loaded
    // texts are not in the order of their records, and must move whole when the map
    // gives bytes back.
    const std::string bytes =
        "(dp0\nS'a'\np1\n(lp2\ng1\naS'shared command'\np3\naS''\np4\naI1\naS'/a/'\np5\nag4\nas"
        "S'b'\n(lS'b'\nag3\nag4\naI0\naS'/b/'\naS'.x'\nas"
        "S'a'\n(lS'a'\naS'later'\nag4\naI0\naS'/a2/'\nag4\nas.";
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    SystemMap map = read.value();
    // Each round after the first discards a command of 100 bytes, so unused bytes pile up until
    // the map has to move its texts.
    for (int i = 0; i < 50; ++i) map.store("c", record_named("c", std::string(100, 'c')));
    // The name passed in lies in the map's own storage, so store must still read it correctly if
    // that storage moves while the record is replaced.
    map.store(map.entries()[1].name, record_named("b", "again"));  // a name from the map itself
    EXPECT_EQ(*map.lookup("a"), (SystemRecord{"a", "later", "", 0, "/a2/", ""}));
    EXPECT_EQ(*map.lookup("b"), (SystemRecord{"b", "again", "", 0, "/tmp/", ""}));
    EXPECT_EQ(map.lookup("c")->command(), std::string(100, 'c'));
    EXPECT_EQ(names_of(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(read.value().lookup("b")->command(), "shared command");  // the copy is its own
}

TEST(SystemRecord, OnlyOneCountsAsOn) {
    // 4294967297 is 2 to the power 32 plus 1: cut to 32 bits it would become 1 and count as on, so
    // the flag must be compared at its full width.
    for (std::int64_t flag :
         {std::int64_t{0}, std::int64_t{2}, std::int64_t{-1}, std::int64_t{4294967297}}) {
        EXPECT_FALSE(RecordView(SystemRecord{"", "", "", flag, "", ""}).options_after()) << flag;
    }
    EXPECT_TRUE(RecordView(SystemRecord{"", "", "", 1, "", ""}).options_after());
}

}  // namespace
}  // namespace sysdeck
