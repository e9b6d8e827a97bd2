/*
 * Turns an integer argument into a signed 64-bit value or a problem, by stripping blanks, suffix
 * and plus sign before from_chars reads the rest.
 */
#include "core/settings_integers.h"

#include <charconv>

namespace sysdeck {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

ParsedInteger parse_integer(std::string_view text, bool allow_long_suffix) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    // Done after the trailing blanks are gone, so "12L " gives 12, while "12 L" leaves "12 " and
    // is a bad_integer.
    if (allow_long_suffix && !text.empty() && text.back() == 'L') text.remove_suffix(1);
    // from_chars takes a "-" but no "+"; either sign must be followed by a digit.
    std::size_t digits = 0;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    else if (!text.empty() && text.front() == '-')
        digits = 1;
    // Without this, "+-5" would lose its plus and be read as -5.
    if (text.size() <= digits || text[digits] < '0' || text[digits] > '9')
        return {IntegerProblem::bad_integer, 0};
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comes before the range check: from_chars passes over all the digits even on overflow, so an
    // overlong number followed by "x" is bad_integer, not out_of_range.
    if (end != text.data() + text.size()) return {IntegerProblem::bad_integer, 0};
    if (error == std::errc::result_out_of_range) return {IntegerProblem::out_of_range, 0};
    return {IntegerProblem::none, value};
}

}  // namespace

ParsedInteger parse_int_argument(std::string_view argument) {
    return parse_integer(argument, false);
}

ParsedInteger parse_long_argument(std::string_view argument) {
    return parse_integer(argument, true);
}

}  // namespace sysdeck
