// The settings file as a run of tokens: each opcode with its offset in the data and, for
// the opcodes that take one, its whole argument line. The scanner alone reads the bytes:
// it refills the window (file_bytes.h) when a line runs past its end, keeping the line
// whole, and it alone fails for an early end, an unsafe quoted text or a bad escape.
// Both readings of the format are built on it: the stack machine (settings_reader.cpp)
// and the written shape's match (written_shape.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/file_bytes.h"
#include "core/settings_format.h"

namespace sysdeck::settings_detail {

struct Token {
    char opcode = 0;
    std::size_t offset = 0;     // of the opcode in the data
    std::string_view argument;  // the line after the opcode without its LF; empty if none
    // For "S": the quoted bytes between the two quotes, checked, and whether they hold a
    // backslash (so that they need decoding).
    std::string_view quoted;
    bool escaped = false;
};

class TokenScanner {
public:
    explicit TokenScanner(ByteWindow& input) : input_(input) {}

    // The next token, or the failure that stopped it. Its views live until the next call.
    Result<Token, ReadError> next();
    // The tokens given so far.
    std::size_t count() const { return count_; }

private:
    ReadError early_end(const char* detail) const;

    ByteWindow& input_;
    std::size_t pos_ = 0;  // in the window
    std::size_t count_ = 0;
};

// The argument of "I" (or of "L", with `long_suffix`): optional white space, an optional
// sign, decimal digits, optional white space. Gives the failure's kind, or none with the
// value in `value`.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value);

}  // namespace sysdeck::settings_detail
