// The settings file as a run of tokens: each opcode with its offset in the data and, for
// the opcodes that take one, its whole argument line. The scanner alone reads the bytes:
// it refills the window (file_bytes.h) when a line runs past its end, keeping the line
// whole, and it alone fails for an early end, an unsafe quoted text or a bad escape.
// Both readings of the format are built on it: the stack machine (settings_reader.cpp)
// and the written shape's match (written_shape.cpp).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_bytes.h"
#include "core/settings_format.h"
#include "core/settings_quoting.h"

namespace sysdeck::settings_detail {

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
    bool next(Token& token) {
        // Most tokens are an opcode alone, or one with a sound line that the window holds;
        // for any other, the window is refilled or the failure named. (What is written to
        // `token` is written last: a byte written may alias anything, which would make
        // the compiler read the window's state again.)
        const char* bytes = input_.data();
        const std::size_t size = input_.size();
        const std::size_t at = pos_;
        if (at >= size) return next_after_refill(token);
        const char opcode = bytes[at];
        const std::size_t from = at + 1;
        std::size_t lf = from;  // the argument's end: its LF, if it takes one
        if (opcode == 'S') {
            const TextLine line = read_text_line(bytes, size, lf);
            if (line.early_end || line.problem != QuotedTextProblem::none)
                return next_after_refill(token);
            token.quoted = std::string_view(bytes + line.at, line.size);
            token.escaped = line.escaped;
            lf = line.end;
        } else if (takes_argument(opcode)) {
            const void* found = std::memchr(bytes + lf, '\n', size - lf);
            if (found == nullptr) return next_after_refill(token);
            lf = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
        }
        pos_ = takes_argument(opcode) ? lf + 1 : from;
        ++count_;
        token.argument = std::string_view(bytes + from, lf - from);
        token.offset = input_.offset() + at;
        token.opcode = opcode;
        return true;
    }
    // Whether the next token is `opcode`, one that takes no argument, which is then passed.
    bool skip(char opcode) {
        if (pos_ < input_.size() && input_.data()[pos_] == opcode) {
            ++pos_;
            ++count_;
            return true;
        }
        Token token;
        return next(token) && token.opcode == opcode;
    }
    // Whether the next token is `opcode` with the argument line `line` (its LF included),
    // which is then passed. `line` has room for 8 bytes: a line of up to 8 bytes that the
    // window holds is compared in one step.
    bool skip_line(char opcode, const char* line, std::size_t size) {
        if (std::endian::native == std::endian::little && size <= 8 &&
            pos_ + 9 <= input_.size() && input_.data()[pos_] == opcode) {
            std::uint64_t here, wanted;
            std::memcpy(&here, input_.data() + pos_ + 1, 8);
            std::memcpy(&wanted, line, 8);
            const std::uint64_t mask =
                size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
            if (((here ^ wanted) & mask) != 0) return false;
            pos_ += 1 + size;
            ++count_;
            return true;
        }
        Token token;
        return next(token) && token.opcode == opcode &&
               token.argument == std::string_view(line, size - 1);
    }
    const ReadError& error() const { return error_; }
    // The tokens given so far.
    std::size_t count() const { return count_; }

    static bool takes_argument(char opcode) {
        return opcode == 'p' || opcode == 'g' || opcode == 'S' || opcode == 'I' || opcode == 'L';
    }

private:
    // The token from pos_ on once the window holds its whole line, or the failure.
    bool next_after_refill(Token& token);
    bool fail(ReadErrorKind kind, std::size_t at, std::string detail) {
        error_ = ReadError{kind, at, std::move(detail)};
        return false;
    }

    ByteWindow& input_;
    std::size_t pos_ = 0;  // in the window
    std::size_t count_ = 0;
    ReadError error_{};
};

// The argument of "I" (or of "L", with `long_suffix`): optional white space, an optional
// sign, decimal digits, optional white space. Gives the failure's kind, or none with the
// value in `value`.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value);

}  // namespace sysdeck::settings_detail
