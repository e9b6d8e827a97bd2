// The reader of the settings format: a stack machine over one-byte opcodes, some with
// an argument line. Values live in lists by kind (settings_values.h) and the stack and
// the memo hold their ids, so every opcode does constant work besides reading its
// argument, and "d"/"l" work proportional to the values they take off the stack. The
// bytes come through a window (file_bytes.h); an opcode whose argument runs past the
// window's end is read again from its start once the window holds more. A file in the
// shape that the writer writes is read without it (written_shape.h).
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/file_bytes.h"
#include "core/message_quoting.h"
#include "core/name_hash.h"
#include "core/settings_format.h"
#include "core/settings_quoting.h"
#include "core/settings_values.h"
#include "core/written_shape.h"

namespace sysdeck {

using namespace settings_detail;

namespace settings_detail {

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

}  // namespace settings_detail

namespace {

std::string describe_byte(unsigned char b) {
    if (b >= 0x20 && b < 0x7F) return std::string{'\'', static_cast<char>(b), '\''};
    static constexpr char hex[] = "0123456789abcdef";
    return std::string{'0', 'x', hex[b >> 4], hex[b & 0xF]};
}

// The memory a reading may take besides the data (the decoded texts among it): with the
// data, at most four times the data's size, and a little more for small files.
std::size_t memory_limit_for(std::size_t size) { return 3 * size + (std::size_t{12} << 20); }

// Offsets, sizes and links fit in 29 bits below this.
constexpr std::size_t kLargestData = std::size_t{1} << 29;

// The memo's table by number takes numbers up to this, so that it takes no more memory
// than the data's size; other arguments are remembered by their bytes.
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

// Memo arguments that are no plain number, as their own bytes. They are chosen by whoever
// wrote the file, so they are hashed with the process's secret key too.
struct ArgumentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view argument) const {
        return hash_name(argument, process_name_hash_key());
    }
};
// What a step may add to the reading's memory without looking at the limit: the limit is
// looked at every 256 opcodes, and before every step that may add more.
constexpr std::size_t kSmallGrowth = 4096;

// What one remembered argument costs besides its bytes: its node and its share of the
// buckets, grown.
constexpr std::size_t kBytesPerArgument = 96;

// The memo's table by number, one entry per number up to the largest it takes: the id
// remembered under the number, plus one, or 0 for none. Its pages are the system's own
// zeroed pages, asked for directly (calloc zeroes them by hand whenever the C library
// reuses freed memory for them), so that only the pages of numbers in use are touched.
class NumberedMemo {
public:
    explicit NumberedMemo(std::size_t largest)
        : bytes_((largest + 1) * sizeof(std::uint32_t)),
          entries_(static_cast<std::uint32_t*>(::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE,
                                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
        if (entries_ == MAP_FAILED) throw std::bad_alloc();
    }
    NumberedMemo(const NumberedMemo&) = delete;
    NumberedMemo& operator=(const NumberedMemo&) = delete;
    ~NumberedMemo() { release(); }

    void remember(std::uint32_t number, ValueId id) {
        entries_[number] = id + 1;
        if (number >= used_) used_ = std::size_t{number} + 1;
    }
    // The id remembered under `number`, or none.
    std::optional<ValueId> recall(std::uint32_t number) const {
        const std::uint32_t entry = number < used_ ? entries_[number] : 0;
        if (entry == 0) return std::nullopt;
        return entry - 1;
    }
    // The memory the entries in use may have touched, and what remembering `number` adds.
    std::size_t bytes() const { return used_ * sizeof(std::uint32_t); }
    std::size_t growth_for(std::uint32_t number) const {
        return number < used_ ? 0 : (number + std::size_t{1} - used_) * sizeof(std::uint32_t);
    }
    void release() {
        if (entries_ != nullptr) ::munmap(entries_, bytes_);
        entries_ = nullptr;
        used_ = 0;
    }

private:
    std::size_t bytes_;
    std::uint32_t* entries_;
    std::size_t used_ = 0;
};

class Reader {
public:
    explicit Reader(ByteWindow& input)
        : input_(input),
          bytes_(input.data()),
          size_(input.size()),
          limit_(memory_limit_for(input.expected_size())),
          largest_number_(largest_numbered_memo(input.expected_size())),
          memo_by_number_(largest_number_) {
        values_.arena.reserve(input.expected_size());
    }

