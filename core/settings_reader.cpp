// The reader of the settings format: a stack machine over one-byte opcodes, some with
// an argument line. Values live in one arena (settings_values.h) and the stack and the
// memo hold their indexes, so every opcode does constant work besides reading its
// argument, and "d"/"l" work proportional to the values they take off the stack.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/memory_advice.h"
#include "core/settings_format.h"
#include "core/settings_integers.h"
#include "core/settings_quoting.h"
#include "core/settings_records.h"
#include "core/settings_values.h"

namespace sysdeck {

using namespace settings_detail;

namespace {

constexpr ValueId kNoValue = std::numeric_limits<ValueId>::max();

std::string describe_byte(unsigned char b) {
    if (b >= 0x20 && b < 0x7F) return std::string{'\'', static_cast<char>(b), '\''};
    static constexpr char hex[] = "0123456789abcdef";
    return std::string{'0', 'x', hex[b >> 4], hex[b & 0xF]};
}

template <typename T>
void reserve_large(std::vector<T>& vector, std::size_t count) {
    vector.reserve(count);
    advise_large_buffer(vector.data(), vector.capacity() * sizeof(T));
}

class Reader {
public:
    Reader(std::string_view bytes, const BytesDone& done) : bytes_(bytes), done_(done) {
        // Counts for a file of records (a value per 27 bytes or so), so that the arena
        // rarely grows yet asks for little memory it does not use.
        const std::size_t estimate = bytes.size() / 20 + 16;
        reserve_large(values_.values, estimate);
        reserve_large(values_.sequences, estimate / 6 + 1);
        reserve_large(values_.integers, estimate / 8 + 1);
        reserve_large(memo_by_number_, estimate);
        stack_.reserve(64);
        values_.add(ValueKind::mark, 0, 0);  // kMark
    }

    Result<SystemMap, ReadError> run();

private:
    ReadError fail(ReadErrorKind kind, std::size_t offset, std::string detail = {}) const {
        return ReadError{kind, offset, std::move(detail)};
    }

    // The bytes up to the next LF, which is consumed; false when there is no LF.
    bool read_argument(std::string_view& argument) {
        const void* lf = std::memchr(bytes_.data() + pos_, '\n', bytes_.size() - pos_);
        if (lf == nullptr) return false;
        const std::size_t end =
            static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data());
        argument = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }

    void push(ValueId id) {
        if (id == kMark) marks_.push_back(static_cast<std::uint32_t>(stack_.size()));
        stack_.push_back(id);
    }
    ValueId pop() {
        const ValueId id = stack_.back();
        stack_.pop_back();
        if (id == kMark) marks_.pop_back();
        return id;
    }
    // Reads a memo argument written as the writer writes numbers (digits, no leading
    // zero, then LF) and small enough for the table; leaves pos_ alone otherwise.
    bool read_plain_number(std::uint32_t& number) {
        const std::size_t n = bytes_.size();
        std::size_t i = pos_;
        std::uint64_t value = 0;
        while (i < n && i - pos_ < 10 && bytes_[i] >= '0' && bytes_[i] <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(bytes_[i] - '0');
            ++i;
        }
        const std::size_t digits = i - pos_;
        if (digits == 0 || i >= n || bytes_[i] != '\n' || (digits > 1 && bytes_[pos_] == '0'))
            return false;
        if (value > memo_number_limit()) return false;
        number = static_cast<std::uint32_t>(value);
        pos_ = i + 1;
        return true;
    }
    // Numbers up to the data's size go into the table, which so stays linear in it.
    std::uint64_t memo_number_limit() const { return bytes_.size(); }

    void remember_number(std::uint32_t number, ValueId id) {
        if (number >= memo_by_number_.size())
            memo_by_number_.resize(number + std::size_t{1}, kNoValue);
        memo_by_number_[number] = id;
    }
    // Any other argument is remembered by its exact bytes. A plain number never comes
    // here, so both tables together match arguments byte for byte.
    void remember(std::string_view argument, ValueId id) {
        memo_by_bytes_[std::string(argument)] = id;
    }
    ValueId recall(std::string_view argument) const {
        const auto it = memo_by_bytes_.find(std::string(argument));
        return it == memo_by_bytes_.end() ? kNoValue : it->second;
    }

