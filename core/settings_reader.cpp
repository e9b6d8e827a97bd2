// The reader of the settings format: a stack machine over one-byte opcodes, some with
// an argument line. Values live in one arena (settings_values.h) and the stack and the
// memo hold their indexes, so every opcode does constant work besides reading its
// argument, and "d"/"l" work proportional to the values they take off the stack.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/message_quoting.h"
#include "core/name_hash.h"
#include "core/settings_format.h"
#include "core/settings_quoting.h"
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

// The memory a reading may take besides the data: with the data, at most four times the
// data's size, and a little more for small files.
std::size_t memory_limit_for(std::size_t size) { return 3 * size + (std::size_t{12} << 20); }

// Offsets, sizes and links fit in 29 bits below this.
constexpr std::size_t kLargestData = std::size_t{1} << 29;

// The memo's table by number takes numbers up to this, so that it stays within the
// data's size; other arguments are remembered by their bytes.
std::size_t largest_numbered_memo(std::size_t size) { return size / 4; }

// A memo argument that the writer writes, a number in decimal without leading zeros,
// small enough for the table.
bool plain_number(std::string_view argument, std::size_t largest, std::uint32_t& number) {
    if (argument.empty() || argument.size() > 10 || (argument.size() > 1 && argument[0] == '0'))
        return false;
    std::uint64_t value = 0;
    for (const char c : argument) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > largest) return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

// The argument of "I": optional white space (space, TAB, VT, FF, CR), an optional sign,
// one or more decimal digits, optional white space; for "L", also an optional "L" right
// after the digits. Gives the failure's kind, or none with the value in `value`.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (long_suffix && !text.empty() && text.back() == 'L') text.remove_suffix(1);
    // from_chars takes a "-" but no "+"; either sign must be followed by a digit.
    std::size_t digits = 0;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    else if (!text.empty() && text.front() == '-')
        digits = 1;
    if (text.size() <= digits || text[digits] < '0' || text[digits] > '9')
        return ReadErrorKind::bad_integer;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return ReadErrorKind::bad_integer;
    if (error == std::errc::result_out_of_range) return ReadErrorKind::integer_out_of_range;
    return std::nullopt;
}

// Memo arguments that are no plain number, as views of the data. They are chosen by
// whoever wrote the file, so they are hashed with the process's secret key too.
struct ArgumentHash {
    std::size_t operator()(std::string_view argument) const {
        return hash_name(argument, process_name_hash_key());
    }
};
// What one remembered argument costs: its node and its share of the buckets, grown.
constexpr std::size_t kBytesPerArgument = 96;

class Reader {
public:
    explicit Reader(std::string data)
        : data_(std::move(data)),
          bytes_(data_.data()),
          size_(data_.size()),
          limit_(memory_limit_for(size_)) {
        values_.values.push_back(make_value(ValueKind::mark, 0, 0));  // kMark
    }

    Result<SystemMap, ReadError> run();

private:
    ReadError fail(ReadErrorKind kind, std::size_t offset, std::string detail = {}) const {
        return ReadError{kind, offset, std::move(detail)};
    }
    ReadError too_large(std::size_t offset) const {
        return fail(ReadErrorKind::too_large, offset, kTooMuchMemory);
    }

