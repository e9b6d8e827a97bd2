/*
 * Checks the extension filter by tables, without reading a folder: first how an extensions text is
 * cut into pieces, then how a name is compared with such pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_list.h"

namespace sysdeck {
namespace {

TEST(ExtensionPieces, CutAtEveryCommaKeepingEmptyPiecesAndBlanks) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> pieces;
    };
    // The count of pieces is the count of commas plus one: "a,,b," has three commas and gives four
    // pieces, and an empty text still gives one empty piece.
    const std::vector<Case> cases{
        {".rom", {".rom"}}, {".rom,.zip", {".rom", ".zip"}}, {".rom, .zip", {".rom", " .zip"}},
        {",", {"", ""}},    {"a,,b,", {"a", "", "b", ""}},   {" .Rom ", {" .Rom "}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(extension_pieces(c.text), c.pieces) << c.text;
}

TEST(MatchesExtension, ComparesTheLastFourBytesOrTheWholeShorterName) {
    struct Case {
        std::string_view name;
        std::vector<std::string_view> pieces;
        bool matches;
    };
    // "game.rom" is judged by ".rom" alone, so the piece "rom" fails, while the three-byte name
    // "rom" is compared whole. ".tar.gz" fails even against itself because its last four bytes are
    // "r.gz".
    const std::vector<Case> cases{
        {"game.rom", {".rom"}, true},
        {".rom", {".rom"}, true},
        {"game.rom", {".zip", ".rom"}, true},
        {"game.ROM", {".rom"}, false},
        {"game.rom", {"rom"}, false},
        {"rom", {"rom"}, true},
        {"xrom", {"rom"}, false},
        {"a.tar.gz", {".tar.gz"}, false},
        {".tar.gz", {".tar.gz"}, false},
        {"game.rom", {""}, false},
        {"game\xe9\xff", {"e\xe9\xff"}, false},
        {"game\xe9\xff", {"me\xe9\xff"}, true},
        {std::string_view("a\0.gb", 5), {std::string_view("\0.gb", 4)}, true},
        {"game.rom", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(matches_extension(c.name, c.pieces), c.matches) << c.name;
}

}  // namespace
}  // namespace sysdeck
