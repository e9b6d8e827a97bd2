/*
 * Prepares the folders and system records on construction, but writes the settings and opens the
 * window only in open(), so a test can add systems in between.
 */
#include "launcher_fixture.h"

#include "tests/support/files.h"

namespace sysdeck::test {

LauncherTest::LauncherTest() {
    recorder = workspace.make_recorder("rec.sh");
    roms = workspace.make_folder(
        "roms", {"a.rom", kAwkwardName, "c.zip", "notes.txt", ".hidden.rom", "sub.rom/", "x.ROM"});
    texts = workspace.make_folder("texts", {"one.txt", "two.txt", "three.md"});
    systems = {
        {"Arcade", recorder, "-v --x", 0, roms + "/", ".rom,.zip"},
        {"Texts", recorder, "", 1, texts, ""},
        {"Broken", recorder, "-v", 0, workspace.at("missing") + "/", ""},
    };
}

void LauncherTest::open() {
    workspace.write_settings(systems);
    alerts = std::make_unique<AlertAnswerer>();
    w = std::make_unique<WindowUnderTest>();
    // A failure here returns only from open(), so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop.
    ASSERT_NE(w->window(), nullptr);
}

Shown LauncherTest::shown() const {
    return {w->rows("tl"), w->selection("tl"), w->form(), w->check_value(), w->rows("t32")};
}

std::vector<std::string> LauncherTest::in_directory_order(const std::string& folder,
                                                          const std::set<std::string>& wanted) {
    std::vector<std::string> names;
    // The directory gives the order; wanted names it lacks are dropped silently.
    for (const std::string& name : directory_order(folder)) {
        if (wanted.count(name) != 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> LauncherTest::wait_for_launches(std::size_t count) {
    // The count is the total so far, not new launches: after one launch, wait for 2. A timeout
    // fails the test but still returns the lines present, perhaps fewer than `count`.
    EXPECT_TRUE(wait_handling_events([&] { return workspace.recorded(recorder).size() >= count; }))
        << "expected " << count << " launches";
    return workspace.recorded(recorder);
}

}  // namespace sysdeck::test
