// The fixture of the settings-file tests: a temporary folder holding a "settings" folder,
// the settings path inside it, and the two systems the tests store; and the disk steps
// that the tests' own rewrite steps fall back on. Files are made and read with
// tests/support/files.h.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/model/system_map.h"
#include "core/settings/file/settings_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace sysdeck {

inline int write_fine(int fd, std::string_view bytes) {
    return disk_rewrite_steps().write_all(fd, bytes);
}
inline int sync_fine(int fd) { return disk_rewrite_steps().sync(fd); }
// Ends the process once the bytes are written, as a crash half-way through the rewrite does.
[[noreturn]] inline int crash_after_writing(int fd, std::string_view bytes) {
    write_fine(fd, bytes);
    ::_exit(3);
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(root_ / "settings"); }

    static SystemMap two_systems() {
        SystemMap map;
        map.store("Demo",
                  {"Demo", "/boot/home/demo/demo", "-f", 0, "/boot/home/demo/", ".dsk,.img"});
        map.store("Caf\xC3\xA9 'x'",
                  {"Caf\xC3\xA9 'x'", "run \"it\"", "-a\t-b", 4294967297, "", "\\"});
        return map;
    }
    static void expect_one_line_naming(const std::string& reason, const std::string& path) {
        EXPECT_EQ(reason.rfind(path + ": ", 0), 0u) << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    }

    // Some tests load as an unprivileged user.
    test::TempFolder temp_{test::TempFolder::Reach::every_user};
    const std::filesystem::path root_{temp_.path()};
    const std::string path_ = (root_ / "settings" / "systems.cfg").string();
};

}  // namespace sysdeck
