/*
 * Checks that quoting escapes quotes, backslashes and control bytes, keeps bytes from 0x80 up, and
 * marks a shortened text with dots after the closing quote. The second test sees the same form in
 * a parse failure's detail.
 */
#include "core/common/message_quoting.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings/format/settings_format.h"

namespace sysdeck {
namespace {

TEST(MessageQuoting, KeepsEveryNameOnOneLineAndReadableAsOne) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string quoted;
    };
    // The limit counts bytes before escaping: with 2, "a" and the newline are kept although they
    // take three characters when quoted. The text with a nul needs its length given, or it would
    // end there.
    const Case cases[] = {
        {"Demo", std::string::npos, "\"Demo\""},
        {"", std::string::npos, "\"\""},
        {"say \"hi\" \\ there", std::string::npos, "\"say \\\"hi\\\" \\\\ there\""},
        {"two\nlines\tand tab", std::string::npos, "\"two\\nlines\\tand tab\""},
        {std::string("nul\0bell\a\x7f", 10), std::string::npos, "\"nul\\x00bell\\x07\\x7f\""},
        {"caf\xc3\xa9 \xff", std::string::npos, "\"caf\xc3\xa9 \xff\""},
        {"abcdef", 6, "\"abcdef\""},
        {"abcdefg", 6, "\"abcdef\"..."},
        {"a\nbcdefg", 2, "\"a\\n\"..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoted_for_message(c.text, c.most), c.quoted) << c.quoted;
    }
}

TEST(MessageQuoting, HostileDataShowsOnlyItsStart) {
    const std::string long_memo(100, '7');
    const auto read = read_settings("(dp0\ng" + long_memo + "x\n.");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().detail, "\"" + std::string(40, '7') + "\"...");
}

}  // namespace
}  // namespace sysdeck
