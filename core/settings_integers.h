// The integer arguments of the settings format and the numbers of its memo.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sysdeck {

enum class IntegerProblem { none, bad_integer, out_of_range };

struct ParsedInteger {
    IntegerProblem problem = IntegerProblem::none;
    std::int64_t value = 0;
};

// The argument of "I": optional white space (space, TAB, VT, FF, CR), an optional sign,
// one or more decimal digits, optional white space.
ParsedInteger parse_int_argument(std::string_view argument);

// The argument of "L": the same, with an optional "L" right after the digits.
ParsedInteger parse_long_argument(std::string_view argument);

// The number a memo argument names when it is written as the writer writes numbers
// (decimal digits, no sign, no leading zero) and is below `limit`; otherwise nothing,
// and the argument is matched as a byte string instead.
std::optional<std::uint32_t> plain_memo_number(std::string_view argument, std::uint32_t limit);

}  // namespace sysdeck
