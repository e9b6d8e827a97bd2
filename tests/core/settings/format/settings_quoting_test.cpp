// How texts are quoted and escaped, and how quoted texts are checked and decoded.
#include "core/settings/format/settings_quoting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/format/settings_format.h"
#include "settings_test_files.h"
#include "tests/support/settings_bytes.h"

namespace sysdeck {
namespace {

// What the writer writes for one text.
std::string quoted_text(std::string_view text) {
    std::string out(longest_quoted_text(text.size()), '\0');
    out.resize(static_cast<std::size_t>(write_quoted_text(out.data(), text) - out.data()));
    return out;
}

std::string every_byte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// The Command of the one system that `bytes` hold, or the failure as text.
std::string command_read_from(const std::string& bytes) {
    auto read = read_settings(bytes);
    if (!read.ok()) return "failure: " + describe(read.error());
    if (read.value().count() != 1) return "failure: not one system";
    return std::string(read.value().entries()[0].record.command());
}

TEST(SettingsQuoting, WriterChoosesQuoteAndEscapes) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases{
        {"Demo", "'Demo'"},
        {"Demo's", "\"Demo's\""},
        {"12\" disk", "'12\" disk'"},
        {"it's \"x\"", "'it\\'s \"x\"'"},
        {"a\\b", "'a\\\\b'"},
        {"a\tb", "'a\\tb'"},
        {"a\nb\rc", "'a\\nb\\rc'"},
        {"\xC3\xA9", "'\\xc3\\xa9'"},
        {"\x7F", "'\\x7f'"},
        {std::string("\x00\x01\x1f", 3), "'\\x00\\x01\\x1f'"},
        {"", "''"},
        {"'", "\"'\""},
        {"\"", "'\"'"},
        {"\\'", "\"\\\\'\""},
        {"~ ", "'~ '"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoted_text(c.text), c.written) << "text: " << c.text;
        EXPECT_EQ(command_read_from(test::file_with_command_argument(c.written)), c.text)
            << c.written;
    }
}

TEST(SettingsQuoting, WriterUsesOnlyPrintableAscii) {
    const std::string written = quoted_text(every_byte());
    for (const char c : written) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(b >= 0x20 && b <= 0x7E) << "byte " << int(b);
    }
}

TEST(SettingsQuoting, ReaderDecodesEveryEscape) {
    struct Case {
        std::string argument;
        std::string text;
    };
    const std::vector<Case> cases{
        {"'\\\\'", "\\"},
        {"'\\''", "'"},
        {"'\\\"'", "\""},
        {"\"\\''\"", "''"},  // the other quote stands for itself, escaped or not
        {"'\\t\\n\\r'", "\t\n\r"},
        {"'\\a\\b\\f\\v'", "\x07\x08\x0C\x0B"},
        {"'\\x41\\x6a\\x6A\\xFF'", "Ajj\xFF"},
        {"'\\0'", std::string(1, '\0')},
        {"'\\101\\7\\08'", std::string("A\x07\x00"
                                       "8",
                                       4)},  // up to three octal digits
        {"'\\1234'", "S4"},
        {"'\\777'", "\xFF"},                 // the low eight bits
        {"'\\q\\8\\ '", "\\q\\8\\ "},        // unknown escapes keep backslash and byte
        {"'\xC3\xA9\x80'", "\xC3\xA9\x80"},  // raw high bytes stand for themselves
        {"'a\\\\'", "a\\"},                  // an even run of backslashes ends before the quote
        {"'a\\\\\\''", "a\\'"},              // an odd run escapes it
        {"'x' \t\r\x01 ", "x"},              // bytes of 0x20 and lower after the quote are ignored
        {"\"a'b\"", "a'b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(command_read_from(test::file_with_command_argument(c.argument)), c.text)
            << "argument: " << c.argument;
    }
}

TEST(SettingsQuoting, ReaderRejectsBadQuotedTexts) {
    struct Case {
        std::string argument;
        QuotedTextProblem problem;
        std::size_t at;
    };
    const std::vector<Case> cases{
        {"", QuotedTextProblem::unsafe, 0},
        {"abc", QuotedTextProblem::unsafe, 0},
        {"'abc", QuotedTextProblem::unsafe, 4},
        {"'abc\\'", QuotedTextProblem::unsafe, 6},    // its only later quote is escaped
        {"'a\\\\\\'", QuotedTextProblem::unsafe, 6},  // three backslashes escape it too
        {"'a'b", QuotedTextProblem::unsafe, 3},       // a printable byte after the quote
        {"'a' !", QuotedTextProblem::unsafe, 4},
        {"'a'\x7F", QuotedTextProblem::unsafe, 3},
        {"'a'\xC3", QuotedTextProblem::unsafe, 3},
        {"\"a'", QuotedTextProblem::unsafe, 3},  // the other quote does not close
        {"'\\x4'", QuotedTextProblem::bad_escape, 1},
        {"'ab\\xg1'", QuotedTextProblem::bad_escape, 3},
        {"'\\x'", QuotedTextProblem::bad_escape, 1},
        {"'\\x\\''", QuotedTextProblem::bad_escape, 1},
    };
    // The argument stands in a file, as the reader meets it.
    const std::size_t argument_at = test::file_with_command_argument("#").find('#');
    const auto failure_of = [](const std::string& argument) {
        auto read = read_settings(test::file_with_command_argument(argument));
        return read.ok() ? ReadError{} : read.error();
    };
    for (const Case& c : cases) {
        const ReadError error = failure_of(c.argument);
        EXPECT_EQ(error.kind, c.problem == QuotedTextProblem::unsafe
                                  ? ReadErrorKind::unsafe_quoted_text
                                  : ReadErrorKind::bad_escape)
            << "argument: " << c.argument;
        EXPECT_EQ(error.offset, argument_at + c.at) << "argument: " << c.argument;
    }
    // The unsafe check comes first: a bad escape with printable bytes after the quote.
    EXPECT_EQ(failure_of("'\\x4'z").kind, ReadErrorKind::unsafe_quoted_text);
}

using test::quoted_byte_by_byte;

TEST(SettingsQuoting, SpecialBytesAtEveryPlaceOfAWord) {
    const std::string specials("'\"\\\t\n\x00\x1f\x20\x7e\x7f\x80\xff", 12);
    // Up to three blocks of sixteen bytes, the last overlapping the one before.
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const char special : specials) {
                for (const char other : {'a', '\'', '"'}) {
                    std::string text(length, 'a');
                    text[at] = special;
                    text[length - 1 - at] = text[length - 1 - at] == special ? special : other;
                    const std::string written = quoted_text(text);
                    ASSERT_EQ(written, quoted_byte_by_byte(text))
                        << "length " << length << " at " << at;
                    ASSERT_EQ(command_read_from(test::file_with_command_argument(written)), text)
                        << written;
                }
            }
        }
    }
}

