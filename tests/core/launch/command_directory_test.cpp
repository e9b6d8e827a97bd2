/*
 * Checks by a table which directory is derived from a command text, purely from its bytes and
 * without looking at the file system.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/launch/launching.h"

namespace sysdeck {
namespace {

TEST(CommandDirectory, IsTheTextUpToTheLastSlashWithTrailingSlashesRemoved) {
    struct Case {
        std::string_view command;
        std::string directory;
    };
    // A text without a slash gives an empty directory. Trailing slashes go only when something
    // else stands before them: "/boot/apps//emu" gives "/boot/apps", but "//emu" keeps "//".
    const std::vector<Case> cases{
        {"/boot/apps/Emu/emu", "/boot/apps/Emu"},
        {"/boot/apps//emu", "/boot/apps"},
        {"/emu", "/"},
        {"//emu", "//"},
        {"apps/emu", "apps"},
        {"emu", ""},
        {"", ""},
        {"/boot/apps/emu", "/boot/apps"},
        {"/boot/apps/", "/boot/apps"},
        {"///", "///"},
        // Not split into words: the last "/" of the whole text counts.
        {"/boot/apps/emu --config=/boot/home/emu.cfg", "/boot/apps/emu --config=/boot/home"},
        {"emu -c conf/x.cfg", "emu -c conf"},
        {"/My Apps/Emu 2/emu -f", "/My Apps/Emu 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(command_directory(c.command), c.directory) << "Command \"" << c.command << "\"";
}

}  // namespace
}  // namespace sysdeck