    std::string_view bytes_;
    const BytesDone& done_;
    std::size_t pos_ = 0;
    Values values_;
    std::vector<ValueId> stack_;
    std::vector<std::uint32_t> marks_;  // stack positions of the marks, lowest first
    std::vector<ValueId> memo_by_number_;
    std::unordered_map<std::string, ValueId> memo_by_bytes_;
};

Result<SystemMap, ReadError> Reader::run() {
    const std::size_t n = bytes_.size();
    std::string_view argument;
    while (true) {
        if (pos_ >= n) return fail(ReadErrorKind::early_end, n, "before an opcode");
        const std::size_t at = pos_;
        const auto opcode = static_cast<unsigned char>(bytes_[pos_++]);
        switch (opcode) {
            case '(':
                push(kMark);
                break;
            case 'l':
            case 'd': {
                if (marks_.empty()) {
                    return fail(ReadErrorKind::no_mark, at,
                                "(expected a '(' somewhere before this opcode)");
                }
                const std::size_t mark = marks_.back();
                const std::size_t first = mark + 1;
                const std::size_t count = stack_.size() - first;
                ValueId made;
                if (opcode == 'l') {
                    made = values_.add(ValueKind::sequence, at, values_.sequences.size());
                    Sequence& sequence = values_.sequences.emplace_back();
                    for (std::size_t i = first; i < stack_.size(); ++i) {
                        sequence.append(stack_[i]);
                    }
                } else {
                    if (count % 2 != 0) {
                        return fail(ReadErrorKind::odd_map, at,
                                    "(" + std::to_string(count) + " values)");
                    }
                    made = values_.add(ValueKind::map, at, values_.maps.size());
                    MapNode& map = values_.maps.emplace_back();
                    map.pairs.reserve(count / 2);
                    for (std::size_t i = first; i < stack_.size(); i += 2) {
                        map.pairs.push_back(MapPair{stack_[i], stack_[i + 1]});
                    }
                }
                marks_.pop_back();
                stack_.resize(mark);
                push(made);
                break;
            }
            case 'p': {
                if (stack_.empty()) {
                    // Still an early end when the argument has no LF.
                    if (!read_argument(argument))
                        return fail(ReadErrorKind::early_end, n, "in the argument of 'p'");
                    return fail(ReadErrorKind::stack_empty, at, "at 'p'");
                }
                std::uint32_t number = 0;
                if (read_plain_number(number)) {
                    remember_number(number, stack_.back());
                    break;
                }
                if (!read_argument(argument))
                    return fail(ReadErrorKind::early_end, n, "in the argument of 'p'");
                remember(argument, stack_.back());
                break;
            }
            case 'g': {
                std::uint32_t number = 0;
                ValueId id;
                if (read_plain_number(number)) {
                    id = number < memo_by_number_.size() ? memo_by_number_[number] : kNoValue;
                    if (id == kNoValue) {
                        return fail(ReadErrorKind::unknown_memo, at,
                                    quoted_text(std::to_string(number)));
                    }
                } else {
                    if (!read_argument(argument))
                        return fail(ReadErrorKind::early_end, n, "in the argument of 'g'");
                    id = recall(argument);
                    if (id == kNoValue)
                        return fail(ReadErrorKind::unknown_memo, at, quoted_excerpt(argument));
                }
                push(id);
                break;
            }
            case 'S': {
                const std::size_t argument_at = at + 1;
                const TextLine line = scan_text_line(bytes_.substr(argument_at));
                if (line.early_end)
                    return fail(ReadErrorKind::early_end, n, "in the argument of 'S'");
                pos_ = argument_at + line.line_size + 1;
                if (line.problem == QuotedTextProblem::unsafe) {
                    return fail(ReadErrorKind::unsafe_quoted_text, argument_at + line.at,
                                "(expected a text between matching quotes, with nothing printable "
                                "after the closing one)");
                }
                if (line.problem == QuotedTextProblem::bad_escape) {
                    return fail(ReadErrorKind::bad_escape, argument_at + line.at,
                                "(\\x without two hexadecimal digits)");
                }
                push(values_.add(ValueKind::text, argument_at + 1, line.at, line.escaped));
                break;
            }
            case 'I':
            case 'L': {
                // The writer's lines, "I0" and "I1", without the general grammar.
                if (opcode == 'I' && pos_ + 1 < n && (bytes_[pos_] == '0' || bytes_[pos_] == '1') &&
                    bytes_[pos_ + 1] == '\n') {
                    values_.integers.push_back(bytes_[pos_] - '0');
                    pos_ += 2;
                    push(values_.add(ValueKind::integer, at, values_.integers.size() - 1));
                    break;
                }
                if (!read_argument(argument)) {
                    return fail(
                        ReadErrorKind::early_end, n,
                        opcode == 'I' ? "in the argument of 'I'" : "in the argument of 'L'");
                }
                const ParsedInteger parsed =
                    opcode == 'I' ? parse_int_argument(argument) : parse_long_argument(argument);
                if (parsed.problem == IntegerProblem::bad_integer) {
                    return fail(ReadErrorKind::bad_integer, at + 1,
                                quoted_excerpt(argument) + " (expected a decimal integer)");
                }
                if (parsed.problem == IntegerProblem::out_of_range) {
                    return fail(ReadErrorKind::integer_out_of_range, at + 1,
                                quoted_excerpt(argument));
                }
                values_.integers.push_back(parsed.value);
                push(values_.add(ValueKind::integer, at, values_.integers.size() - 1));
                break;
            }
            case 'a': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at 'a'");
                const ValueId item = pop();
                if (stack_.empty() || values_[stack_.back()].kind != ValueKind::sequence) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('a' needs a sequence below the value)");
                }
                values_.sequences[values_[stack_.back()].ref].append(item);
                break;
            }
            case 's': {
                if (stack_.size() < 2) return fail(ReadErrorKind::stack_empty, at, "at 's'");
                const ValueId value = pop();
                const ValueId key = pop();
                if (stack_.empty() || values_[stack_.back()].kind != ValueKind::map) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('s' needs a map below the key and value)");
                }
                values_.maps[values_[stack_.back()].ref].pairs.push_back(MapPair{key, value});
                break;
            }
            case '.': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at '.'");
                const ValueId result = pop();
                // The memo is done with; its memory goes back before the map is made.
                std::vector<ValueId>().swap(memo_by_number_);
                memo_by_bytes_.clear();
                return systems_from_result(values_, result, at, bytes_, done_);
            }
            default:
                return fail(ReadErrorKind::unknown_opcode, at, describe_byte(opcode));
        }
    }
}

}  // namespace

Result<SystemMap, ReadError> read_settings(std::string_view bytes) {
    return read_settings(bytes, BytesDone{});
}

Result<SystemMap, ReadError> read_settings(std::string_view bytes, const BytesDone& done) {
    // Offsets and value indexes are 32-bit; a settings file is nowhere near that size.
    if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return ReadError{ReadErrorKind::too_large, 0, "(the data is 4 GiB or more)"};
    }
    Reader reader(bytes, done);
    return reader.run();
}

}  // namespace sysdeck