// The closing-quote rule as it is stated, counting the backslashes before each quote.
std::size_t closing_quote_by_counting(const std::string& argument) {
    for (std::size_t at = 1; at < argument.size(); ++at) {
        if (argument[at] != argument[0]) continue;
        std::size_t run = 0;
        while (at - run > 1 && argument[at - run - 1] == '\\') ++run;
        if (run % 2 == 0) return at;
    }
    return std::string::npos;
}

TEST(SettingsQuoting, ClosingQuoteFoundAsTheRuleCountsIt) {
    // Every argument of up to six bytes over a small alphabet of the bytes that matter.
    const std::string alphabet = "'\\\"x4 z";
    std::vector<std::size_t> digits;
    for (std::size_t length = 1; length <= 6; ++length) {
        digits.assign(length, 0);
        while (true) {
            std::string argument;
            for (const std::size_t d : digits) argument += alphabet[d];
            argument[0] = '\'';
            const std::size_t close = closing_quote_by_counting(argument);
            auto read = read_settings(test::file_with_command_argument(argument));
            const bool unsafe =
                !read.ok() && read.error().kind == ReadErrorKind::unsafe_quoted_text;
            if (close == std::string::npos ||
                argument.find_first_not_of(" ", close + 1) != std::string::npos) {
                EXPECT_TRUE(unsafe) << argument;
            } else {
                EXPECT_FALSE(unsafe) << argument;
                // The text is the body up to that quote: the same as that body alone gives.
                if (read.ok()) {
                    EXPECT_EQ(std::string(read.value().entries()[0].record.command()),
                              command_read_from(
                                  test::file_with_command_argument(argument.substr(0, close + 1))))
                        << argument;
                }
            }
            std::size_t i = 0;
            while (i < length && ++digits[i] == alphabet.size()) digits[i++] = 0;
            if (i == length) break;
        }
    }
}

TEST(SettingsQuoting, EveryByteValueSurvivesInEveryField) {
    const std::string all = every_byte();
    std::vector<SystemMap> maps(7);
    // One map per place the bytes can stand: the name (key and field 0) and each text.
    maps[0].store(all, {all, "c", "o", 0, "f", "e"});
    maps[1].store("k", {"k", all, "", 0, "", ""});
    maps[2].store("k", {"k", "", all, 0, "", ""});
    maps[3].store("k", {"k", "", "", 0, all, ""});
    maps[4].store("k", {"k", "", "", 0, "", all});
    // Each byte alone as well: the quote choice depends on which bytes a text holds.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        maps[5].store(one, {one, one, one, b, one, one});
        maps[6].store("x" + one + "'\"",
                      {one + "\\", "\\" + one, one + one, -b, "'" + one, one + "\""});
    }
    for (const SystemMap& map : maps) {
        const std::string written = write_settings(map);
        auto read = read_settings(written);
        ASSERT_TRUE(read.ok()) << describe(read.error());
        EXPECT_EQ(read.value(), map);
    }
}

}  // namespace
}  // namespace sysdeck