    // The bytes up to the next LF, which is consumed; false when there is no LF. (These
    // arguments are a few bytes long: a loop finds their end sooner than memchr.)
    bool read_argument(std::string_view& argument) {
        std::size_t end = pos_;
        while (end < size_ && bytes_[end] != '\n') ++end;
        if (end == size_) return false;
        argument = std::string_view(bytes_ + pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }

    ValueId add_value(ValueKind kind, std::size_t offset, std::size_t ref) {
        values_.values.push_back(make_value(kind, offset, ref));
        return static_cast<ValueId>(values_.values.size() - 1);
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
    void append_item(Value& sequence, ValueId item) {
        values_.items.push_back(SequenceItem{item, sequence.ref});
        sequence.ref = static_cast<std::uint32_t>(values_.items.size() - 1);
    }
    void add_pair(Value& map, ValueId key, ValueId value) {
        values_.pairs.push_back(MapPair{key, value, map.ref});
        map.ref = static_cast<std::uint32_t>(values_.pairs.size() - 1);
    }

    // Whether the reading may take `more` bytes of memory beyond what it holds besides
    // the data.
    bool room_for(std::size_t more) const { return memory_used() + more <= limit_; }
    std::size_t memory_used() const {
        return values_.bytes() + stack_.bytes() + marks_.bytes() + memo_by_number_.bytes() +
               memo_by_bytes_.size() * kBytesPerArgument;
    }

    // False when the memo's table would pass the memory limit.
    bool remember(std::string_view argument, ValueId id) {
        std::uint32_t number = 0;
        if (plain_number(argument, largest_numbered_memo(size_), number)) {
            if (number >= memo_by_number_.size()) {
                const std::size_t more = number + std::size_t{1} - memo_by_number_.size();
                if (!room_for(more * sizeof(ValueId))) return false;
                memo_by_number_.resize(number + std::size_t{1}, kNoValue);
            }
            memo_by_number_[number] = id;
            return true;
        }
        // A plain number never comes here, so both tables together match arguments byte
        // for byte. The argument's bytes are never written over: only texts are decoded.
        memo_by_bytes_[argument] = id;
        return true;
    }
    ValueId recall(std::string_view argument) const {
        std::uint32_t number = 0;
        if (plain_number(argument, largest_numbered_memo(size_), number))
            return number < memo_by_number_.size() ? memo_by_number_[number] : kNoValue;
        const auto it = memo_by_bytes_.find(argument);
        return it == memo_by_bytes_.end() ? kNoValue : it->second;
    }

    std::string data_;
    char* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t limit_;
    Values values_;
    BlockList<ValueId> stack_;
    BlockList<std::uint32_t> marks_;  // stack positions of the marks, lowest first
    BlockList<ValueId> memo_by_number_;
    std::unordered_map<std::string_view, ValueId, ArgumentHash> memo_by_bytes_;
};

Result<SystemMap, ReadError> Reader::run() {
    const std::size_t n = size_;
    std::string_view argument;
    for (std::size_t opcodes = 1;; ++opcodes) {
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
                if (opcode == 'd' && count % 2 != 0)
                    return fail(ReadErrorKind::odd_map, at,
                                "(" + std::to_string(count) + " values)");
                if (!room_for(count * sizeof(MapPair))) return too_large(at);
                const ValueId made =
                    add_value(opcode == 'l' ? ValueKind::sequence : ValueKind::map, at, kNoLink);
                Value& container = values_[made];
                if (opcode == 'l') {
                    for (std::size_t i = first; i < stack_.size(); ++i)
                        append_item(container, stack_[i]);
                } else {
                    for (std::size_t i = first; i < stack_.size(); i += 2)
                        add_pair(container, stack_[i], stack_[i + 1]);
                }
                marks_.pop_back();
                stack_.resize(mark);
                push(made);
                break;
            }
            case 'p': {
                if (!read_argument(argument))
                    return fail(ReadErrorKind::early_end, n, "in the argument of 'p'");
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at 'p'");
                if (!remember(argument, stack_.back())) return too_large(at);
                break;
            }
            case 'g': {
                if (!read_argument(argument))
                    return fail(ReadErrorKind::early_end, n, "in the argument of 'g'");
                const ValueId id = recall(argument);
                if (id == kNoValue)
                    return fail(ReadErrorKind::unknown_memo, at,
                                quoted_for_message(argument, kShownOfData));
                push(id);
                break;
            }
            case 'S': {
                const TextLine line = read_text_line(bytes_, n, pos_);
                if (line.early_end)
                    return fail(ReadErrorKind::early_end, n, "in the argument of 'S'");
                pos_ = line.end + 1;
                if (line.problem == QuotedTextProblem::unsafe) {
                    return fail(ReadErrorKind::unsafe_quoted_text, line.at,
                                "(expected a text between matching quotes, with nothing printable "
                                "after the closing one)");
                }
                if (line.problem == QuotedTextProblem::bad_escape) {
                    return fail(ReadErrorKind::bad_escape, line.at,
                                "(\\x without two hexadecimal digits)");
                }
                push(add_value(ValueKind::text, line.at, line.size));
                break;
            }
            case 'I':
            case 'L': {
                if (!read_argument(argument)) {
                    return fail(
                        ReadErrorKind::early_end, n,
                        opcode == 'I' ? "in the argument of 'I'" : "in the argument of 'L'");
                }
                std::int64_t value = 0;
                if (const auto problem = parse_integer(argument, opcode == 'L', value)) {
                    return fail(*problem, at + 1,
                                *problem == ReadErrorKind::bad_integer
                                    ? quoted_for_message(argument, kShownOfData) +
                                          " (expected a decimal integer)"
                                    : quoted_for_message(argument, kShownOfData));
                }
                push(add_value(ValueKind::integer, at, values_.integers.size()));
                values_.integers.push_back(value);
                break;
            }
            case 'a': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at 'a'");
                const ValueId item = pop();
                if (stack_.empty() || values_[stack_.back()].kind() != ValueKind::sequence) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('a' needs a sequence below the value)");
                }
                append_item(values_[stack_.back()], item);
                break;
            }
            case 's': {
                if (stack_.size() < 2) return fail(ReadErrorKind::stack_empty, at, "at 's'");
                const ValueId value = pop();
                const ValueId key = pop();
                if (stack_.empty() || values_[stack_.back()].kind() != ValueKind::map) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('s' needs a map below the key and value)");
                }
                add_pair(values_[stack_.back()], key, value);
                break;
            }
            case '.': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at '.'");
                const ValueId result = pop();
                // The memo and the stack are done with; their memory goes back first.
                memo_by_number_.release();
                memo_by_bytes_ = {};
                stack_.release();
                marks_.release();
                const std::size_t used = memory_used();
                if (used > limit_) return too_large(at);
                return systems_from_result(values_, result, at, std::move(data_), limit_ - used);
            }
            default:
                return fail(ReadErrorKind::unknown_opcode, at, describe_byte(opcode));
        }
        // Every other opcode adds a few bytes at most, so a look now and then is enough.
        if (opcodes % 256 == 0 && !room_for(0)) return too_large(at);
    }
}

}  // namespace

Result<SystemMap, ReadError> read_settings(std::string bytes) {
    // A settings file is nowhere near the size where offsets and links would not fit.
    if (bytes.size() >= kLargestData)
        return ReadError{ReadErrorKind::too_large, 0, "(the data is 512 MiB or more)"};
    auto read = Reader(std::move(bytes)).run();
    // Once the reader's values are gone: the arena gives back what no record uses.
    if (read.ok()) read.value().finish_loading();
    return read;
}

}  // namespace sysdeck
