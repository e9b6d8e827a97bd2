// The reader of the settings format: a stack machine over the tokens of the data
// (settings_tokens.h). Values live in lists by kind (settings_values.h) and the stack and
// the memo hold their ids, so every opcode does constant work besides its argument, and
// "d"/"l" work proportional to the values they take off the stack. A file in the shape
// that the writer writes is read without it (written_shape.cpp), and one that this gives up
// on is read by the stack machine from its start.
#include <charconv>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/common/message_quoting.h"
#include "core/model/name_hash.h"
#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_tokens.h"
#include "core/settings/format/settings_values.h"

namespace sysdeck {

using namespace settings_detail;

namespace {

// Offsets, sizes and links fit in 29 bits below this.
constexpr std::size_t kLargestData = std::size_t{1} << 29;

const ReadError kDataTooLarge = read_error(
    ReadErrorKind::too_large, 0, SYSDECK_WORDS("Failures", "(the data is 512 MiB or more)"));

// The opcode `opcode` at byte `at` found the stack without the values it takes.
ReadError empty_stack_at(char opcode, std::size_t at) {
    return read_error(
        ReadErrorKind::stack_empty, at,
        Sentence(SYSDECK_WORDS("Failures", "at %1")).with(std::string{'\'', opcode, '\''}));
}

// A memo argument that the writer writes, a number in decimal without leading zeros, and
// no larger than `largest`, so that the memo's table by number takes no more memory than
// the data's size; other arguments are remembered by their bytes.
bool plain_number(std::string_view argument, std::size_t largest, std::uint32_t& number) {
    std::uint64_t value = 0;
    const char* const end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, value);
    if (argument.empty() || (argument.size() > 1 && argument[0] == '0') || stop != end ||
        error != std::errc{} || value > largest)
        return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

// Memo arguments that are no plain number, as their own bytes. They are chosen by whoever
// wrote the file, so they are hashed with the process's secret key too.
struct ArgumentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view argument) const {
        return hash_name(argument, process_name_hash_key());
    }
};

// No value: a memo number never remembered.
constexpr ValueId kNoValue = UINT32_MAX;

// What one remembered argument costs besides its bytes: its node and its share of the
// buckets, grown.
constexpr std::size_t kBytesPerArgument = 96;

class Reader {
public:
    explicit Reader(ByteWindow& input)
        : tokens_(input),
          data_size_(input.expected_size()),
          limit_(memory_limit_for(data_size_)),
          values_(data_size_) {}

    Result<SystemMap, ReadError> run();

private:
    ReadError too_large(std::size_t at) const {
        return read_error(ReadErrorKind::too_large, at, kTooMuchMemory);
    }
    // One opcode's work: the failure that stops the reading, or none.
    std::optional<ReadError> step(const Token& token);

    ValueId pop() {
        const ValueId id = stack_.back();
        stack_.pop_back();
        return id;
    }
    // Puts an item (or a pair) after the last of the container `id`.
    template <typename Link>
    void append(std::deque<Link>& links, ValueId id, Link link) {
        std::uint32_t& last = values_.container(id).last;
        link.link = last;
        links.push_back(link);
        last = static_cast<std::uint32_t>(links.size() - 1);
    }

    std::size_t memory_used() const {
        return values_.bytes() + bytes_of(stack_) + memo_by_number_.size() * sizeof(ValueId) +
               memo_by_bytes_bytes_;
    }
    // Where the memo keeps the id under `argument` (kNoValue while it has none), made
    // when `make`; null when it has none to give, or when making it would pass the limit.
    ValueId* memo_entry(std::string_view argument, bool make) {
        std::uint32_t number = 0;
        if (plain_number(argument, data_size_ / 4, number)) {
            if (number < memo_by_number_.size()) return &memo_by_number_[number];
            const std::size_t more = number + std::size_t{1} - memo_by_number_.size();
            if (!make || memory_used() + more * sizeof(ValueId) > limit_) return nullptr;
            memo_by_number_.resize(number + std::size_t{1}, kNoValue);
            return &memo_by_number_[number];
        }
        // A plain number never comes here, so both tables together match arguments byte
        // for byte.
        if (!make) {
            const auto it = memo_by_bytes_.find(argument);
            return it == memo_by_bytes_.end() ? nullptr : &it->second;
        }
        if (memory_used() + kBytesPerArgument + argument.size() > limit_) return nullptr;
        const auto [it, added] = memo_by_bytes_.try_emplace(std::string(argument), kNoValue);
        if (added) memo_by_bytes_bytes_ += kBytesPerArgument + argument.size();
        return &it->second;
    }

