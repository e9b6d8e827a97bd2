// The reading of files in the shape that the writer writes: it takes what the writer
// makes and gives up on anything else, and every file reads as the stack machine alone
// reads it, the same map or the same failure, whether the shape's reading took it or
// gave up part way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/realistic_systems.h"
#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_values.h"

namespace sysdeck {
namespace {

using settings_detail::read_with_stack_machine;
using settings_detail::read_written_shape;

// Goes through the real writer, so the texts that the cases below search for and replace are the
// writer's own output.
std::string written(const std::vector<std::pair<std::string, SystemRecord>>& systems) {
    SystemMap map;
    for (const auto& [name, record] : systems) map.store(name, record);
    return write_settings(map);
}

// `bytes` with the first `find` replaced by `by`.
std::string with_replaced(std::string bytes, const std::string& find, const std::string& by) {
    // A `find` that does not occur makes replace() throw std::out_of_range, because npos lies past
    // the end. So a case cannot quietly run on unaltered bytes.
    return bytes.replace(bytes.find(find), find.size(), by);
}

struct Case {
    std::string name;
    std::string bytes;
    // False says that this reading gives up, not that the file is bad; the stack machine's answer
    // settles that.
    bool taken;  // by the shape's reading
};

// Each altered file differs from the writer's output in one respect, so a wrong `taken` points to
// that respect. The flag 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
std::vector<Case> cases() {
    std::string every_byte;
    for (int i = 0; i < 256; ++i) every_byte += static_cast<char>(i);
    const std::string realistic = write_settings(bench::realistic_systems(300));
    // The flags are 1 for "a" and 0 for "b", so replacing "aI1\n" changes the record of "a". The
    // name of "b" differs from its key, so replacing "S'b'" changes the key alone and gives "a"
    // twice.
    const std::string two = written({{"a", {"a", "/bin/a", "-x", 1, "/a/", ".a"}},
                                     {"b", {"other name", "/bin/b", "", 0, "/b/", ""}}});
    return {
        {"realistic systems", realistic, true},
        {"the empty map", "(dp0\n.", true},
        {"every byte in every text",
         written({{every_byte, {every_byte, every_byte, every_byte, 1, every_byte, every_byte}}}),
         true},
        {"a name unlike its key", two, true},
        {"bytes after the stop", realistic + "(dp0\nZZZ", true},
        {"a flag among blanks", with_replaced(two, "aI1\n", "aI \t1 \n"), true},
        {"puts of other arguments than the writer's numbers",
         with_replaced(with_replaced(two, "p1\n", "p\n"), "p2\n", "pab\n"), false},
        {"a put number left out", with_replaced(two, "p2\n", "p3\n"), false},
        {"a key given again", with_replaced(two, "S'b'", "S'a'"), true},
        {"a back-reference", with_replaced(two, "aS'/bin/b'\np", "ag1\np"), false},
        {"a text without its put", with_replaced(two, "S'/bin/a'\np4\n", "S'/bin/a'\n"), false},
        {"a long flag", with_replaced(two, "aI1\n", "aL1L\n"), false},
        {"a record made by a mark", with_replaced(two, "(lp2\n", "(p2\n"), false},
        {"an early end", realistic.substr(0, realistic.size() / 2), false},
        {"a bad escape far in", with_replaced(realistic, "aS'", "aS'\\x4"), false},
        {"a flag out of range", with_replaced(two, "aI1\n", "aI9223372036854775808\n"), false},
        {"a text with printable bytes after it", with_replaced(two, "'/a/'", "'/a/'x"), false},
    };
}

TEST(WrittenShape, TakesWhatTheWriterWritesAndReadsAsTheStackMachine) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ByteWindow input(c.bytes);
        // The limit of 2^30 is far above what these small files need, so giving up here comes from
        // the shape and not from the limit.
        const auto shaped = read_written_shape(input, std::size_t{1} << 30);
        EXPECT_EQ(shaped.has_value(), c.taken);
        const auto machine = read_with_stack_machine(c.bytes);
        const auto read = read_settings(c.bytes);
        // Fatal, because the branches below take value() or error() from both results and need
        // them to agree on which one is there.
        ASSERT_EQ(read.ok(), machine.ok());
        if (machine.ok()) {
            EXPECT_EQ(read.value(), machine.value());
            if (shaped) {
                EXPECT_EQ(*shaped, machine.value());
            }
        } else {
            EXPECT_EQ(read.error(), machine.error()) << describe(read.error());
        }
    }
}

// The same kind of file is taken above under a large limit. With a limit of half the file's own
// size the reading must return nothing rather than a partial map.
TEST(WrittenShape, GivesUpWhenItWouldTakeMoreThanItsLimit) {
    const std::string realistic = write_settings(bench::realistic_systems(3000));
    ByteWindow input(realistic);
    EXPECT_FALSE(read_written_shape(input, realistic.size() / 2).has_value());
}

}  // namespace
}  // namespace sysdeck
