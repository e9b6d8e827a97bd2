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

constexpr std::size_t kTexts = 5;  // name, command, options, folder, extensions
constexpr std::size_t kFlagAfter = 3;  // the flag stands after the first three texts

// Where the pieces of one system stand in the window, found before anything is decoded,
// so that a system cut by the window's end is looked at again from its start.
struct Entry {
    TextLine key;
    TextLine texts[kTexts];
    std::int64_t flag = 0;
    std::size_t end = 0;  // just after its "s"
};

class ShapeReader {
public:
    ShapeReader(ByteWindow& input, std::size_t limit)
        : input_(input), bytes_(input.data()), size_(input.size()), limit_(limit) {
        systems_.loading_arena().reserve(input.expected_size());
    }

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
    // "S", a sound quoted text, and its put.
    Scan text(std::size_t& at, TextLine& line) const {
        if (const Scan scan = expect(at, 'S'); scan != Scan::whole) return scan;
        line = read_text_line(bytes_, size_, at);
        if (line.early_end) return Scan::more;
        if (line.problem != QuotedTextProblem::none) return Scan::other;
        at = line.end + std::size_t{1};
        return put(at);
    }
    Scan flag(std::size_t& at, std::int64_t& value) const {
        if (const Scan scan = expect(at, 'I'); scan != Scan::whole) return scan;
        std::string_view digits;
        if (const Scan scan = argument(at, digits); scan != Scan::whole) return scan;
        return parse_integer(digits, false, value) ? Scan::other : Scan::whole;
    }
    Scan entry(std::size_t at, Entry& found) const;

    // Decodes a text into the room after the end of the map's arena, without adding it
    // there: gives its size.
    std::size_t decode_after_end(const TextLine& line);
    // The `size` bytes after the end, added.
    SystemMap::Span add_text(std::size_t size);
    // False when the key is one read before.
    bool add(const Entry& found);
    // Puts the records still waiting in the index: false when a key is one read before.
    bool index_the_rest();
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
    // The hashes of the last kAhead records, which are not in the index yet: their slots
    // are asked for when they are read, and taken kAhead records later. Without the wait,
    // putting each record in the index at once took a fifth of the reading's time.
    static constexpr std::size_t kAhead = 16;
    std::uint64_t pending_[kAhead] = {};
};

Scan ShapeReader::entry(std::size_t at, Entry& found) const {
    Scan scan = text(at, found.key);
    if (scan == Scan::whole) scan = expect(at, '(');
    if (scan == Scan::whole) scan = expect(at, 'l');
    if (scan == Scan::whole) scan = put(at);
    for (std::size_t i = 0; i < kTexts && scan == Scan::whole; ++i) {
        if (i == kFlagAfter) {
            scan = flag(at, found.flag);
            if (scan == Scan::whole) scan = expect(at, 'a');
            if (scan != Scan::whole) break;
        }
        scan = text(at, found.texts[i]);
        if (scan == Scan::whole) scan = expect(at, 'a');
    }
    if (scan == Scan::whole) scan = expect(at, 's');
    found.end = at;
    return scan;
}

std::size_t ShapeReader::decode_after_end(const TextLine& line) {
    char* to = systems_.loading_arena().room(line.size);
    const char* from = bytes_ + line.at;
    if (line.escaped) return decode_text(from, line.size, to);
    std::memcpy(to, from, line.size);
    return line.size;
}

SystemMap::Span ShapeReader::add_text(std::size_t size) {
    TextArena& arena = systems_.loading_arena();
    const SystemMap::Span span{static_cast<std::uint32_t>(arena.size()),
                               static_cast<std::uint32_t>(size)};
    arena.add(size);
    return span;
}

bool ShapeReader::add(const Entry& found) {
    const SystemMap::Span key = add_text(decode_after_end(found.key));
    // The key's slot in the index is asked for while the other texts are decoded.
    const std::uint64_t hash = systems_.hash_of(key);
    systems_.prefetch_slot(hash);
    // The name shares the key's bytes when they are equal, as in every file we write.
    SystemMap::Span texts[kTexts];
    const std::size_t name_size = decode_after_end(found.texts[0]);
    const TextArena& arena = systems_.loading_arena();
    const bool same = name_size == key.size &&
                      std::memcmp(arena.data() + arena.size(), arena.data() + key.offset,
                                  name_size) == 0;
    texts[0] = same ? key : add_text(name_size);
    for (std::size_t i = 1; i < kTexts; ++i) texts[i] = add_text(decode_after_end(found.texts[i]));
    const std::size_t entry = systems_.add_unindexed(SystemMap::StoredRecord{
        key, texts[0], texts[1], texts[2], texts[3], texts[4], found.flag});
    // The record kAhead before this one goes in the index now. A key given again is left
    // to the stack machine, which keeps the first one's place for the later record.
    std::uint64_t& pending = pending_[entry % kAhead];
    const bool indexed = entry < kAhead || systems_.index_new(entry - kAhead, pending);
    pending = hash;
    return indexed;
}

bool ShapeReader::index_the_rest() {
    const std::size_t count = systems_.count();
    for (std::size_t entry = count > kAhead ? count - kAhead : 0; entry < count; ++entry) {
        if (!systems_.index_new(entry, pending_[entry % kAhead])) return false;
    }
    return true;
}

void ShapeReader::size_entries_from(std::size_t count, std::size_t bytes) {
    // The systems still to come are taken to be as long as those read so far.
    const double per_entry = static_cast<double>(bytes) / static_cast<double>(count);
    const double expected = static_cast<double>(input_.expected_size()) / per_entry;
    systems_.reserve_entries(static_cast<std::size_t>(expected * 1.05) + 16,
                             count > kAhead ? count - kAhead : 0);
}

std::optional<SystemMap> ShapeReader::run() {
    bool opened = false;
    std::size_t entries = 0;
    constexpr std::size_t kSizingEntries = 256;
    for (;;) {
        std::size_t at = pos_;
        Scan scan;
        if (!opened) {
            scan = expect(at, '(');
            if (scan == Scan::whole) scan = expect(at, 'd');
            if (scan == Scan::whole) scan = put(at);
            if (scan == Scan::whole) {
                opened = true;
                pos_ = at;
                continue;
            }
        } else if (pos_ < size_ && bytes_[pos_] == '.') {
            if (!index_the_rest()) return std::nullopt;
            return std::move(systems_);
        } else {
            Entry found;
            scan = entry(at, found);
            if (scan == Scan::whole) {
                if (!add(found)) return std::nullopt;
                pos_ = found.end;
                ++entries;
                if (entries == kSizingEntries)
                    size_entries_from(entries, input_.offset() + pos_);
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
