// A workspace with three stored systems whose command records its launches, fixture
// folders of files, and the window opened on it, for the tests of the window's actions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/model/system_record.h"
#include "window_harness.h"
#include "workspace.h"

namespace sysdeck::test {

// What the window shows, for comparing before and after an action.
struct Shown {
    std::vector<std::string> systems;
    int32 selected = -1;
    std::vector<std::string> form;
    int32 check = 0;
    std::vector<std::string> files;
    bool operator==(const Shown&) const = default;
};

class LauncherTest : public testing::Test {
protected:
    LauncherTest();

    // Writes `systems` and opens the window on the workspace.
    void open();
    Shown shown() const;
    // The names of `folder` that are in `wanted`, in the directory's order.
    static std::vector<std::string> in_directory_order(const std::string& folder,
                                                       const std::set<std::string>& wanted);
    // Waits until the recorder has written `count` lines, and gives them.
    std::vector<std::string> wait_for_launches(std::size_t count);

    Workspace workspace{std::string("(dp0\n.")};
    std::string recorder;  // the command of every system: records its launches
    std::string roms;      // a folder of mixed files, named without a trailing "/"
    std::string texts;     // a folder of text files
    // Arcade (options before the file, Folder with "/", filtered), Texts (options after
    // the file, Folder without "/", no filter), Broken (its Folder does not exist).
    std::vector<SystemRecord> systems;
    std::unique_ptr<AlertAnswerer> alerts;
    std::unique_ptr<WindowUnderTest> w;
};

// The entry of `roms` whose name holds shell characters.
inline const std::string kAwkwardName = "b b'$;.rom";

}  // namespace sysdeck::test
