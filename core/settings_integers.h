// The integer arguments of the settings format: the grammars of "I" and "L".
#pragma once

#include <cstdint>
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

}  // namespace sysdeck