    Result<SystemMap, ReadError> run();

private:
    ReadError fail(ReadErrorKind kind, std::size_t at, std::string detail = {}) const {
        return ReadError{kind, offset_of(at), std::move(detail)};
    }
    ReadError too_large(std::size_t at) const {
        return fail(ReadErrorKind::too_large, at, kTooMuchMemory);
    }
    ReadError early_end(const char* detail) const {
        return ReadError{ReadErrorKind::early_end, offset_of(size_), detail};
    }
    // The offset in the whole data of bytes_[at].
    std::size_t offset_of(std::size_t at) const { return offset_ + at; }

    // More bytes after the window's end, keeping those from the opcode at `at` on, which
    // is read again: false when there are no more.
    bool more_from(std::size_t at) {
        const bool more = input_.read_more(at);
        bytes_ = input_.data();
        size_ = input_.size();
        pos_ = at - (input_.offset() - offset_);
        offset_ = input_.offset();
        // A file that grew since it was opened may take memory for its new size.
        limit_ = std::max(limit_, memory_limit_for(offset_of(size_)));
        return more;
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
    ValueId add_container(ValueKind kind, std::size_t at) {
        values_.containers.push_back(Container{static_cast<std::uint32_t>(offset_of(at)), kNoLink});
        return make_id(kind, values_.containers.size() - 1);
    }
    void append_item(ValueId sequence, ValueId item) {
        Container& container = values_.container(sequence);
        values_.items.push_back(SequenceItem{item, container.last});
        container.last = static_cast<std::uint32_t>(values_.items.size() - 1);
    }
    void add_pair(ValueId map, ValueId key, ValueId value) {
        Container& container = values_.container(map);
        values_.pairs.push_back(MapPair{key, value, container.last});
        container.last = static_cast<std::uint32_t>(values_.pairs.size() - 1);
    }
    // Decodes the text of `line`, whose "S" is at `at`, to the end of the arena, where
    // it stays unless it equals the text before it.
    ValueId add_text(const TextLine& line, std::size_t at) {
        TextArena& arena = values_.arena;
        const auto start = static_cast<std::uint32_t>(arena.size());
        char* to = arena.room(line.size);
        const char* from = bytes_ + line.at;
        std::size_t size = line.size;
        if (line.escaped)
            size = decode_text(from, line.size, to);
        else
            std::memcpy(to, from, size);
        const auto offset = static_cast<std::uint32_t>(offset_of(at));
        const bool same = !values_.texts.empty() && !last_text_shared_ &&
                          start - last_text_start_ == size &&
                          std::memcmp(arena.data() + last_text_start_, to, size) == 0;
        if (same) {
            values_.texts.push_back(Text{offset, 1, last_text_start_});
        } else {
            arena.add(size);
            values_.texts.push_back(Text{offset, 0, start});
            last_text_start_ = start;
        }
        last_text_shared_ = same;
        return make_id(ValueKind::text, values_.texts.size() - 1);
    }

    // Whether the reading may take `more` bytes of memory beyond what it holds besides
    // the data.
    bool room_for(std::size_t more) const { return memory_used() + more <= limit_; }
    std::size_t memory_used() const {
        return values_.bytes() + stack_.bytes() + marks_.bytes() + memo_by_number_.bytes() +
               memo_by_bytes_bytes_ + input_.bytes_held();
    }

    // False when the memo would pass the memory limit. (A few entries more are looked at
    // with the rest now and then.)
    bool remember_number(std::uint32_t number, ValueId id) {
        const std::size_t growth = memo_by_number_.growth_for(number);
        if (growth > kSmallGrowth && !room_for(growth)) return false;
        memo_by_number_.remember(number, id);
        return true;
    }
    bool remember(std::string_view argument, ValueId id) {
        std::uint32_t number = 0;
        if (plain_number(argument, largest_number_, number)) return remember_number(number, id);
        // A plain number never comes here, so both tables together match arguments byte
        // for byte.
        if (!room_for(kBytesPerArgument + argument.size())) return false;
        const auto [it, added] = memo_by_bytes_.emplace(argument, id);
        if (added)
            memo_by_bytes_bytes_ += kBytesPerArgument + argument.size();
        else
            it->second = id;
        return true;
    }
    std::optional<ValueId> recall(std::string_view argument) const {
        std::uint32_t number = 0;
        if (plain_number(argument, largest_number_, number)) return memo_by_number_.recall(number);
        const auto it = memo_by_bytes_.find(argument);
        if (it == memo_by_bytes_.end()) return std::nullopt;
        return it->second;
    }

    ByteWindow& input_;
    const char* bytes_;  // the window's bytes, which begin at offset_ in the data
    std::size_t size_;
    std::size_t offset_ = 0;
    std::size_t pos_ = 0;
    std::size_t limit_;
    std::size_t largest_number_;
    Values values_;
    BlockList<ValueId> stack_;
    BlockList<std::uint32_t> marks_;  // stack positions of the marks, lowest first
    NumberedMemo memo_by_number_;
    std::unordered_map<std::string, ValueId, ArgumentHash, std::equal_to<>> memo_by_bytes_;
    std::size_t memo_by_bytes_bytes_ = 0;
    std::uint32_t last_text_start_ = 0;  // where the last text with bytes of its own begins
    bool last_text_shared_ = false;      // whether the last text shares them
};

Result<SystemMap, ReadError> Reader::run() {
    std::string_view argument;
    for (std::size_t opcodes = 1;; ++opcodes) {
        if (pos_ >= size_ && !more_from(pos_)) return early_end("before an opcode");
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
                if (count * sizeof(MapPair) > kSmallGrowth && !room_for(count * sizeof(MapPair)))
                    return too_large(at);
                const ValueId made =
                    add_container(opcode == 'l' ? ValueKind::sequence : ValueKind::map, at);
                if (opcode == 'l') {
                    for (std::size_t i = first; i < stack_.size(); ++i)
                        append_item(made, stack_[i]);
                } else {
                    for (std::size_t i = first; i < stack_.size(); i += 2)
                        add_pair(made, stack_[i], stack_[i + 1]);
                }
                marks_.pop_back();
                stack_.shrink(mark);
                push(made);
                break;
            }
            case 'p': {
                if (!read_argument(argument)) {
                    if (more_from(at)) continue;
                    return early_end("in the argument of 'p'");
                }
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at 'p'");
                if (!remember(argument, stack_.back())) return too_large(at);
                break;
            }
            case 'g': {
                if (!read_argument(argument)) {
                    if (more_from(at)) continue;
                    return early_end("in the argument of 'g'");
                }
                const std::optional<ValueId> id = recall(argument);
                if (!id)
                    return fail(ReadErrorKind::unknown_memo, at,
                                quoted_for_message(argument, kShownOfData));
                push(*id);
                break;
            }
            case 'S': {
                const TextLine line = read_text_line(bytes_, size_, pos_);
                if (line.early_end) {
                    if (more_from(at)) continue;
                    return early_end("in the argument of 'S'");
                }
                pos_ = line.end + std::size_t{1};
                if (line.problem == QuotedTextProblem::unsafe) {
                    return fail(ReadErrorKind::unsafe_quoted_text, line.at,
                                "(expected a text between matching quotes, with nothing printable "
                                "after the closing one)");
                }
                if (line.problem == QuotedTextProblem::bad_escape) {
                    return fail(ReadErrorKind::bad_escape, line.at,
                                "(\\x without two hexadecimal digits)");
                }
                if (line.size > kSmallGrowth && !room_for(line.size)) return too_large(at);
                push(add_text(line, at));
                break;
            }
            case 'I':
            case 'L': {
                if (!read_argument(argument)) {
                    if (more_from(at)) continue;
                    return early_end(opcode == 'I' ? "in the argument of 'I'"
                                                   : "in the argument of 'L'");
                }
                std::int64_t value = 0;
                if (const auto problem = parse_integer(argument, opcode == 'L', value)) {
                    return fail(*problem, at + 1,
                                *problem == ReadErrorKind::bad_integer
                                    ? quoted_for_message(argument, kShownOfData) +
                                          " (expected a decimal integer)"
                                    : quoted_for_message(argument, kShownOfData));
                }
                const auto bits = static_cast<std::uint64_t>(value);
                values_.integers.push_back(Integer{static_cast<std::uint32_t>(offset_of(at)),
                                                   static_cast<std::uint32_t>(bits),
                                                   static_cast<std::uint32_t>(bits >> 32)});
                push(make_id(ValueKind::integer, values_.integers.size() - 1));
                break;
            }
            case 'a': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at 'a'");
                const ValueId item = pop();
                if (stack_.empty() || kind_of(stack_.back()) != ValueKind::sequence) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('a' needs a sequence below the value)");
                }
                append_item(stack_.back(), item);
                break;
            }
            case 's': {
                if (stack_.size() < 2) return fail(ReadErrorKind::stack_empty, at, "at 's'");
                const ValueId value = pop();
                const ValueId key = pop();
                if (stack_.empty() || kind_of(stack_.back()) != ValueKind::map) {
                    return fail(ReadErrorKind::wrong_type, at,
                                "('s' needs a map below the key and value)");
                }
                add_pair(stack_.back(), key, value);
                break;
            }
            case '.': {
                if (stack_.empty()) return fail(ReadErrorKind::stack_empty, at, "at '.'");
                const ValueId result = pop();
                // The memo and the stack are done with; their memory goes back first.
                memo_by_number_.release();
                memo_by_bytes_ = {};
                memo_by_bytes_bytes_ = 0;
                stack_.release();
                marks_.release();
                values_.end_texts();
                const std::size_t used = memory_used();
                if (used > limit_) return too_large(at);
                // The records' budget counts the data up to this "." only: what follows it
                // is never read, and a file read in chunks may not have come to it yet.
                return systems_from_result(values_, result, offset_of(at), offset_of(at) + 1,
                                           limit_ - used);
            }
            default:
                return fail(ReadErrorKind::unknown_opcode, at, describe_byte(opcode));
        }
        // Every other opcode adds a few bytes at most, so a look now and then is enough.
        if (opcodes % 256 == 0 && !room_for(0)) return too_large(at);
    }
}

