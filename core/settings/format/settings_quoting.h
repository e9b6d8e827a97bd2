// Quoted texts of the settings format, both ways: the writer's choice of quote and
// escapes, and the reader's check and decoding of an "S" argument.
//
// The writer's output holds only printable ASCII: the double quote is chosen when the
// text holds a single quote and no double quote, otherwise the single quote; the chosen
// quote and the backslash are escaped, TAB/LF/CR become \t \n \r, and every other byte
// outside 0x20..0x7E becomes \x with two lowercase hexadecimal digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sysdeck {

// The most bytes `text` can take when written: every byte as \xNN, and two quotes.
inline std::size_t longest_quoted_text(std::size_t size) { return 4 * size + 2; }

// Writes `text` quoted and escaped at `out`, which has room for longest_quoted_text of
// its size; gives the end of what was written.
char* write_quoted_text(char* out, std::string_view text);

enum class QuotedTextProblem : std::uint8_t {
    none,
    unsafe,      // no opening quote, no closing quote, or a byte above 0x20 after it
    bad_escape,  // a backslash-x without two hexadecimal digits
};

// An "S" argument read from the data.
struct TextLine {
    std::size_t end = 0;   // where the argument's LF is
    std::size_t at = 0;    // where the problem was found, or where the quoted text begins
    std::size_t size = 0;  // the number of quoted bytes, between the quotes
    QuotedTextProblem problem = QuotedTextProblem::none;
    bool early_end = false;  // the data ended before the argument's LF
    bool escaped = false;    // the quoted bytes hold a backslash
};

// Checks the argument of an "S" that begins at data[at] and ends at the next LF: it opens
// with a quote, and the closing quote is the first later quote byte preceded by an even
// number of backslashes; bytes after it must be 0x20 or lower and are ignored. Every
// backslash-x in between must have two hexadecimal digits.
TextLine read_text_line(const char* data, std::size_t size, std::size_t at);

// Decodes the `size` quoted bytes of a checked text at `from` into `to`, which has room
// for as many (decoding never makes a text longer); gives the decoded size. An unknown
// escape keeps the backslash and the byte.
std::size_t decode_text(const char* from, std::size_t size, char* to);

}  // namespace sysdeck
