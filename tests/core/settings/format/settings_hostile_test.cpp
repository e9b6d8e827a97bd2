// Settings data made to exhaust the reader: deep nesting, one big value referred to
// many times, a sequence that contains itself. Each must end with its answer, neither
// overflowing the call stack nor copying without bound.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

ReadErrorKind failure_kind(const std::string& bytes) {
    auto read = read_settings(bytes);
    EXPECT_FALSE(read.ok());
    return read.ok() ? ReadErrorKind{} : read.error().kind;
}

TEST(SettingsHostile, DeepNestingNeedsNoCallStack) {
    constexpr std::size_t kDepth = 1000000;
    EXPECT_EQ(failure_kind(std::string(kDepth, '(')), ReadErrorKind::early_end);
    EXPECT_EQ(failure_kind(repeated("(l", kDepth)), ReadErrorKind::early_end);
    // A million sequences, each appended into the one below it, then the outermost one
    // as the result.
    EXPECT_EQ(failure_kind(repeated("(l", kDepth) + std::string(kDepth - 1, 'a') + "."),
              ReadErrorKind::not_map_of_sequences);
    // Marks closed from the inside out: each "l" wraps the sequence made before it.
    EXPECT_EQ(failure_kind(std::string(kDepth, '(') + std::string(kDepth, 'l') + "."),
              ReadErrorKind::not_map_of_sequences);
    // The same nesting as a record's field fails as a malformed record.
    const std::string nested_field = "(dp0\nS'k'\n(lS'k'\na" + repeated("(l", kDepth) +
                                     std::string(kDepth - 1, 'a') +
                                     "aS''\naI0\naS''\naS''\naS''\nas.";
    EXPECT_EQ(failure_kind(nested_field), ReadErrorKind::malformed_record);
}

TEST(SettingsHostile, BackReferencesShareInsteadOfCopying) {
    const std::string big(1 << 20, 'x');
    constexpr std::size_t kTimes = 200000;
    // A megabyte text appended 200,000 times to one sequence: 200 GB if each "g" copied.
    const std::string appended =
        "(dp0\nS'" + big + "'\np1\n(lp2\n" + repeated("g1\na", kTimes) + ".";
    EXPECT_EQ(failure_kind(appended), ReadErrorKind::not_map_of_sequences);

    // The same record of megabyte texts under 200,000 names: each system would need its
    // own copy, so the reading refuses instead of growing far beyond the data.
    const std::string shared_record = "(dp0\nS'" + big +
                                      "'\np1\n(lp2\ng1\nag1\nag1\naI0\nag1\nag1\nas" +
                                      repeated("S'k'\ng2\ns", kTimes) + ".";
    auto read = read_settings(shared_record);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind, ReadErrorKind::too_large);
    EXPECT_EQ(read.error().offset, shared_record.size() - 1);

    // The same name given again and again replaces its record each time: still bounded.
    EXPECT_EQ(failure_kind("(dp0\nS'" + big + "'\np1\n(lp2\ng1\nag1\nag1\naI0\nag1\nag1\nas" +
                           repeated("g1\ng2\ns", kTimes) + "."),
              ReadErrorKind::too_large);
}

// One system whose five texts are back-references to one megabyte text: more bytes of
// text than the data before its stop may give the records.
std::string copies_past_the_budget() {
    return "(dp0\nS'k'\n(lS'" + std::string(1 << 20, 'x') + "'\np1\nag1\nag1\naI0\nag1\nag1\nas.";
}

TEST(SettingsHostile, BytesAfterTheStopGiveNoRoomForCopies) {
    const std::string copies = copies_past_the_budget();
    auto alone = read_settings(copies);
    ASSERT_FALSE(alone.ok());
    EXPECT_EQ(alone.error().kind, ReadErrorKind::too_large);
    // What follows the stop is never read, so it changes nothing: a file read in chunks
    // has not come to it yet when the records are made.
    auto followed = read_settings(copies + std::string(4 << 20, 'z'));
    ASSERT_FALSE(followed.ok());
    EXPECT_EQ(followed.error(), alone.error());
}

TEST(SettingsHostile, SequenceContainingItselfEnds) {
    // A record whose only values are itself, appended a hundred thousand times.
    const std::string self = "(dp0\nS'k'\n(lp1\n" + repeated("g1\na", 100000) + "s.";
    auto read = read_settings(self);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind, ReadErrorKind::malformed_record);
    EXPECT_NE(read.error().detail.find("system \"k\""), std::string::npos) << read.error().detail;

    // Six values, one of them the record itself.
    const std::string six = "(dp0\nS'k'\n(lp1\nS'k'\nag1\naS''\naI0\naS''\naS''\nas.";
    auto read_six = read_settings(six);
    ASSERT_FALSE(read_six.ok());
    EXPECT_EQ(read_six.error().kind, ReadErrorKind::malformed_record);
    EXPECT_EQ(read_six.error().detail, "(system \"k\" has a sequence at position 1, not a text)");

    // A map holding itself under its own key.
    EXPECT_EQ(failure_kind("(dp0\nS'k'\ng0\ns."), ReadErrorKind::not_map_of_sequences);
}

TEST(SettingsHostile, HugeMemoNumbersNeedNoHugeTable) {
    auto read = read_settings("(dp999999999\ng999999999\np4294967296\ns(dp18446744073709551616\n.");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind, ReadErrorKind::wrong_type);  // "s" finds no map below the two maps
    auto empty = read_settings("(dp999999999\n.");
    ASSERT_TRUE(empty.ok()) << describe(empty.error());
    EXPECT_EQ(empty.value().count(), 0u);
}

}  // namespace
}  // namespace sysdeck
