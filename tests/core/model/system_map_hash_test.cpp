// The index's hash has a key of its own in every process: names chosen so that they all
// fall into one slot under one key spread out under another, and their load stays linear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/name_hash.h"
#include "core/model/system_map.h"
#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

constexpr NameHashKey kChosenKey{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
constexpr NameHashKey kOtherKey{0x1111111111111111ULL, 0x2222222222222222ULL};

// A file of `names`, each with a small record.
std::string file_of(const std::vector<std::string>& names) {
    SystemMap map;
    for (const std::string& name : names) map.store(name, {name, "/bin/true", "", 0, "", ""});
    return write_settings(map);
}

// Reads `bytes` with maps hashing under `key`; gives how many slots its index looked at.
std::uint64_t probes_reading(const std::string& bytes, const NameHashKey& key, std::size_t& slots) {
    const NameHashKey kept = process_name_hash_key();
    SystemMapTestAccess::set_hash_key(key);
    auto read = read_settings(bytes);
    SystemMapTestAccess::set_hash_key(kept);
    EXPECT_TRUE(read.ok()) << describe(read.error());
    if (!read.ok()) return 0;
    slots = SystemMapTestAccess::slot_count(read.value());
    return SystemMapTestAccess::probes(read.value());
}

TEST(SystemMapHash, NamesThatCollideUnderOneKeySpreadUnderAnother) {
    constexpr std::size_t kNames = 1000;
    // The slots that a file of so many names gets.
    std::vector<std::string> ordinary;
    for (std::size_t i = 0; i < kNames; ++i) ordinary.push_back("ordinary " + std::to_string(i));
    std::size_t slots = 0;
    probes_reading(file_of(ordinary), kChosenKey, slots);
    ASSERT_GT(slots, kNames);

    // Names whose hashes under the chosen key all point at slot 0.
    std::vector<std::string> colliding;
    for (std::size_t i = 0; colliding.size() < kNames; ++i) {
        std::string name = "name " + std::to_string(i);
        if ((hash_name(name, kChosenKey) & (slots - 1)) == 0) colliding.push_back(std::move(name));
    }
    const std::string bytes = file_of(colliding);

    std::size_t slots_read = 0;
    // Under the key they were chosen for, each name probes past all the ones before it.
    EXPECT_GT(probes_reading(bytes, kChosenKey, slots_read), kNames * kNames / 4);
    EXPECT_EQ(slots_read, slots);
    // Under any other key they are names like any others: a few probes each.
    EXPECT_LT(probes_reading(bytes, kOtherKey, slots_read), 3 * kNames);
}

}  // namespace
}  // namespace sysdeck
