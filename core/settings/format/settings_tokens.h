// The settings file as a run of tokens: each opcode with its offset in the data and, for
// the opcodes that take one, its whole argument line. The scanner alone reads the bytes:
// it refills the window (file_bytes.h) when a line runs past its end, keeping the line
// whole, and it alone fails for an early end, an unsafe quoted text or a bad escape.
// Both readings of the format are built on it: the stack machine (settings_reader.cpp)
// takes one token at a time, and the written shape's match (written_shape.cpp) takes the
// tokens it expects through a cursor, asking the scanner to refill when they run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/format/file_bytes.h"
#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_quoting.h"

namespace sysdeck::settings_detail {

// A place in the window: its bytes, and where the next token begins. A reader keeps it
// in a local of its own, so that the place stays in a register while texts are decoded
// into the map: kept in the scanner and a token instead (which every byte written could
// alias), the reading of 100,000 systems takes 2,265 instructions and 321 writes to
// memory per system instead of 2,024 and 263 (valgrind --tool=cachegrind).
struct Cursor {
    const char* bytes;
    std::size_t size;
    std::size_t at;
    bool ran_out = false;  // a token went past the window's end
};

// The opcode `opcode` at the cursor, which passes it.
inline bool pass(Cursor& c, char opcode) {
    if (c.at >= c.size) return !(c.ran_out = true);
    if (c.bytes[c.at] != opcode) return false;
    ++c.at;
    return true;
}

// The argument line from the cursor on, without its LF, which the cursor passes.
inline bool pass_line(Cursor& c, std::string_view& line) {
    const void* lf = std::memchr(c.bytes + c.at, '\n', c.size - c.at);
    if (lf == nullptr) return !(c.ran_out = true);
    const auto end = static_cast<std::size_t>(static_cast<const char*>(lf) - c.bytes);
    line = std::string_view(c.bytes + c.at, end - c.at);
    c.at = end + 1;
    return true;
}

// The checked quoted text of an "S" argument from the cursor on: the bytes between its
// quotes, and whether they hold a backslash (and need decoding). `line` tells what else.
inline bool pass_text(Cursor& c, TextLine& line) {
    line = read_text_line(c.bytes, c.size, c.at);
    if (line.early_end) return !(c.ran_out = true);
    if (line.problem != QuotedTextProblem::none) return false;
    c.at = line.end + 1;
    return true;
}

// The opcode `opcode` with the argument line (its LF included) of `size` bytes, at most 8,
// that `line` holds from its lowest byte on, compared in one step; a window that ends
// before the line would runs out. (For a little-endian processor, whose first byte in
// memory is a word's lowest.)
inline bool pass_line(Cursor& c, char opcode, std::uint64_t line, std::size_t size) {
    if (c.size - c.at < 1 + size) return !(c.ran_out = true);
    std::uint64_t here = 0;
    if (c.at + 9 <= c.size)
        std::memcpy(&here, c.bytes + c.at + 1, 8);
    else
        std::memcpy(&here, c.bytes + c.at + 1, c.size - c.at - 1);
    const std::uint64_t mask = size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
    if (c.bytes[c.at] != opcode || ((here ^ line) & mask) != 0) return false;
    c.at += 1 + size;
    return true;
}

struct Token {
    char opcode = 0;
    std::size_t offset = 0;     // of the opcode in the data
    std::string_view argument;  // the line after the opcode without its LF, if it takes one
    // For "S": the quoted bytes between the two quotes, checked, and whether they hold a
    // backslash (so that they need decoding).
    std::string_view quoted;
    bool escaped = false;
};

class TokenScanner {
public:
    explicit TokenScanner(ByteWindow& input) : input_(input) {}

    // The next token in `token`, whose views live until the next call; or false, with the
    // failure that stopped it in error().
    bool next(Token& token);

    // The scanner's place, for a reader to take tokens from.
    Cursor cursor() const { return Cursor{input_.data(), input_.size(), pos_}; }
    // Moves the scanner's place to where the cursor stands.
    void advance(const Cursor& c) { pos_ = c.at; }
    // More bytes after the window's end, keeping those from the scanner's place on; false
    // at the data's end.
    bool refill() {
        const std::size_t kept_from = input_.offset();
        const bool more = input_.read_more(pos_);
        pos_ -= input_.offset() - kept_from;
        return more;
    }
    // The offset in the data of the cursor's place.
    std::size_t offset(const Cursor& c) const { return input_.offset() + c.at; }
    const ReadError& error() const { return error_; }

private:
    bool fail(ReadErrorKind kind, std::size_t at, Sentence detail) {
        error_ = read_error(kind, at, std::move(detail));
        return false;
    }

    ByteWindow& input_;
    std::size_t pos_ = 0;  // in the window
    ReadError error_{};
};

// The argument of "I" (or of "L", with `long_suffix`): optional white space, an optional
// sign, decimal digits, optional white space. Gives the failure's kind, or none with the
// value in `value`.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value);

}  // namespace sysdeck::settings_detail