    TokenScanner tokens_;
    std::size_t data_size_;
    std::size_t limit_;
    Values values_;
    std::deque<ValueId> stack_;
    // The memo's table by number: the id remembered under each number, or kNoValue.
    std::vector<ValueId> memo_by_number_;
    std::unordered_map<std::string, ValueId, ArgumentHash, std::equal_to<>> memo_by_bytes_;
    std::size_t memo_by_bytes_bytes_ = 0;
    std::optional<ValueId> result_;  // once the "." is read
};

std::optional<ReadError> Reader::step(const Token& token) {
    const std::size_t at = token.offset;
    switch (token.opcode) {
        case '(':
            stack_.push_back(kMark);
            return std::nullopt;
        case 'l':
        case 'd': {
            // The values above the topmost mark, which are taken off: finding it is no
            // more work than taking them.
            std::size_t mark = stack_.size();
            while (mark > 0 && stack_[mark - 1] != kMark) --mark;
            if (mark-- == 0)
                return read_error(
                    ReadErrorKind::no_mark, at,
                    SYSDECK_WORDS("Failures", "(expected a '(' somewhere before this opcode)"));
            const std::size_t first = mark + 1;
            const std::size_t count = stack_.size() - first;
            if (token.opcode == 'd' && count % 2 != 0)
                return read_error(ReadErrorKind::odd_map, at,
                                  counted(SYSDECK_COUNTED_WORDS("Failures", "(%n values)"),
                                          "(%n values)", static_cast<long>(count)));
            const ValueKind kind = token.opcode == 'l' ? ValueKind::sequence : ValueKind::map;
            // Counted before it is built, while the values are still on the stack too: a
            // sequence of millions of values holds them twice at this step's peak.
            const std::size_t adds = growth_of(values_.containers, 1) +
                                     (kind == ValueKind::map ? growth_of(values_.pairs, count / 2)
                                                             : growth_of(values_.items, count));
            if (memory_used() + adds > limit_) return too_large(at);
            values_.containers.push_back(Container{static_cast<std::uint32_t>(at), kNoLink});
            const ValueId made = make_id(kind, values_.containers.size() - 1);
            for (std::size_t i = first; i < stack_.size(); i += kind == ValueKind::map ? 2 : 1) {
                if (kind == ValueKind::map)
                    append(values_.pairs, made, MapPair{stack_[i], stack_[i + 1], 0});
                else
                    append(values_.items, made, SequenceItem{stack_[i], 0});
            }
            stack_.resize(mark);
            stack_.push_back(made);
            return std::nullopt;
        }
        case 'p': {
            if (stack_.empty()) return empty_stack_at('p', at);
            ValueId* const entry = memo_entry(token.argument, true);
            if (entry == nullptr) return too_large(at);
            *entry = stack_.back();
            return std::nullopt;
        }
        case 'g': {
            const ValueId* const entry = memo_entry(token.argument, false);
            if (entry == nullptr || *entry == kNoValue)
                return read_error(ReadErrorKind::unknown_memo, at,
                                  verbatim(quoted_for_message(token.argument, kShownOfData)));
            stack_.push_back(*entry);
            return std::nullopt;
        }
        case 'S':
            values_.texts.push_back(Text{values_.loader.add_text(token.quoted, token.escaped),
                                         static_cast<std::uint32_t>(at)});
            stack_.push_back(make_id(ValueKind::text, values_.texts.size() - 1));
            return std::nullopt;
        case 'I':
        case 'L': {
            std::int64_t value = 0;
            if (const auto problem = parse_integer(token.argument, token.opcode == 'L', value)) {
                std::string shown = quoted_for_message(token.argument, kShownOfData);
                return read_error(
                    *problem, at + 1,
                    *problem == ReadErrorKind::bad_integer
                        ? Sentence(SYSDECK_WORDS("Failures", "%1 (expected a decimal integer)"))
                              .with(std::move(shown))
                        : verbatim(std::move(shown)));
            }
            values_.integers.push_back(Integer{value, static_cast<std::uint32_t>(at)});
            stack_.push_back(make_id(ValueKind::integer, values_.integers.size() - 1));
            return std::nullopt;
        }
        case 'a': {
            if (stack_.empty()) return empty_stack_at('a', at);
            const ValueId item = pop();
            if (stack_.empty() || kind_of(stack_.back()) != ValueKind::sequence)
                return read_error(
                    ReadErrorKind::wrong_type, at,
                    SYSDECK_WORDS("Failures", "('a' needs a sequence below the value)"));
            append(values_.items, stack_.back(), SequenceItem{item, 0});
            return std::nullopt;
        }
        case 's': {
            if (stack_.size() < 2) return empty_stack_at('s', at);
            const ValueId value = pop();
            const ValueId key = pop();
            if (stack_.empty() || kind_of(stack_.back()) != ValueKind::map)
                return read_error(
                    ReadErrorKind::wrong_type, at,
                    SYSDECK_WORDS("Failures", "('s' needs a map below the key and value)"));
            append(values_.pairs, stack_.back(), MapPair{key, value, 0});
            return std::nullopt;
        }
        case '.':
            if (stack_.empty()) return empty_stack_at('.', at);
            result_ = pop();
            return std::nullopt;
    }
    const auto b = static_cast<unsigned char>(token.opcode);
    static constexpr char hex[] = "0123456789abcdef";
    return read_error(
        ReadErrorKind::unknown_opcode, at,
        verbatim(b >= 0x20 && b < 0x7F ? std::string{'\'', token.opcode, '\''}
                                       : std::string{'0', 'x', hex[b >> 4], hex[b & 0xF]}));
}

