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

// Appends `text` quoted and escaped to `out`.
void append_quoted_text(std::string& out, std::string_view text);

// `text` quoted and escaped, e.g. for naming a system in a one-line message.
std::string quoted_text(std::string_view text);

// The same for a message about hostile data: at most the first 40 bytes, then "...".
std::string quoted_excerpt(std::string_view text);

enum class QuotedTextProblem : std::uint8_t {
    none,
    unsafe,      // no opening quote, no closing quote, or a byte above 0x20 after it
    bad_escape,  // a backslash-x without two hexadecimal digits
};

struct QuotedTextCheck {
    QuotedTextProblem problem = QuotedTextProblem::none;
    std::size_t at = 0;         // offset in the argument of the byte where the problem was found
    std::size_t body_size = 0;  // the bytes between the quotes, which start at offset 1
    bool escaped = false;       // whether those bytes hold a backslash
};

// Checks the argument of an "S" (the bytes between the opcode and the LF): it opens with
// a quote, and the closing quote is the first later quote byte preceded by an even
// number of backslashes; bytes after it must be 0x20 or lower and are ignored. Every
// backslash-x in between must have two hexadecimal digits.
QuotedTextCheck check_quoted_text(std::string_view argument);

// The same check on an "S" argument still in the data: `rest` runs from the argument's
// first byte to the end of the data, and the argument ends at the first LF. Finding its
// end, its closing quote and its escapes takes one pass.
// Kept within 16 bytes so that it comes back in registers: this runs once per text.
struct TextLine {
    std::uint32_t line_size = 0;  // the argument's size: its LF is at rest[line_size]
    std::uint32_t at = 0;  // where the problem was found, or the number of bytes between the quotes
    QuotedTextProblem problem = QuotedTextProblem::none;
    bool escaped = false;    // whether the bytes between the quotes hold a backslash
    bool early_end = false;  // the data ended before the argument's LF
};
// `rest` must be below 4 GiB, as the reader's data is.
TextLine scan_text_line(std::string_view rest);

// Decodes the bytes between the quotes of a checked argument into `out` (which it
// replaces). An unknown escape keeps the backslash and the byte.
void decode_text_body(std::string_view body, bool escaped, std::string& out);

// Both steps at once; `out` is set only when the argument is good.
QuotedTextCheck decode_quoted_text(std::string_view argument, std::string& out);

}  // namespace sysdeck
