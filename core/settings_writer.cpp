// The writer of the settings format: the map opens with "(dp0", each entry is its key,
// then its record as a sequence of six values, each followed by "a", closed by "s";
// "." ends the file. Memo numbers count up from 0 in the order the values are written:
// the map, then per entry its key, its record and the record's five texts.
//
// Each entry is written through a pointer into room made for its longest possible form:
// appending each piece to the string instead takes 1.25 times as long at 100,000
// systems (bench/settings, the two builds in turns). The pieces are of some 64 KiB, few
// enough to stay in the processor's caches until they are taken; the whole file is the
// pieces one after the other.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/settings_format.h"
#include "core/settings_quoting.h"

namespace sysdeck {

namespace {

// The most bytes a memo number or the flag takes in decimal.
constexpr std::size_t kLongestNumber = 20;

class EntryWriter {
public:
    EntryWriter(char* at, std::uint64_t& next_number) : at_(at), next_number_(next_number) {}

    // "p" with the next memo number, on a line of its own.
    void put() {
        *at_++ = 'p';
        at_ = std::to_chars(at_, at_ + kLongestNumber, next_number_++).ptr;
        *at_++ = '\n';
    }
    void text(std::string_view value) {
        *at_++ = 'S';
        at_ = write_quoted_text(at_, value);
        *at_++ = '\n';
        put();
    }
    void integer(std::int64_t value) {
        *at_++ = 'I';
        at_ = std::to_chars(at_, at_ + kLongestNumber + 1, value).ptr;
        *at_++ = '\n';
    }
    void raw(std::string_view bytes) {
        std::memcpy(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
    }
    char* end() const { return at_; }

private:
    char* at_;
    std::uint64_t& next_number_;
};

// Room for one entry: its texts at their longest, seven lines "pN", the flag's line and
// the opcodes between them.
std::size_t longest_entry(const SystemMap::Entry& entry) {
    const RecordView& r = entry.record;
    std::size_t texts = longest_quoted_text(entry.name.size());
    for (const std::string_view text :
         {r.name(), r.command(), r.options(), r.folder(), r.extensions()})
        texts += longest_quoted_text(text.size());
    constexpr std::size_t kPutLine = 1 + kLongestNumber + 1;
    return texts + 6 * 2 + 7 * kPutLine + (1 + kLongestNumber + 1 + 1) + 2 + 6 + 2;
}

// The bytes written so far in a buffer of some 64 KiB, given away each time it is full.
class PieceOutput {
public:
    explicit PieceOutput(const PieceTaker& take) : take_(take) {}
    char* room(std::size_t bytes) {
        if (buffer_.size() - used_ < bytes) buffer_.resize(used_ + bytes);
        return buffer_.data() + used_;
    }
    bool written_to(const char* end) {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        return used_ < kPiece || flush();
    }
    bool flush() {
        const bool taken = used_ == 0 || take_(std::string_view(buffer_.data(), used_));
        used_ = 0;
        return taken;
    }

private:
    static constexpr std::size_t kPiece = std::size_t{64} << 10;
    const PieceTaker& take_;
    std::string buffer_ = std::string(kPiece + 4096, '\0');
    std::size_t used_ = 0;
};

// Writes the file to `out`: false as soon as it takes no more.
bool write_file(const SystemMap& systems, PieceOutput& out) {
    std::uint64_t next_number = 0;
    EntryWriter opening(out.room(2 + 2 + kLongestNumber), next_number);
    opening.raw("(d");
    opening.put();
    if (!out.written_to(opening.end())) return false;
    for (const SystemMap::Entry& entry : systems.entries()) {
        EntryWriter writer(out.room(longest_entry(entry)), next_number);
        const RecordView& record = entry.record;
        writer.text(entry.name);
        writer.raw("(l");
        writer.put();
        writer.text(record.name());
        writer.raw("a");
        writer.text(record.command());
        writer.raw("a");
        writer.text(record.options());
        writer.raw("a");
        writer.integer(record.options_after_file());
        writer.raw("a");
        writer.text(record.folder());
        writer.raw("a");
        writer.text(record.extensions());
        writer.raw("as");
        if (!out.written_to(writer.end())) return false;
    }
    EntryWriter closing(out.room(1), next_number);
    closing.raw(".");
    return out.written_to(closing.end());
}

}  // namespace

std::string write_settings(const SystemMap& systems) {
    // Room made ahead for a size that the whole file rarely exceeds (the texts, and some
    // 110 bytes of lines around them per system): growing the string as the pieces come
    // instead makes the writing of 100,000 systems take 1.5 to 1.75 times as long.
    std::size_t expected = 64;
    for (const SystemMap::Entry& entry : systems.entries()) {
        const RecordView& r = entry.record;
        expected += 112 + entry.name.size() + r.name().size() + r.command().size() +
                    r.options().size() + r.folder().size() + r.extensions().size();
    }
    std::string bytes;
    bytes.reserve(expected + expected / 8);
    static_cast<void>(write_settings(systems, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;  // a string takes every piece
    }));
    return bytes;
}

bool write_settings(const SystemMap& systems, const PieceTaker& take) {
    PieceOutput out(take);
    return write_file(systems, out) && out.flush();
}

}  // namespace sysdeck