Result<SystemMap, ReadError> Reader::run() {
    Token token;
    for (;;) {
        if (!tokens_.next(token)) return tokens_.error();
        const std::size_t at = token.offset;
        if (const std::optional<ReadError> failed = step(token)) return *failed;
        if (result_) {
            // The memo and the stack are done with; their memory goes back first. The
            // records' budget counts the data up to this "." only: what follows it is
            // never read.
            std::vector<ValueId>().swap(memo_by_number_);
            memo_by_bytes_ = {};
            stack_ = std::deque<ValueId>();
            return systems_from_result(values_, *result_, at, at + 1, limit_);
        }
        // Looked at after every opcode, so that every reading of the same bytes, the
        // written shape's among them (written_shape.cpp), meets the limit at the same place.
        if (memory_used() > limit_) return too_large(at);
    }
}

// The written shape's reading of `input` (unless `stack_machine_only`), or else the stack
// machine's from the start.
Result<SystemMap, ReadError> read_window(ByteWindow& input, bool stack_machine_only = false) {
    // A settings file is nowhere near the size where offsets and links would not fit.
    if (input.expected_size() >= kLargestData) return kDataTooLarge;
    if (!stack_machine_only) {
        const std::size_t limit = memory_limit_for(input.expected_size());
        if (auto systems = read_written_shape(input, limit)) return std::move(*systems);
        if (!input.rewind()) return kDataTooLarge;  // never for bytes in memory
    }
    return Reader(input).run();
}

}  // namespace

Result<SystemMap, ReadError> settings_detail::read_with_stack_machine(std::string_view bytes) {
    ByteWindow input(bytes);
    return read_window(input, true);
}

Result<SystemMap, ReadError> read_settings(std::string_view bytes) {
    ByteWindow input(bytes);
    return read_window(input);
}

Result<SystemMap, ReadFailure> read_settings_from(int fd, std::size_t chunk) {
    ByteWindow input(fd, kLargestData - 1, chunk);
    auto read = read_window(input);
    // A reading that ran out of data because the file could not be read further.
    if (input.error() != 0) return ReadFailure{UnreadableFile{input.error()}};
    if (read.ok()) return std::move(read).value();
    if (input.cut_short()) return ReadFailure{kDataTooLarge};
    return ReadFailure{read.error()};
}

}  // namespace sysdeck
