/*
 * Checks the three steps that build the shell line for a launch: quoting a word, finding the full
 * path of the chosen entry, and joining command, options and quoted path. The path is the only
 * part that gets quoted. The default folder and working directory are passed in as arguments, so
 * the expected paths do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/launch/launching.h"

namespace sysdeck {
namespace {

TEST(QuoteShellWord, WrapsInSingleQuotesAndWritesEachQuoteAsFourBytes) {
    struct Case {
        std::string_view path;
        std::string word;
    };
    // A quote cannot stand inside single quotes, so each one closes the word, adds an escaped
    // quote and opens the word again. Two quotes therefore become ten bytes: four for each, plus
    // the outer pair. Other bytes, a newline or 0xff included, stay as they are.
    const std::vector<Case> cases{
        {"", "''"},
        {"/data/a.rom", "'/data/a.rom'"},
        {"it's", "'it'\\''s'"},
        {"''", "''\\'''\\'''"},
        {"'", "''\\'''"},
        {"a b\t\"$x\";&*\\|`~!\n\xff", "'a b\t\"$x\";&*\\|`~!\n\xff'"},
    };
    for (const Case& c : cases) EXPECT_EQ(quote_shell_word(c.path), c.word) << c.path;
}

TEST(LaunchFilePath, NamesTheEntryWhereTheFileListFoundIt) {
    struct Case {
        std::string_view folder;
        std::string_view entry;
        std::string path;
    };
    // Default folder "/home/u/", launcher's working directory "/work/deck".
    const std::vector<Case> cases{
        {"/data/roms/", "a.rom", "/data/roms/a.rom"},
        {"/data/roms", "a.rom", "/data/roms/a.rom"},
        {"/data/roms//", "a.rom", "/data/roms//a.rom"},
        {"/", "a.rom", "/a.rom"},
        {"", "a.rom", "/home/u/a.rom"},
        {"roms", "a.rom", "/work/deck/roms/a.rom"},
        {"roms/", "a.rom", "/work/deck/roms/a.rom"},
        {"./roms", "a.rom", "/work/deck/./roms/a.rom"},
        {" /data", "a.rom", "/work/deck/ /data/a.rom"},
        {"/data/roms ", "a.rom", "/data/roms /a.rom"},
    };
    // A slash is added only where the folder does not end in one, and nothing is tidied: "//",
    // "./" and blanks survive. A leading blank makes " /data" relative, so the working directory
    // goes in front.
    for (const Case& c : cases)
        EXPECT_EQ(launch_file_path(c.folder, c.entry, "/home/u/", "/work/deck"), c.path)
            << "Folder \"" << c.folder << "\"";
    // A base of "/" must not lead to a doubled slash, whether it is the working directory or the
    // default folder.
    EXPECT_EQ(launch_file_path("roms", "a.rom", "/home/u/", "/"), "/roms/a.rom");
    EXPECT_EQ(launch_file_path("", "a.rom", "/", "/work"), "/a.rom");
}

TEST(ComposeCommandLine, JoinsCommandOptionsAndQuotedPathWithBothBlanksAlways) {
    struct Case {
        SystemRecord record;
        int options_after;
        std::string_view entry;
        std::string line;
    };
    // Zero puts the options before the path and any other value, 7 and -1 included, puts them
    // after it. An empty part still keeps its blank, so empty options give two blanks before the
    // path or one at the end of the line.
    const std::vector<Case> cases{
        {{"s", "/apps/emu", "-f -x", 0, "/roms/", ""}, 0, "a.rom", "/apps/emu -f -x '/roms/a.rom'"},
        {{"s", "/apps/emu", "-f -x", 0, "/roms/", ""}, 1, "a.rom", "/apps/emu '/roms/a.rom' -f -x"},
        {{"s", "/apps/emu", "-f", 0, "/roms/", ""}, 7, "a.rom", "/apps/emu '/roms/a.rom' -f"},
        {{"s", "/apps/emu", "-f", 0, "/roms/", ""}, -1, "a.rom", "/apps/emu '/roms/a.rom' -f"},
        {{"s", "/apps/emu", "", 0, "/roms/", ""}, 0, "a.rom", "/apps/emu  '/roms/a.rom'"},
        {{"s", "/apps/emu", "", 0, "/roms/", ""}, 1, "a.rom", "/apps/emu '/roms/a.rom' "},
        {{"s", "", "", 0, "/roms/", ""}, 0, "a.rom", "  '/roms/a.rom'"},
        // The stored flag is not consulted; the live one decides.
        {{"s", "/apps/emu", "-f", 1, "/roms/", ""}, 0, "a.rom", "/apps/emu -f '/roms/a.rom'"},
        // Command and options are shell text and go in unchanged.
        {{"s", "/apps/emu $X", "-o \"x y\" 2>/dev/null", 0, "/roms", ""},
         0,
         "it's a.rom",
         "/apps/emu $X -o \"x y\" 2>/dev/null '/roms/it'\\''s a.rom'"},
        {{"s", "/apps/emu", "-f", 0, "", ""}, 0, "a.rom", "/apps/emu -f '/home/u/a.rom'"},
        {{"s", "/apps/emu", "-f", 0, "roms", ""},
         1,
         "a.rom",
         "/apps/emu '/work/deck/roms/a.rom' -f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            compose_command_line(c.record, c.options_after, c.entry, "/home/u/", "/work/deck"),
            c.line);
}

}  // namespace
}  // namespace sysdeck
