// Reading a settings file in the one shape that the writer writes, straight into the map:
// "(d" and a put, then for each system its key, a put, "(l", a put, and the six values
// (five texts with a put after each, the flag at position 3), each followed by "a",
// closed by "s"; "." ends it. The puts carry the numbers 0, 1, 2, ... in turn. In that
// shape no value is ever got back from the memo, so a record is whole once its "s" is
// read, and the values need no lists of their own.
//
// The stack machine (settings_reader.cpp) reads every other file, and every file that
// this reading gives up on: what the map holds, or how the reading fails, is the stack
// machine's answer. This reading takes it only when the stack machine would read the
// same map within its memory limit (settings_values.h), and only takes less time and
// memory for the files that Sysdeck itself writes: the stack machine alone takes 3.4
// times as long to read 100,000 systems and 2.5 times for 1,000,000 (read_settings
// beside read_with_stack_machine, ten readings each in fresh processes), since its
// values, stack and memo cost as much fresh memory again as the map.
#include <bit>
#include <cstdint>

#include "core/settings/format/settings_tokens.h"
#include "core/settings/format/settings_values.h"

namespace sysdeck::settings_detail {

namespace {

using Span = SystemMap::Span;

class ShapeReader {
public:
    ShapeReader(ByteWindow& input, std::size_t limit)
        : tokens_(input),
          loader_(input.expected_size()),
          limit_(limit),
          expected_size_(input.expected_size()) {}

    std::optional<SystemMap> run();

private:
    // The next put's argument line, its number and LF, as one word (its first byte
    // lowest) while it has 8 bytes at most.
    struct PutLine {
        std::uint64_t bytes = '0' | '\n' << 8;
        std::size_t size = 2;
    };

    // Whether `match` takes the tokens at the scanner's place, which it then passes. When
    // they run past the window's end, the window is refilled and they are matched again
    // from their start, with what the first try decoded and counted undone.
    template <typename Match>
    bool take(Match match) {
        for (;;) {
            Cursor c = tokens_.cursor();
            const PutLine put_before = put_;
            const std::size_t texts_before = loader_.text_bytes();
            if (match(c)) {
                tokens_.advance(c);
                return true;
            }
            if (!c.ran_out || !tokens_.refill()) return false;
            put_ = put_before;
            loader_.drop_texts_from(texts_before);
        }
    }
    // A put of the next number, whose line is kept and counted up as one word, and
    // compared in one step (settings_tokens.h): a put read as a token and its argument
    // compared byte by byte makes the reading of 100,000 systems take 327 million
    // instructions instead of 254 million (perf stat). A line of more than 8 bytes
    // (10,000,000 puts and more: over 1,428,571 systems) is left to the stack machine.
    bool put(Cursor& c) {
        if (put_.size > 8 || !pass_line(c, 'p', put_.bytes, put_.size)) return false;
        for (std::size_t i = put_.size - 1; i > 0; --i) {  // the digits, from the last
            const unsigned shift = 8 * static_cast<unsigned>(i - 1);
            if ((put_.bytes >> shift & 0xFF) != '9') {
                put_.bytes += std::uint64_t{1} << shift;
                return true;
            }
            put_.bytes -= std::uint64_t{9} << shift;  // '9' becomes '0'
        }
        put_.bytes = put_.bytes << 8 | '1';  // a 1 before the zeros
        ++put_.size;
        return true;
    }
    // An "S", its text decoded into the map, and its put.
    bool text(Cursor& c, Span& span) {
        TextLine line;
        if (!pass(c, 'S') || !pass_text(c, line)) return false;
        span = loader_.add_text(std::string_view(c.bytes + line.at, line.size), line.escaped);
        return put(c);
    }
    bool flag(Cursor& c, std::int64_t& value) {
        if (!pass(c, 'I')) return false;
        // The flags the writer writes, "0" and "1", are read in one step; any other line
        // is parsed. (Parsing every flag takes 4 % of the reading of 100,000 systems.)
        if (c.size - c.at >= 2 && (c.bytes[c.at] == '0' || c.bytes[c.at] == '1') &&
            c.bytes[c.at + 1] == '\n') {
            value = c.bytes[c.at] - '0';
            c.at += 2;
            return pass(c, 'a');
        }
        std::string_view digits;
        return pass_line(c, digits) && !parse_integer(digits, false, value) && pass(c, 'a');
    }
    // One system, added after the others.
    bool entry(Cursor& c);
    // Whether the stack machine would read the records so far within the limit.
    bool fits() const {
        return fits_at_stop(values_bytes_of_written_shape(loader_.count(), loader_.text_bytes()),
                            loader_.count(), limit_);
    }

    TokenScanner tokens_;
    SystemMap::Loader loader_;
    std::size_t limit_;
    std::size_t expected_size_;
    PutLine put_;
};

bool ShapeReader::entry(Cursor& c) {
    SystemMap::StoredRecord record;
    if (!text(c, record.key) || !pass(c, '(') || !pass(c, 'l') || !put(c)) return false;
    Span* const texts[] = {&record.name, &record.command, &record.options, &record.folder,
                           &record.extensions};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i == 3 && !flag(c, record.options_after_file)) return false;
        if (!text(c, *texts[i]) || !pass(c, 'a')) return false;
    }
    if (!pass(c, 's')) return false;
    loader_.add(record);
    return true;
}

std::optional<SystemMap> ShapeReader::run() {
    // The puts' lines are words with their first byte lowest: on another processor the
    // stack machine reads every file.
    if constexpr (std::endian::native != std::endian::little) return std::nullopt;
    if (!take([&](Cursor& c) { return pass(c, '(') && pass(c, 'd') && put(c); }))
        return std::nullopt;
    while (!take([](Cursor& c) { return pass(c, '.'); })) {
        if (!take([&](Cursor& c) { return entry(c); })) return std::nullopt;
        const std::size_t count = loader_.count();
        if (count == 256) {
            // The systems still to come are taken to be as long as those read so far, so
            // that the map holds no room for records it will never have: growing the list
            // by doubling instead leaves the map of 20,000 realistic systems holding
            // 4.76 MB, more than its file of 4.64 MB (though no more at the peak of the
            // reading).
            const std::size_t read = tokens_.offset(tokens_.cursor());  // by the 256
            loader_.reserve_added(expected_size_ * 256 / read * 105 / 100 + 16);
        }
        // What the stack machine would count only grows: once past the limit, it stays.
        if (count % 256 == 0 && !fits()) return std::nullopt;
    }
    if (!fits()) return std::nullopt;
    loader_.index_added();
    return std::move(loader_).finish();
}

}  // namespace

std::optional<SystemMap> read_written_shape(ByteWindow& input, std::size_t limit) {
    return ShapeReader(input, limit).run();
}

}  // namespace sysdeck::settings_detail
