#include "core/written_shape.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/settings_quoting.h"
#include "core/settings_values.h"

namespace sysdeck::settings_detail {

namespace {

// How a look at the bytes from some place on ended: the piece is there whole, the window
// ends before it does, or the bytes are not in the written shape.
enum class Scan { whole, more, other };

using Span = SystemMap::Span;

// The texts of one system, decoded one after the other into room after the arena's end,
// which becomes part of the arena once the system is read whole.
struct Decoded {
    char* room;
    std::uint32_t start;  // the arena's size: where room[0] will stand in it
    std::size_t used = 0;
    Span add(std::size_t size) {
        const Span span{static_cast<std::uint32_t>(start + used), static_cast<std::uint32_t>(size)};
        used += size;
        return span;
    }
    std::string_view text(Span span) const { return {room + (span.offset - start), span.size}; }
};

class ShapeReader {
public:
    // (The arena grows as the texts come: a file given up on early takes nothing big.)
    ShapeReader(ByteWindow& input, std::size_t limit)
        : input_(input), bytes_(input.data()), size_(input.size()), limit_(limit) {}

    std::optional<SystemMap> run();

private:
    Scan expect(std::size_t& at, char opcode) const {
        if (at >= size_) return Scan::more;
        if (bytes_[at] != opcode) return Scan::other;
        ++at;
        return Scan::whole;
    }
    // The bytes up to the next LF, which is passed. (A few bytes: a loop finds their end
    // sooner than memchr.)
    Scan argument(std::size_t& at, std::string_view& bytes) const {
        std::size_t end = at;
        while (end < size_ && bytes_[end] != '\n') ++end;
        if (end == size_) return Scan::more;
        bytes = std::string_view(bytes_ + at, end - at);
        at = end + 1;
        return Scan::whole;
    }
    // A put with any argument: nothing gets a value back in this shape, so what it
    // remembers does not matter.
    Scan put(std::size_t& at) const {
        std::string_view ignored;
        const Scan scan = expect(at, 'p');
        return scan == Scan::whole ? argument(at, ignored) : scan;
    }
    Scan text(std::size_t& at, Decoded& decoded, Span& span) const;
    Scan flag(std::size_t& at, std::int64_t& value) const {
        if (const Scan scan = expect(at, 'I'); scan != Scan::whole) return scan;
        std::string_view digits;
        if (const Scan scan = argument(at, digits); scan != Scan::whole) return scan;
        return parse_integer(digits, false, value) ? Scan::other : Scan::whole;
    }
    // One system from pos_ on, added to the map when it is there whole.
    Scan entry();

    // Keeps the bytes from pos_ on and reads more after them.
    bool more() {
        const bool read = input_.read_more(pos_);
        bytes_ = input_.data();
        size_ = input_.size();
        pos_ = 0;
        return read;
    }
    void size_entries_from(std::size_t count, std::size_t bytes);
    std::size_t memory_used() const { return systems_.bytes_held() + input_.bytes_held(); }

    ByteWindow& input_;
    const char* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t limit_;
    SystemMap systems_;
};

// "S", a sound quoted text, and its put; the text decoded into `decoded`.
Scan ShapeReader::text(std::size_t& at, Decoded& decoded, Span& span) const {
    if (const Scan scan = expect(at, 'S'); scan != Scan::whole) return scan;
    const TextLine line = read_text_line(bytes_, size_, at);
    if (line.early_end) return Scan::more;
    if (line.problem != QuotedTextProblem::none) return Scan::other;
    char* const to = decoded.room + decoded.used;
    if (line.escaped) {
        span = decoded.add(decode_text(bytes_ + line.at, line.size, to));
    } else {
        std::memcpy(to, bytes_ + line.at, line.size);
        span = decoded.add(line.size);
    }
    at = line.end + std::size_t{1};
    return put(at);
}

Scan ShapeReader::entry() {
    // A text decoded is never longer than its line, so the window's bytes from here on
    // are room enough for all of them.
    TextArena& arena = systems_.loading_arena();
    Decoded decoded{arena.room(size_ - pos_), static_cast<std::uint32_t>(arena.size())};
    SystemMap::StoredRecord record;
    std::size_t at = pos_;
    Scan scan = text(at, decoded, record.key);
    if (scan == Scan::whole) scan = expect(at, '(');
    if (scan == Scan::whole) scan = expect(at, 'l');
    if (scan == Scan::whole) scan = put(at);
    Span* const texts[] = {&record.name, &record.command, &record.options, &record.folder,
                           &record.extensions};
    for (std::size_t i = 0; i < 5 && scan == Scan::whole; ++i) {
        if (i == 3) {
            scan = flag(at, record.options_after_file);
            if (scan == Scan::whole) scan = expect(at, 'a');
            if (scan != Scan::whole) break;
        }
        scan = text(at, decoded, *texts[i]);
        if (scan == Scan::whole) scan = expect(at, 'a');
        // The name shares the key's bytes when they are equal, as in every file we write.
        if (i == 0 && scan == Scan::whole &&
            decoded.text(record.name) == decoded.text(record.key)) {
            decoded.used -= record.name.size;
            record.name = record.key;
        }
    }
    if (scan == Scan::whole) scan = expect(at, 's');
    if (scan != Scan::whole) return scan;
    arena.add(decoded.used);
    systems_.add_unindexed(record);
    pos_ = at;
    return Scan::whole;
}

void ShapeReader::size_entries_from(std::size_t count, std::size_t bytes) {
    // The systems still to come are taken to be as long as those read so far.
    const double per_entry = static_cast<double>(bytes) / static_cast<double>(count);
    const double expected = static_cast<double>(input_.expected_size()) / per_entry;
    systems_.reserve_entries(static_cast<std::size_t>(expected * 1.05) + 16);
}

std::optional<SystemMap> ShapeReader::run() {
    bool opened = false;
    constexpr std::size_t kSizingEntries = 256;
    for (;;) {
        Scan scan;
        if (!opened) {
            std::size_t at = pos_;
            scan = expect(at, '(');
            if (scan == Scan::whole) scan = expect(at, 'd');
            if (scan == Scan::whole) scan = put(at);
            if (scan == Scan::whole) {
                opened = true;
                pos_ = at;
                continue;
            }
        } else if (pos_ < size_ && bytes_[pos_] == '.') {
            // A key given again is left to the stack machine, which keeps the first
            // one's place for the later record.
            if (!systems_.index_loaded()) return std::nullopt;
            return std::move(systems_);
        } else {
            scan = entry();
            if (scan == Scan::whole) {
                const std::size_t entries = systems_.count();
                if (entries == kSizingEntries) size_entries_from(entries, input_.offset() + pos_);
                // Every system adds a few bytes more than its texts at most.
                if (entries % 256 == 0 && memory_used() > limit_) return std::nullopt;
                continue;
            }
        }
        if (scan == Scan::other || !more()) return std::nullopt;
    }
}

}  // namespace

std::optional<SystemMap> read_written_shape(ByteWindow& input, std::size_t limit) {
    return ShapeReader(input, limit).run();
}

}  // namespace sysdeck::settings_detail
