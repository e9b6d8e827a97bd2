// The reader's stack machine: what every bad input fails with and where, and the rules
// for integers, memo arguments, equal keys and the bytes after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/format/settings_format.h"
#include "settings_test_files.h"

namespace sysdeck {
namespace {

// One row of the table below. The bytes are a whole input rather than a fragment, so the expected
// offset counts from 0 at the first byte given to read_settings. The name serves just to tell the
// rows apart in a failure message.
struct BadInput {
    std::string name;
    std::string bytes;
    ReadErrorKind kind;
    // What the offset points at depends on the kind: the size of the data for an early end, the
    // opcode for a stack, mark or memo failure, the first byte of the argument for an integer, and
    // the exact byte inside or after the text for a quoted one.
    std::size_t offset;
};

// A file of the one system "k" whose sequence holds `values` (argument lines, each
// appended with "a"). The sequence is made by the "l" at byte 11.
std::string file_of_record(const std::vector<std::string>& values) {
    // The sequence starts empty and joins the stack above the key, so each "a" appends to it in
    // order. The prefix is twelve bytes: five for "(dp0\n", five for "S'k'\n", then "(" at 10 and
    // "l" at 11. Changing the key's length here moves kRecordAt too.
    std::string bytes = "(dp0\nS'k'\n(l";
    for (const std::string& value : values) bytes += value + "\na";
    // The "s" takes key and sequence off the stack and puts them into the map, which is then on
    // top as the result when "." ends the data.
    return bytes + "s.";
}
// A malformed record is reported where its sequence was made, not at the value that is wrong, so
// rows with different bad values share this offset.
constexpr std::size_t kRecordAt = 11;

// Rows that differ in one detail pin where one kind gives way to another. With one value on the
// stack "s" fails as stack_empty, but with two and no map below them it fails as wrong_type; "a"
// already gives wrong_type with one value, because that is the value to append and nothing lies
// under it.
TEST(SettingsReader, BadInputsFailWithTheirKindAndOffset) {
    using K = ReadErrorKind;
    // Example for the offsets: in "(dp0\nS'ab\\'\n." the S is byte 5, the opening quote 6, a and b
    // 7 and 8, the backslash 9 and the escaped quote 10. The text therefore stays open up to the
    // LF at 11, which is the offset expected. A bad hex escape is instead placed at its backslash,
    // byte 7 in "(dp0\nS'\\x4'\n.".
    const std::vector<BadInput> cases{
        {"empty data", "", K::early_end, 0},
        {"no final stop", "(dp0\n", K::early_end, 5},
        {"argument without LF", "(dp0", K::early_end, 4},
        {"text argument without LF", "(dp0\nS'a'", K::early_end, 9},
        {"unknown opcode", "(dp0\nZ", K::unknown_opcode, 5},
        {"unknown opcode byte 0xff", "(dp0\n\xff.", K::unknown_opcode, 5},
        {"stray LF is no opcode", "(dp0\n\n.", K::unknown_opcode, 5},
        {"text without quotes", "(dp0\nSabc\n.", K::unsafe_quoted_text, 6},
        {"empty text argument", "(dp0\nS\n.", K::unsafe_quoted_text, 6},
        {"no closing quote", "(dp0\nS'abc\n.", K::unsafe_quoted_text, 10},
        {"only later quote escaped", "(dp0\nS'ab\\'\n.", K::unsafe_quoted_text, 11},
        {"printable after quote", "(dp0\nS'a'b\n.", K::unsafe_quoted_text, 9},
        {"hex escape with one digit", "(dp0\nS'\\x4'\n.", K::bad_escape, 7},
        {"hex escape with no digit", "(dp0\nS'ab\\xz0'\n.", K::bad_escape, 9},
        {"empty integer", "(dp0\nI\n.", K::bad_integer, 6},
        {"integer with letters", "(dp0\nI0x10\n.", K::bad_integer, 6},
        {"integer sign alone", "(dp0\nI-\n.", K::bad_integer, 6},
        {"integer with two signs", "(dp0\nI+-1\n.", K::bad_integer, 6},
        {"long with a blank after the sign", "(dp0\nL- 1L\n.", K::bad_integer, 6},
        {"integer two numbers", "(dp0\nI1 2\n.", K::bad_integer, 6},
        {"integer with long suffix", "(dp0\nI1L\n.", K::bad_integer, 6},
        {"integer with LF blank", "(dp0\nI1\n\n.", K::unknown_opcode, 8},
        {"long with two suffixes", "(dp0\nL1LL\n.", K::bad_integer, 6},
        {"long suffix alone", "(dp0\nLL\n.", K::bad_integer, 6},
        {"long with blank before suffix", "(dp0\nL1 L\n.", K::bad_integer, 6},
        {"integer above the range", "(dp0\nI9223372036854775808\n.", K::integer_out_of_range, 6},
        {"integer below the range", "(dp0\nI-9223372036854775809\n.", K::integer_out_of_range, 6},
        {"long above the range", "(dp0\nL99999999999999999999L\n.", K::integer_out_of_range, 6},
        {"unknown memo", "(dp0\ng1\n.", K::unknown_memo, 5},
        {"memo matched on exact bytes", "(dp01\ng1\n.", K::unknown_memo, 6},
        {"memo with a blank is another memo", "(dp0\ng0 \n.", K::unknown_memo, 5},
        {"stop on empty stack", ".", K::stack_empty, 0},
        {"put on empty stack", "p0\n.", K::stack_empty, 0},
        {"append on empty stack", "a", K::stack_empty, 0},
        {"set item with one value", "(ds", K::stack_empty, 2},
        {"sequence without mark", "l.", K::no_mark, 0},
        {"map without mark", "I1\nI2\nd.", K::no_mark, 6},
        {"mark used up by a map", "(d(dd", K::no_mark, 4},
        {"odd map", "(I1\nI2\nI3\nd.", K::odd_map, 10},
        {"append to a map", "(dp0\nS'a'\na", K::wrong_type, 10},
        {"append with nothing below", "I1\na", K::wrong_type, 3},
        {"append to a mark", "(I1\na", K::wrong_type, 4},
        {"set item into a sequence", "(lS'a'\nS'b'\ns", K::wrong_type, 12},
        {"set item with nothing below", "I1\nI2\ns", K::wrong_type, 6},
        {"result a sequence", "(l.", K::not_map_of_sequences, 2},
        {"result a text", "S'a'\n.", K::not_map_of_sequences, 5},
        {"result a mark", "(.", K::not_map_of_sequences, 1},
        {"key an integer", "(dI1\n(ls.", K::not_map_of_sequences, 2},
        {"value a text", "(dS'a'\nS'b'\ns.", K::not_map_of_sequences, 7},
        {"value the key's text again", "(dS'a'\nS'a'\ns.", K::not_map_of_sequences, 7},
        {"value a map", "(dS'a'\n(ds.", K::not_map_of_sequences, 8},
        {"record of five values", file_of_record({"S'k'", "S''", "S''", "I0", "S''"}),
         K::malformed_record, kRecordAt},
        {"record of seven values",
         file_of_record({"S'k'", "S''", "S''", "I0", "S''", "S''", "S''"}), K::malformed_record,
         kRecordAt},
        {"empty record", file_of_record({}), K::malformed_record, kRecordAt},
        {"flag a text", file_of_record({"S'k'", "S''", "S''", "S'1'", "S''", "S''"}),
         K::malformed_record, kRecordAt},
        {"name an integer", file_of_record({"I0", "S''", "S''", "I0", "S''", "S''"}),
         K::malformed_record, kRecordAt},
        {"field a sequence", file_of_record({"S'k'", "S''", "(lp9", "I0", "S''", "S''"}),
         K::malformed_record, kRecordAt},
        {"field a mark", "(dp0\nS'k'\n(l(aS''\naS''\naI0\naS''\naS''\nas.", K::malformed_record,
         kRecordAt},
    };
    for (const BadInput& c : cases) {
        // An input that reads successfully has no error to look at, so the test stops there. A
        // wrong kind or offset is just recorded, and the remaining rows still run.
        auto read = read_settings(c.bytes);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error().kind, c.kind) << c.name << ": " << describe(read.error());
        EXPECT_EQ(read.error().offset, c.offset) << c.name << ": " << describe(read.error());
    }
}

TEST(SettingsReader, FailuresReadAsOneLine) {
    // The Z comes after five bytes of map, five of text and three of "p1\n", hence byte 13. A
    // printable opcode is shown in quotes, while the control byte in the next check is shown as
    // hex.
    EXPECT_EQ(describe(read_settings("(dp0\nS'a'\np1\nZ").error()),
              "at byte 13: unknown opcode 'Z'");
    EXPECT_EQ(describe(read_settings("(dp0\n\x01").error()), "at byte 5: unknown opcode 0x01");
    EXPECT_EQ(describe(read_settings("(dp0\n").error()),
              "at byte 5: early end of the data before an opcode");
    EXPECT_EQ(describe(read_settings("(dp0\nS'a'x\n.").error()),
              "at byte 9: unsafe quoted text (expected a text between matching quotes, with "
              "nothing printable after the closing one)");
    // The offset is that of the argument, one past the "I" at byte 5, and the argument itself is
    // quoted in the message.
    EXPECT_EQ(describe(read_settings("(dp0\nI1x\n.").error()),
              "at byte 6: bad integer \"1x\" (expected a decimal integer)");
    EXPECT_EQ(describe(read_settings("d.").error()),
              "at byte 0: no mark (expected a '(' somewhere before this opcode)");

    // Positions in the message count from 0, so the text standing fourth, where the flag belongs,
    // is at position 3.
    const auto flag_text =
        read_settings(file_of_record({"S'k'", "S''", "S''", "S'1'", "S''", "S''"})).error();
    EXPECT_EQ(
        describe(flag_text),
        "at byte 11: malformed record (system \"k\" has a text at position 3, not an integer)");
    // The key and the sequence's first value differ here, which shows that the message names the
    // system by its key: "Demo's", not "x".
    const auto short_record = read_settings("(dp0\nS\"Demo's\"\n(S'x'\nls.").error();
    EXPECT_EQ(short_record.detail, "(system \"Demo's\" has 1 values, not 6)");

    // Hostile keys and arguments cannot make the line long or put control bytes into it.
    for (const std::string& hostile :
         {"(dS'" + std::string(10000, 'x') + "\\n'\n(ls.",
          "(dI" + std::string(10000, '\t') + "x\n.", "(dg" + std::string(10000, '\r') + "\n."}) {
        // The three inputs reach different messages: an empty record under a very long key that
        // ends in an escaped LF, a bad integer of tabs, and an unknown memo of carriage returns.
        // Each would put about 10,000 bytes into the line if it were copied in whole.
        const std::string line = describe(read_settings(hostile).error());
        EXPECT_LT(line.size(), 200u) << line;
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // negative and compare as lower than 0x20.
        for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << line;
    }
}

TEST(SettingsReader, IntegersKeepTheirExactValue) {
    struct Case {
        std::string line;
        std::int64_t value;
    };
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1 and turn the flag on. The two
    // ends of the 64-bit range must still read; one step beyond them is integer_out_of_range in
    // the table of bad inputs.
    const std::vector<Case> cases{
        {"I1", 1},
        {"I 1 ", 1},
        {"I\t\v\f\r 1\r\t ", 1},
        {"I+1", 1},
        {"I-0", 0},
        {"I007", 7},
        {"I4294967297", 4294967297},  // off: only 1 counts as on, never wrapped
        {"I-1", -1},
        {"I9223372036854775807", INT64_MAX},
        {"I-9223372036854775808", INT64_MIN},
        {"L1", 1},
        {"L1L", 1},
        {"L -12L ", -12},
        {"L+3", 3},
        {"L-9223372036854775808L", INT64_MIN},
    };
    for (const Case& c : cases) {
        auto read = read_settings(test::file_with_flag_line(c.line));
        ASSERT_TRUE(read.ok()) << c.line << ": " << describe(read.error());
        const std::optional<RecordView> record = read.value().lookup("k");
        ASSERT_TRUE(record);
        // The number from the file is kept beside the on/off meaning derived from it. For "I-1"
        // the first is -1 and the second is false, so a test for nonzero would be wrong.
        EXPECT_EQ(record->options_after_file(), c.value) << c.line;
        EXPECT_EQ(record->options_after(), c.value == 1) << c.line;
    }
}

TEST(SettingsReader, LaterEqualKeyWinsInTheEarlierPlace) {
    const std::string bytes =
        "(dp0\n"
        "S'a'\n(lS'a'\naS'first'\naS''\naI0\naS''\naS''\nas"
        "S'b'\n(lS'b'\naS''\naS''\naI0\naS''\naS''\nas"
        "S'a'\n(lS'a'\naS'second'\naS''\naI1\naS''\naS''\nas.";
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    // Three items give two entries: the second "a" replaces the record at index 0 and leaves "b"
    // at index 1.
    ASSERT_EQ(read.value().count(), 2u);
    EXPECT_EQ(read.value().entries()[0].name, "a");
    EXPECT_EQ(read.value().entries()[0].record.command(), "second");
    EXPECT_EQ(read.value().entries()[1].name, "b");

    // The same by "d" over pairs on the stack; and a bad record that a later one replaces is no
    // failure.
    const std::string by_mark =
        "(S'a'\nI5\n"
        "S'b'\n(S'b'\nS''\nS''\nI0\nS''\nS''\nl"
        "S'a'\n(S'a'\nS'x'\nS''\nI0\nS''\nS''\nl"
        "d.";
    // Each "l" uses up the mark opened for its own record, so the final "d" reaches back to the
    // very first "(" and finds six values, which make three pairs. The first pair gives "a" the
    // integer 5, which would fail if values were checked before equal keys were settled.
    auto read_by_mark = read_settings(by_mark);
    ASSERT_TRUE(read_by_mark.ok()) << describe(read_by_mark.error());
    ASSERT_EQ(read_by_mark.value().count(), 2u);
    EXPECT_EQ(read_by_mark.value().entries()[0].name, "a");
    EXPECT_EQ(read_by_mark.value().entries()[0].record.command(), "x");

    // A bad record after a good one under the same key fails the reading.
    const std::string bad_last = "(dS'a'\n(S'a'\nS''\nS''\nI0\nS''\nS''\nlsS'a'\nI1\ns.";
    // The earlier good record is no fallback: the last value given for "a" is the integer 1, and
    // that is the one judged.
    auto read_bad_last = read_settings(bad_last);
    ASSERT_FALSE(read_bad_last.ok());
    EXPECT_EQ(read_bad_last.error().kind, ReadErrorKind::not_map_of_sequences);
}

TEST(SettingsReader, StopEndsTheReading) {
    const std::string empty = "(dp0\n.";
    // Read as opcodes, these bytes would fail; a lone LF after the map, for one, is an unknown
    // opcode. The last string is built with its length because it holds a zero byte, which would
    // otherwise end it.
    for (const std::string& after :
         {std::string("\n"), std::string("garbage Z(("), std::string("\xff\x00", 2)}) {
        auto read = read_settings(empty + after);
        ASSERT_TRUE(read.ok()) << describe(read.error());
        EXPECT_EQ(read.value().count(), 0u);
    }
}

TEST(SettingsReader, MemoIsMatchedOnExactBytes) {
    // Arguments that are no plain number are remembered by their bytes, replacing as numbers do.
    const std::string bytes =
        "(dp0\nS'k'\np 01\n(lg 01\naS'c'\npx\naS'o'\np7\naI1\nagx\naS'e'\np7\nas"
        "S'two'\n(lS'two'\nag7\naS''\naI0\naS''\naS''\nas.";
    // Memo 7 first holds "o" and later "e". The options of "k" were appended before the change and
    // stay "o", while the "g7" in the second record comes after it and gives "e" as the command.
    // The argument " 01", blank included, holds "k".
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    ASSERT_EQ(read.value().count(), 2u);
    EXPECT_EQ(*read.value().lookup("k"), (SystemRecord{"k", "c", "o", 1, "c", "e"}));
    EXPECT_EQ(*read.value().lookup("two"), (SystemRecord{"two", "e", "", 0, "", ""}));
}

TEST(SettingsReader, SharedValuesAreCopiedIntoEachRecord) {
    // One text shared by key, name and two fields, and one record shared by two keys.
    const std::string bytes =
        "(dp0\nS'same'\np1\n(lp2\ng1\nag1\naS''\np3\naI0\nag1\nag3\nasS'other'\ng2\ns.";
    auto read = read_settings(bytes);
    // Memo 2 is set while the sequence is still empty, and the six values are appended afterwards.
    // The later "g2" must therefore refer to that same sequence and see it filled, not a copy
    // taken at "p2".
    ASSERT_TRUE(read.ok()) << describe(read.error());
    ASSERT_EQ(read.value().count(), 2u);
    const SystemRecord expected{"same", "same", "", 0, "same", ""};
    EXPECT_EQ(read.value().entries()[0].name, "same");
    EXPECT_EQ(read.value().entries()[0].record, expected);
    // The entry's name comes from the key, while the name inside the record stays "same"; the two
    // may differ.
    EXPECT_EQ(read.value().entries()[1].name, "other");
    EXPECT_EQ(read.value().entries()[1].record, expected);
}

TEST(SettingsReader, TextsEqualToTheOneBeforeThemReadWhole) {
    // Runs of equal texts, empty ones among them, escaped and plain, and the record after
    // them keyed by the last of them.
    const std::string bytes =
        "(dp0\nS'a'\n(lS'a'\naS'a'\naS'a'\naI1\naS''\naS''\nas"
        "S''\n(lS''\naS'\\x62'\naS'b'\naI0\naS'b'\naS'bb'\nas"
        "S'bb'\n(lS'b\\x62'\naS'b'\naS'bb'\naI0\naS'b'\naS'b'\nas.";
    // \x62 is the letter b, so the escaped and plain spellings must compare equal once decoded.
    // Neighbours such as "b" and "bb" would show a text that was wrongly taken to be the same as
    // the one before it.
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    ASSERT_EQ(read.value().count(), 3u);
    EXPECT_EQ(*read.value().lookup("a"), (SystemRecord{"a", "a", "a", 1, "", ""}));
    EXPECT_EQ(*read.value().lookup(""), (SystemRecord{"", "b", "b", 0, "b", "bb"}));
    EXPECT_EQ(*read.value().lookup("bb"), (SystemRecord{"bb", "b", "bb", 0, "b", "b"}));
    // Writing the map and reading it back must also give an equal map, empty key included.
    EXPECT_EQ(read_settings(write_settings(read.value())).value(), read.value());
}

TEST(SettingsReader, BackReferencesReachFarBackAcrossManyRecords) {
    // Many records: the first half shares a text of the first record by back-reference,
    // so those bytes stay needed far beyond their place; the last record shares one of
    // the middle record.
    constexpr int kCount = 20000;
    std::string bytes = "(dp0\n";
    for (int i = 0; i < kCount; ++i) {
        // The same line serves as key and as the record's name.
        const std::string key = "S'key " + std::to_string(i) + "'\n";
        std::string command = "S'own command " + std::to_string(i) + "'\n";
        // The order of the branches matters: record 0 has to define memo 1 before records 1 to
        // 9999 use it. Record 10000 defines memo 2, which is next used by record 19999; those
        // between keep their own command.
        if (i == 0)
            command = "S'shared command'\np1\n";
        else if (i < kCount / 2)
            command = "g1\n";
        else if (i == kCount / 2)
            command = "S'second shared'\np2\n";
        else if (i == kCount - 1)
            command = "g2\n";
        // For the defining records the command already ends in its "p" line, so the memo is set
        // while the text is on top of the stack, before the "a" takes it off.
        bytes += key + "(l" + key + "a" + command + "aS'opts'\naI1\naS'fold\\\\er'\naS'.rom'\nas";
    }
    bytes += ".";
    auto read = read_settings(bytes);
    ASSERT_TRUE(read.ok()) << describe(read.error());
    const SystemMap& systems = read.value();
    ASSERT_EQ(systems.count(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(systems.entries()[0].record.command(), "shared command");
    // Index 9999 is the last user of memo 1, with nearly ten thousand records between it and the
    // text.
    EXPECT_EQ(systems.entries()[kCount / 2 - 1].record.command(), "shared command");
    EXPECT_EQ(systems.entries()[kCount - 2].record.command(),
              "own command " + std::to_string(kCount - 2));
    EXPECT_EQ(systems.entries()[kCount - 1].record.command(), "second shared");
    EXPECT_EQ(systems.entries()[kCount - 1].name, "key " + std::to_string(kCount - 1));
    // The folder is written with an escaped backslash, so it has to be decoded and cannot be taken
    // from the data as it stands.
    EXPECT_EQ(systems.entries()[1].record.folder(), "fold\\er");
}

}  // namespace
}  // namespace sysdeck
