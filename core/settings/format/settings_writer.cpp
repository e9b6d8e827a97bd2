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
#include <array>
#include <charconv>
#include <cstdint>

#include "core/settings/format/settings_format.h"
#include "core/settings/format/settings_quoting.h"

namespace sysdeck {

namespace {

constexpr std::size_t kPiece = std::size_t{64} << 10;
// The most bytes a memo number or the flag takes in decimal.
constexpr std::size_t kLongestNumber = 20;
// The most bytes of an entry besides its texts: seven lines "pN" of 22 bytes, the flag's
// line and the opcodes between them.
constexpr std::size_t kLongestLines = 200;

// An entry's texts in the order they are written: its key, then its record's five.
std::array<std::string_view, 6> texts_of(const SystemMap::Entry& entry) {
    const RecordView& r = entry.record;
    return {entry.name, r.name(), r.command(), r.options(), r.folder(), r.extensions()};
}

// "p" with memo number `number`, on a line of its own.
char* put(char* at, std::uint64_t number) {
    *at++ = 'p';
    at = std::to_chars(at, at + kLongestNumber, number).ptr;
    *at++ = '\n';
    return at;
}

// Writes the entry, its memo numbers from `number` on.
char* write_entry(char* at, const SystemMap::Entry& entry, std::uint64_t number) {
    const std::array<std::string_view, 6> texts = texts_of(entry);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == 4) {  // the flag, before the Folder
            *at++ = 'I';
            at = std::to_chars(at, at + kLongestNumber, entry.record.options_after_file()).ptr;
            at = std::copy_n("\na", 2, at);
        }
        *at++ = 'S';
        at = write_quoted_text(at, texts[i]);
        *at++ = '\n';
        at = put(at, number++);
        if (i == 0) {
            at = put(std::copy_n("(l", 2, at), number++);
        } else {
            *at++ = 'a';
        }
    }
    *at++ = 's';
    return at;
}

// Writes the file into `out`, giving `take` what is written each time it passes `piece`
// bytes (`out` is then written from its start again) and at the end, when `out` holds the
// last of it; false as soon as `take` gives false. `out` grows 64 KiB at a time within the
// room it has made, and further where an entry needs more.
bool write_file(const SystemMap& systems, std::string& out, std::size_t piece,
                const PieceTaker& take) {
    std::size_t used = 0;
    const auto room = [&](std::size_t bytes) {
        if (out.size() - used < bytes)
            out.resize(std::max(used + bytes, std::min(out.size() + kPiece, out.capacity())));
        return out.data() + used;
    };
    const auto written_to = [&](const char* end) { used = end - out.data(); };
    written_to(put(std::copy_n("(d", 2, room(kLongestLines)), 0));
    std::uint64_t number = 1;
    for (const SystemMap::Entry& entry : systems.entries()) {
        std::size_t longest = kLongestLines;
        for (const std::string_view text : texts_of(entry))
            longest += longest_quoted_text(text.size());
        written_to(write_entry(room(longest), entry, number));
        number += 7;
        if (used >= piece) {
            if (!take(std::string_view(out.data(), used))) return false;
            used = 0;
        }
    }
    *room(1) = '.';
    out.resize(used + 1);
    return take(out);
}

}  // namespace

std::string write_settings(const SystemMap& systems) {
    // Room made ahead for a size that the whole file rarely exceeds (the texts, and some
    // 19 bytes of lines around each): growing the string as it is written instead makes
    // the writing of 100,000 systems take 1.9 times as long, and of 1,000,000 1.6 times
    // (bench/settings, the two builds in turns). The pieces are the string itself, given
    // once at the end: written piece by piece and put together, the writing takes 1.05 to
    // 1.10 times as long at 100,000 systems, and more at 1,000,000.
    std::size_t expected = 64;
    for (const SystemMap::Entry& entry : systems.entries()) {
        for (const std::string_view text : texts_of(entry)) expected += 19 + text.size();
    }
    std::string bytes;
    bytes.reserve(expected + expected / 8);
    static_cast<void>(write_file(systems, bytes, SIZE_MAX, [](std::string_view) {
        return true;  // the string holds every byte already
    }));
    return bytes;
}

bool write_settings(const SystemMap& systems, const PieceTaker& take) {
    std::string piece;
    piece.reserve(kPiece + 4096);
    return write_file(systems, piece, kPiece, take);
}

}  // namespace sysdeck
