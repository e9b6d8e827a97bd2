#include "core/settings_integers.h"

#include <cstddef>

namespace sysdeck {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

ParsedInteger parse_integer(std::string_view text, bool allow_long_suffix) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digits_start = i;
    // Accumulate the magnitude as unsigned; the negative range reaches one further.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    bool too_large = false;
    for (; i < n && is_digit(text[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > (limit - digit) / 10)
            too_large = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (i == digits_start) return {IntegerProblem::bad_integer, 0};
    if (allow_long_suffix && i < n && text[i] == 'L') ++i;
    while (i < n && is_blank(text[i])) ++i;
    if (i != n) return {IntegerProblem::bad_integer, 0};
    if (too_large) return {IntegerProblem::out_of_range, 0};
    if (!negative) return {IntegerProblem::none, static_cast<std::int64_t>(magnitude)};
    // -(2^63) has no positive counterpart; 0 - magnitude in unsigned arithmetic gives
    // its two's complement bit pattern for every magnitude up to 2^63.
    return {IntegerProblem::none, static_cast<std::int64_t>(std::uint64_t{0} - magnitude)};
}

}  // namespace

ParsedInteger parse_int_argument(std::string_view argument) {
    return parse_integer(argument, false);
}

ParsedInteger parse_long_argument(std::string_view argument) {
    return parse_integer(argument, true);
}

}  // namespace sysdeck
