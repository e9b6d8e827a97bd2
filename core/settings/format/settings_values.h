// The stack machine's values. A value is named by a 32-bit id: its kind in the top three
// bits, and its index among the values of that kind in the rest, so that the stack, the
// memo and the containers hold ids, a "g" shares a value by pushing its id again, and
// nothing is ever deep-copied. A sequence that contains itself never makes anything loop,
// since nothing walks a container deeper than one level.
//
// Texts are decoded into the arena that becomes the map's own (system_map_loader.h).
// Containers name their last item (a sequence) or pair (a map), and each of those the one
// before it, so that appending is one step and an empty container costs nothing beyond
// itself. The lists are std::deque: growing one never moves what it holds, so it never
// holds two copies of it (a std::vector that doubles holds the old items and room for
// twice as many while it moves them: three times the list at its peak).
//
// The memory the reading counts (Values::bytes and the reader's stack and memo) is what
// the lists take from the heap, their blocks and the heap's headers counted
// (deque_bytes): the same for the same bytes however they are read, so that the limit
// falls at the same place in every reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/common/result.h"
#include "core/settings/format/file_bytes.h"
#include "core/settings/format/settings_format.h"
#include "core/settings/format/system_map_loader.h"

namespace sysdeck::settings_detail {

// What the heap gives a std::deque of `count` items of T, its own overhead counted:
// the items in blocks of 512 bytes (libstdc++'s size; one item a block when larger), each
// block with the heap's header of 16 bytes, and the table of the blocks, which doubles as
// it grows.
template <typename T>
constexpr std::size_t deque_bytes(std::size_t count) {
    constexpr std::size_t per_block = sizeof(T) < 512 ? 512 / sizeof(T) : 1;
    constexpr std::size_t block = per_block * sizeof(T) + 16;
    const std::size_t blocks = count / per_block + 1;
    return blocks * block + (2 * blocks + 8) * sizeof(void*);
}

template <typename T>
std::size_t bytes_of(const std::deque<T>& list) {
    return deque_bytes<T>(list.size());
}

// What `more` items appended to `list` add to it.
template <typename T>
std::size_t growth_of(const std::deque<T>& list, std::size_t more) {
    return deque_bytes<T>(list.size() + more) - deque_bytes<T>(list.size());
}

enum class ValueKind : std::uint8_t { mark, text, integer, sequence, map };

using ValueId = std::uint32_t;

inline constexpr int kIndexBits = 29;

inline constexpr ValueId make_id(ValueKind kind, std::size_t index) {
    return static_cast<ValueId>(static_cast<std::uint32_t>(kind) << kIndexBits | index);
}
inline constexpr ValueKind kind_of(ValueId id) { return static_cast<ValueKind>(id >> kIndexBits); }
inline constexpr std::uint32_t index_of(ValueId id) {
    return id & ((std::uint32_t{1} << kIndexBits) - 1);
}

// Every mark on the stack is this one value: marks carry nothing to tell them apart.
inline constexpr ValueId kMark = make_id(ValueKind::mark, 0);

// No item or pair: the end of a container's chain.
inline constexpr std::uint32_t kNoLink = UINT32_MAX;

struct Text {
    SystemMap::Span span;  // its decoded bytes in the arena
    std::uint32_t offset;  // of its "S" in the data
};

struct Integer {
    std::int64_t value;
    std::uint32_t offset;  // of its "I" or "L" in the data
};

struct Container {
    std::uint32_t offset;  // of its "d" or "l" in the data
    std::uint32_t last;    // its last item or pair, or kNoLink
};

struct SequenceItem {
    ValueId item;
    std::uint32_t link;  // the item before it
};

struct MapPair {
    ValueId key;
    ValueId value;
    std::uint32_t link;  // the pair before it; in the result, once turned around, the next
};

struct Values {
    explicit Values(std::size_t data_size) : loader(data_size) {}

    SystemMap::Loader loader;  // the map to be, with the texts' bytes in it
    std::deque<Text> texts;
    std::deque<Integer> integers;
    std::deque<Container> containers;
    std::deque<SequenceItem> items;
    std::deque<MapPair> pairs;

    Container& container(ValueId id) { return containers[index_of(id)]; }
    const Container& container(ValueId id) const { return containers[index_of(id)]; }

    // The offset to report for a value: that of the opcode that made it.
    std::size_t offset_of(ValueId id) const {
        if (kind_of(id) == ValueKind::mark) return 0;
        if (kind_of(id) == ValueKind::text) return texts[index_of(id)].offset;
        if (kind_of(id) == ValueKind::integer) return integers[index_of(id)].offset;
        return containers[index_of(id)].offset;
    }

    // The memory the lists hold, the texts' bytes among them.
    std::size_t bytes() const {
        return loader.text_bytes() + bytes_of(texts) + bytes_of(integers) + bytes_of(containers) +
               bytes_of(items) + bytes_of(pairs);
    }
};

// The memory a reading may count besides the data: with the data, at most four times the
// data's size, and a little more for small files.
inline std::size_t memory_limit_for(std::size_t data_size) {
    return 3 * data_size + (std::size_t{12} << 20);
}

// Whether the map of `pairs` entries fits in `limit` beside values of `values_bytes` at
// the stop (the stack and the memo are let go by then): its entries and index, and the
// pair that stands for each entry.
inline bool fits_at_stop(std::size_t values_bytes, std::size_t pairs, std::size_t limit) {
    return values_bytes <= limit &&
           SystemMap::Loader::bytes_for_entries(pairs) + pairs * sizeof(std::uint32_t) <=
               limit - values_bytes;
}

// What Values::bytes comes to at the stop of a file in the written shape of `records`
// records whose texts take `text_bytes`: each record is a text for its key, a sequence of
// five texts and an integer, and a pair; the map is one container more.
inline std::size_t values_bytes_of_written_shape(std::size_t records, std::size_t text_bytes) {
    return text_bytes + deque_bytes<Text>(6 * records) + deque_bytes<Integer>(records) +
           deque_bytes<Container>(records + 1) + deque_bytes<SequenceItem>(6 * records) +
           deque_bytes<MapPair>(records);
}

// The most bytes of a value taken from the data that a message shows: the data may be
// hostile, and a value of it any length.
inline constexpr std::size_t kShownOfData = 40;

// The detail of a too_large failure for data that would need more memory than allowed.
inline constexpr Words kTooMuchMemory =
    SYSDECK_WORDS("Failures", "(reading it would take more than three times its size in memory)");

// The map that `input` holds when all of it up to its "." is in the one shape that the
// writer writes and the stack machine would read it within `limit` bytes of memory; none
// otherwise (written_shape.cpp).
std::optional<SystemMap> read_written_shape(ByteWindow& input, std::size_t limit);

// The stack machine alone, never the written shape's reading: for the tests and the fuzz
// target, which compare the two.
Result<SystemMap, ReadError> read_with_stack_machine(std::string_view bytes);

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. The map's
// records point at the texts where the reader decoded them; its entries and index must
// fit in `limit` beside the values (fits_at_stop). The records may take no more bytes of
// text, counted for every key given and every record kept, than a fixed multiple of the
// data's `data_size`, so that a file of back-references to one big value cannot make a
// map whose writing outgrows the file beyond measure.
Result<SystemMap, ReadError> systems_from_result(Values& values, ValueId result,
                                                 std::size_t stop_offset, std::size_t data_size,
                                                 std::size_t limit);

}  // namespace sysdeck::settings_detail
