// Quoted texts of the settings format, both ways: the writer's choice of quote and
// escapes, and the reader's check and decoding of an "S" argument.
//
// The writer's output holds only printable ASCII: the double quote is chosen when the
// text holds a single quote and no double quote, otherwise the single quote; the chosen
// quote and the backslash are escaped, TAB/LF/CR become \t \n \r, and every other byte
// outside 0x20..0x7E becomes \x with two lowercase hexadecimal digits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sysdeck {

// Appends `text` quoted and escaped to `out`.
void append_quoted_text(std::string& out, std::string_view text);

// `text` quoted and escaped, e.g. for naming a system in a one-line message.
std::string quoted_text(std::string_view text);

enum class QuotedTextProblem {
    none,
    unsafe,      // no opening quote, no closing quote, or a byte above 0x20 after it
    bad_escape,  // a backslash-x without two hexadecimal digits
};

struct QuotedTextCheck {
    QuotedTextProblem problem = QuotedTextProblem::none;
    std::size_t at = 0;  // offset in the argument of the byte where the problem was found
};

// Checks the argument of an "S" (the bytes between the opcode and the LF) and decodes
// the text between its quotes into `out` (which it replaces). The closing quote is the
// first later quote byte preceded by an even number of backslashes; bytes after it must
// be 0x20 or lower and are ignored. An unknown escape keeps the backslash and the byte.
QuotedTextCheck decode_quoted_text(std::string_view argument, std::string& out);

}  // namespace sysdeck