// Reads what `input` holds; the failure of a reading that stopped short of its end.
Result<SystemMap, ReadError> read_window(ByteWindow& input) {
    // A settings file is nowhere near the size where offsets and links would not fit.
    if (input.expected_size() >= kLargestData)
        return ReadError{ReadErrorKind::too_large, 0, "(the data is 512 MiB or more)"};
    auto read = Reader(input).run();
    // Once the reader's values are gone: the arena gives back what no record uses.
    if (read.ok()) read.value().finish_loading();
    return read;
}

// The written shape's reading of `input` (written_shape.h): none when it gives up, and
// then the stack machine reads the data from its start.
std::optional<SystemMap> read_in_written_shape(ByteWindow& input) {
    if (input.expected_size() >= kLargestData) return std::nullopt;
    auto systems = read_written_shape(input, memory_limit_for(input.expected_size()));
    if (systems) systems->finish_loading();
    return systems;
}

}  // namespace

Result<SystemMap, ReadError> settings_detail::read_with_stack_machine(std::string_view bytes) {
    ByteWindow input(bytes);
    return read_window(input);
}

Result<SystemMap, ReadError> read_settings(std::string_view bytes) {
    ByteWindow input(bytes);
    if (auto systems = read_in_written_shape(input)) return std::move(*systems);
    return read_with_stack_machine(bytes);
}

Result<SystemMap, ReadFailure> read_settings_from(int fd) {
    return read_settings_from(fd, ByteWindow::kChunk);
}

Result<SystemMap, ReadFailure> read_settings_from(int fd, std::size_t chunk) {
    // A descriptor that cannot be read again from where it began (a pipe) is read by the
    // stack machine alone.
    if (const off_t start = ::lseek(fd, 0, SEEK_CUR); start >= 0) {
        ByteWindow input(fd, kLargestData - 1, chunk);
        if (auto systems = read_in_written_shape(input)) return std::move(*systems);
        if (input.error() != 0) return ReadFailure{input.error(), {}};
        if (::lseek(fd, start, SEEK_SET) != start) return ReadFailure{errno, {}};
    }
    ByteWindow input(fd, kLargestData - 1, chunk);
    auto read = read_window(input);
    if (read.ok()) return std::move(read).value();
    // A reading that ran out of data because the file could not be read further.
    if (input.error() != 0) return ReadFailure{input.error(), {}};
    if (input.cut_short())
        return ReadFailure{0, {ReadErrorKind::too_large, 0, "(the data is 512 MiB or more)"}};
    return ReadFailure{0, read.error()};
}

}  // namespace sysdeck
