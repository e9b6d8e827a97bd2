/*
 * Runs command lines through the option parser and compares each field of the result with a table.
 * A row's words become an argv like the one main() gets, and the parsed answer, start folder,
 * mistake, log switch and unknown options are checked for every row. The arguments left for the
 * toolkit are checked just for rows with neither an answer nor a mistake. A separate test covers
 * the line that reports an unknown option.
 */
#include "core/start/program_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace sysdeck {
namespace {

using Answer = ProgramOptions::Answer;

// Rows fill the fields by position, so a new field belongs at the end with a default, as `log` and
// `unknown` have; otherwise the existing rows would shift or need changing.
struct OptionsCase {
    std::string name;
    std::vector<std::string> arguments;  // after argv[0]
    Answer answer;
    StartFolder start;
    // Filled just in the rows whose start is `named`; the others expect it to stay empty.
    std::string directory;
    std::string mistake;                    // empty: none
    std::vector<std::string> remaining;     // after argv[0]; checked when there is no answer
    bool log = false;                       // --log was given
    std::vector<std::string> unknown = {};  // the options not understood, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionsCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

class ProgramOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, ReadsTheProgramsOwnOptionsAndLeavesTheRest) {
    const OptionsCase& c = GetParam();
    // Owns the characters that argv points to. All words are added before a pointer is taken,
    // because a growing vector moves its strings and short ones keep their characters inside the
    // object.
    std::vector<std::string> words = {"sysdeck"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // argv ends with a null pointer, as main()'s does, and argc does not count it: for "--help"
    // argc is 2 and argv holds three pointers.
    argv.push_back(nullptr);

    const ProgramOptions options =
        parse_program_options(static_cast<int>(words.size()), argv.data());

    EXPECT_EQ(options.answer, c.answer);
    EXPECT_EQ(options.start, c.start);
    EXPECT_EQ(options.directory, c.directory);
    EXPECT_EQ(options.mistake, c.mistake);
    EXPECT_EQ(options.log, c.log);
    EXPECT_EQ(options.unknown, c.unknown);
    // With an answer or a mistake `remaining` is not compared, so the {} in such rows says nothing
    // about what the parser leaves there.
    if (c.answer != Answer::none || !c.mistake.empty()) return;
    // Guards front() and the begin() + 1 below, which need at least the program's name.
    ASSERT_FALSE(options.remaining.empty());
    // The very strings of argv, not copies: they live as long as the program, as the
    // toolkit's start needs.
    EXPECT_EQ(options.remaining.front(), argv.front());
    // Skips the program's name and copies the rest into strings, so that the comparison is by text
    // and not by pointer.
    std::vector<std::string> remaining(options.remaining.begin() + 1, options.remaining.end());
    EXPECT_EQ(remaining, c.remaining);
}

// Shared by the rows for "--directory" without a value and with an empty one. The rows for -C
// spell out their text, because the message repeats the option as it was typed.
const std::string kNeedsFolder =
    "the option --directory needs a folder, as in: sysdeck --directory DIR";

// The first answer wins but the last start does: "-C a --user-folder --directory b" ends at "b". A
// folder option takes the next word even if it is "--help", while an empty one is a mistake that
// leaves the start at `working` and keeps a later "--help" from answering. In the unknown options'
// row the first "-V" is reported, but the second follows "-platform" and stays as its value. "--"
// stays in the rest, with everything after it. Row names become test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramOptionsTest,
    ::testing::Values(
        OptionsCase{"Nothing", {}, Answer::none, StartFolder::working, "", "", {}},
        OptionsCase{"Help", {"--help"}, Answer::help, StartFolder::working, "", "", {}},
        OptionsCase{"ShortHelp", {"-h"}, Answer::help, StartFolder::working, "", "", {}},
        OptionsCase{"Version", {"--version"}, Answer::version, StartFolder::working, "", "", {}},
        OptionsCase{"FirstAnswerWins",
                    {"--version", "--help"},
                    Answer::version,
                    StartFolder::working,
                    "",
                    "",
                    {}},
        OptionsCase{"AnswerAfterAStart",
                    {"--user-folder", "--help"},
                    Answer::help,
                    StartFolder::per_user,
                    "",
                    "",
                    {}},
        OptionsCase{
            "UserFolder", {"--user-folder"}, Answer::none, StartFolder::per_user, "", "", {}},
        OptionsCase{"Log", {"--log"}, Answer::none, StartFolder::working, "", "", {}, true},
        OptionsCase{"DesktopEntrysLine",
                    {"--user-folder", "--log"},
                    Answer::none,
                    StartFolder::per_user,
                    "",
                    "",
                    {},
                    true},
        OptionsCase{"LogAfterTheEndOfOptionsIsLeft",
                    {"--", "--log"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "",
                    {"--", "--log"}},
        OptionsCase{"DirectoryAsNextWord",
                    {"--directory", "/data/games"},
                    Answer::none,
                    StartFolder::named,
                    "/data/games",
                    "",
                    {}},
        OptionsCase{"DirectoryWithEquals",
                    {"--directory=rel/ws"},
                    Answer::none,
                    StartFolder::named,
                    "rel/ws",
                    "",
                    {}},
        OptionsCase{"ShortDirectory", {"-C", "ws"}, Answer::none, StartFolder::named, "ws", "", {}},
        OptionsCase{"ValueLooksLikeAnOption",
                    {"-C", "--help"},
                    Answer::none,
                    StartFolder::named,
                    "--help",
                    "",
                    {}},
        OptionsCase{"LastStartWins",
                    {"-C", "a", "--user-folder", "--directory", "b"},
                    Answer::none,
                    StartFolder::named,
                    "b",
                    "",
                    {}},
        OptionsCase{"DirectoryWithoutValue",
                    {"--directory"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    kNeedsFolder,
                    {}},
        OptionsCase{"DirectoryWithEmptyValue",
                    {"--directory="},
                    Answer::none,
                    StartFolder::working,
                    "",
                    kNeedsFolder,
                    {}},
        OptionsCase{"ShortDirectoryWithoutValue",
                    {"-C"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "the option -C needs a folder, as in: sysdeck -C DIR",
                    {}},
        OptionsCase{"MistakeBeforeAnswer",
                    {"-C", "", "--help"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "the option -C needs a folder, as in: sysdeck -C DIR",
                    {}},
        OptionsCase{"ToolkitOptionsAndPlainArgumentsStay",
                    {"-platform", "offscreen", "--user-folder", "file.txt", "--display", ":3", "-"},
                    Answer::none,
                    StartFolder::per_user,
                    "",
                    "",
                    {"-platform", "offscreen", "file.txt", "--display", ":3", "-"}},
        OptionsCase{"UnknownOptionsAreNamedAndLeftOut",
                    {"--user-foldr", "-V", "-platform", "-V", "--frobnicate=1", "game.rom"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "",
                    {"-platform", "-V", "game.rom"},
                    false,
                    {"--user-foldr", "-V", "--frobnicate=1"}},
        OptionsCase{
            "ShortDirectoryJoined", {"-Cws"}, Answer::none, StartFolder::named, "ws", "", {}},
        OptionsCase{"OptionsAfterTheEndOfOptionsAreNotJudged",
                    {"--", "--user-foldr"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "",
                    {"--", "--user-foldr"}},
        OptionsCase{"DoubleDashEndsTheOptions",
                    {"--", "--help", "-C", "x"},
                    Answer::none,
                    StartFolder::working,
                    "",
                    "",
                    {"--", "--help", "-C", "x"}}),
    [](const auto& info) { return info.param.name; });

// The newline byte comes out as two characters, a backslash and an "n", inside the quotes.
TEST(UnknownOptionLine, NamesTheOptionQuotedAndPointsToTheHelp) {
    EXPECT_EQ(unknown_option_line("--user-foldr"),
              "ignoring unknown option \"--user-foldr\" (sysdeck --help lists the options)");
    // A newline in an option still gives one line.
    EXPECT_EQ(unknown_option_line("-x\ny"),
              "ignoring unknown option \"-x\\ny\" (sysdeck --help lists the options)");
}

}  // namespace
}  // namespace sysdeck
