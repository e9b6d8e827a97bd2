// The fixture of the settings-file tests: a temporary folder holding a "settings" folder,
// the settings path inside it, and small readers of what the disk holds afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/system_map.h"

namespace sysdeck {

class SettingsFile : public ::testing::Test {
protected:
    // mkdtemp() writes the unique name over the six X's in place, so `pattern` must be a writable
    // string and root_ is set after the call. The settings file itself is not created; path_ just
    // names it.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sysdeck-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directory(root_ / "settings");
        path_ = (root_ / "settings" / "systems.cfg").string();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A file that cannot be opened also gives "", so an empty result does not prove that the file
    // exists.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void put(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A set, because directory_iterator gives entries in no fixed order.
    static std::set<std::string> entries_of(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The second record holds what a format easily spoils: UTF-8, both quotes, a tab, a lone
    // backslash, and 4294967297 (2^32 + 1), which 32 bits would cut to 1.
    static SystemMap two_systems() {
        SystemMap map;
        map.store("Demo",
                  {"Demo", "/boot/home/demo/demo", "-f", 0, "/boot/home/demo/", ".dsk,.img"});
        map.store("Caf\xC3\xA9 'x'",
                  {"Caf\xC3\xA9 'x'", "run \"it\"", "-a\t-b", 4294967297, "", "\\"});
        return map;
    }
    // rfind() from position 0 can match at the very start alone, so this checks a prefix.
    static void expect_one_line_naming(const std::string& reason, const std::string& path) {
        EXPECT_EQ(reason.rfind(path + ": ", 0), 0u) << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    }

    std::filesystem::path root_;
    std::string path_;
};

}  // namespace sysdeck
