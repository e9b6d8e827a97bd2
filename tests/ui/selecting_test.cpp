// Selecting a system shows its record in the form and its matching files in the file list;
// emptying the selection empties both; a Folder that cannot be listed is told in an alert.
#include "launcher_fixture.h"
#include "tests/support/captured_output.h"
#include "tests/support/files.h"
#include "tests/support/form.h"

using namespace sysdeck::test;

namespace {}  // namespace

TEST_F(LauncherTest, SelectingARowShowsItsRecordAndItsFiles) {
    ASSERT_NO_FATAL_FAILURE(open());

    w->click_row("tl", 0);
    EXPECT_EQ(w->selection("tl"), 0);
    EXPECT_EQ(w->form(), form_of(systems[0]));
    EXPECT_EQ(w->check_value(), 0);
    // Last four bytes against ".rom" and ".zip": subfolders and hidden names count, case
    // does not fold.
    EXPECT_EQ(w->rows("t32"),
              in_directory_order(roms, {"a.rom", kAwkwardName, "c.zip", ".hidden.rom", "sub.rom"}));

    w->click_row("tl", 1);
    EXPECT_EQ(w->form(), form_of(systems[1]));
    EXPECT_EQ(w->check_value(), 1);
    EXPECT_EQ(w->rows("t32"), directory_order(texts));

    // Back to a system stored with the flag off: the box is cleared again.
    w->click_row("tl", 0);
    EXPECT_EQ(w->form(), form_of(systems[0]));
    EXPECT_EQ(w->check_value(), 0);
    EXPECT_TRUE(alerts->seen().empty());
}

TEST_F(LauncherTest, EmptyingTheSelectionEmptiesTheFormAndTheFileList) {
    ASSERT_NO_FATAL_FAILURE(open());
    w->click_row("tl", 1);
    ASSERT_FALSE(w->rows("t32").empty());

    w->click_below_rows("tl");

    EXPECT_EQ(w->selection("tl"), -1);
    EXPECT_EQ(w->form(), std::vector<std::string>(5, ""));
    EXPECT_EQ(w->check_value(), 0);
    EXPECT_TRUE(w->rows("t32").empty());
    EXPECT_EQ(w->rows("tl"), (std::vector<std::string>{"Arcade", "Texts", "Broken"}));
}

enum class Unlistable { missing, regular_file, nul_byte };

struct UnlistableCase {
    const char* what;
    Unlistable folder;
    // Test listings name the case rather than dump its bytes.
    friend void PrintTo(const UnlistableCase& c, std::ostream* out) { *out << c.what; }
};

class UnlistableFolder : public LauncherTest, public testing::WithParamInterface<UnlistableCase> {};

TEST_P(UnlistableFolder, ShowsTheAlertAndLeavesTheFormFilled) {
    switch (GetParam().folder) {
        case Unlistable::missing:
            break;
        case Unlistable::regular_file:
            write_file(workspace.at("missing"), "a file");
            break;
        case Unlistable::nul_byte:
            // The bytes before the NUL name the folder of texts, which is not this Folder.
            systems[2].folder = texts + std::string("\0/more", 6);
            break;
    }
    ASSERT_NO_FATAL_FAILURE(open());

    {
        CapturedOutput errors(STDERR_FILENO);
        w->click_row("tl", 2);
        // One line names the folder, which the alert does not.
        const std::vector<std::string> lines = lines_starting(errors.text(), "sysdeck: ");
        ASSERT_EQ(lines.size(), 1u) << errors.text();
        const std::string folder = systems[2].folder.substr(0, systems[2].folder.find('\0'));
        EXPECT_NE(lines[0].find("\"" + folder), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("\"Broken\""), std::string::npos) << lines[0];
    }

    ASSERT_EQ(alerts->seen().size(), 1u);
    EXPECT_EQ(alerts->seen()[0].title, "Sysdeck Problem");
    EXPECT_EQ(alerts->seen()[0].text, "Invalid Folder Path");
    EXPECT_EQ(alerts->seen()[0].buttons, 1);
    EXPECT_EQ(alerts->seen()[0].first_button, "Ok");
    EXPECT_FALSE(alerts->seen()[0].warns);  // a notice of the launcher's own, as ever
    EXPECT_TRUE(w->rows("t32").empty());
    EXPECT_EQ(w->form(), form_of(systems[2]));
    EXPECT_EQ(w->selection("tl"), 2);
}

INSTANTIATE_TEST_SUITE_P(Folder, UnlistableFolder,
                         testing::Values(UnlistableCase{"missing", Unlistable::missing},
                                         UnlistableCase{"regular_file", Unlistable::regular_file},
                                         UnlistableCase{"nul_byte", Unlistable::nul_byte}),
                         [](const testing::TestParamInfo<UnlistableCase>& info) {
                             return std::string(info.param.what);
                         });
