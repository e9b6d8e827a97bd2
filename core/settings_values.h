// The reader's values. A value is named by a 32-bit id: its kind in the top three bits,
// and its index among the values of that kind in the rest, so that the stack, the memo
// and the containers hold ids, a "g" shares a value by pushing its id again, and nothing
// is ever deep-copied. A sequence that contains itself never makes anything loop, since
// nothing walks a container deeper than one level.
//
// Texts are decoded into the arena that becomes the map's own, one after the other, so
// a text is its offset there: it ends where the next one begins. A text equal to the one
// just before it (a record's name after its key) takes no bytes of its own. Containers name their
// last item (a sequence) or pair (a map), and each of those the one before it, so that
// appending is one step and an empty container costs nothing beyond itself.
//
// The lists grow by blocks and never hold two copies of themselves, so the reading's
// memory is what they hold, which the reader keeps within a limit.
//
// Internal to the settings reader: settings_reader.cpp runs the stack machine, and
// settings_records.cpp turns its result into the map of systems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/settings_format.h"
#include "core/text_arena.h"

namespace sysdeck::settings_detail {

// A list that grows by blocks of 4096 items: growing never moves what it holds, so it
// never holds two copies of it, and an item is found with a shift and a mask.
template <typename T>
class BlockList {
public:
    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return blocks_[i >> kShift][i & kMask]; }
    const T& operator[](std::size_t i) const { return blocks_[i >> kShift][i & kMask]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    void push_back(const T& item) {
        // new T[] leaves the block unwritten: the items fill it.
        if ((size_ >> kShift) == blocks_.size()) blocks_.emplace_back(new T[kBlock]);
        (*this)[size_++] = item;
    }
    void pop_back() { shrink(size_ - 1); }
    // A list that shrinks lets go of its blocks but one beyond the last it uses, so that
    // the stack, which grows and shrinks all the time, does not make and free blocks.
    void shrink(std::size_t size) {
        size_ = size;
        const std::size_t kept = (size_ >> kShift) + 2;
        while (blocks_.size() > kept) blocks_.pop_back();
    }
    // Empties the list and lets its blocks go.
    void release() {
        std::vector<std::unique_ptr<T[]>>().swap(blocks_);
        size_ = 0;
    }
    // The memory the blocks hold.
    std::size_t bytes() const { return blocks_.size() * kBlock * sizeof(T); }

private:
    static constexpr int kShift = 12;
    static constexpr std::size_t kBlock = std::size_t{1} << kShift;
    static constexpr std::size_t kMask = kBlock - 1;

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

enum class ValueKind : std::uint8_t { mark, text, integer, sequence, map };

using ValueId = std::uint32_t;

inline constexpr int kIndexBits = 29;
inline constexpr std::uint32_t kIndexMask = (std::uint32_t{1} << kIndexBits) - 1;

inline constexpr ValueId make_id(ValueKind kind, std::size_t index) {
    return static_cast<ValueId>(static_cast<std::uint32_t>(kind) << kIndexBits | index);
}
inline constexpr ValueKind kind_of(ValueId id) { return static_cast<ValueKind>(id >> kIndexBits); }
inline constexpr std::uint32_t index_of(ValueId id) { return id & kIndexMask; }

// Every mark on the stack is this one value: marks carry nothing to tell them apart.
inline constexpr ValueId kMark = make_id(ValueKind::mark, 0);

// No item or pair: the end of a container's chain.
inline constexpr std::uint32_t kNoLink = UINT32_MAX;

struct Text {
    std::uint32_t offset : 31;  // of its "S" in the data
    std::uint32_t same : 1;     // the text before it again, whose bytes it shares
    std::uint32_t start;        // of its decoded bytes in the arena
};

// Twelve bytes: the value in two halves.
struct Integer {
    std::uint32_t offset;  // of its "I" or "L" in the data
    std::uint32_t low;
    std::uint32_t high;
    std::int64_t value() const {
        return static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
    }
};

struct Container {
    std::uint32_t offset;  // of its "d" or "l" in the data
    std::uint32_t last;    // its last item or pair, or kNoLink
};

struct SequenceItem {
    ValueId item;
    std::uint32_t previous;
};

struct MapPair {
    ValueId key;
    ValueId value;
    std::uint32_t link;  // the pair before it; in the result, once turned around, the next
};

struct Values {
    TextArena arena;  // the texts' bytes, in the order of their "S"
    BlockList<Text> texts;
    BlockList<Integer> integers;
    BlockList<Container> containers;
    BlockList<SequenceItem> items;
    BlockList<MapPair> pairs;

    // Where the text `id` stands in the arena, once the reading has ended the texts with
    // an entry where the last one ends. A text that shares the bytes of the one before it
    // follows one that does not, and the text after the two begins where they end.
    SystemMap::Span span_of(ValueId id) const {
        const std::uint32_t i = index_of(id) - texts[index_of(id)].same;
        const std::uint32_t end = texts[i + 1].same ? texts[i + 2].start : texts[i + 1].start;
        return SystemMap::Span{texts[i].start, end - texts[i].start};
    }
    void end_texts() { texts.push_back(Text{0, 0, static_cast<std::uint32_t>(arena.size())}); }
    std::int64_t integer(ValueId id) const { return integers[index_of(id)].value(); }
    Container& container(ValueId id) { return containers[index_of(id)]; }
    const Container& container(ValueId id) const { return containers[index_of(id)]; }

    // The offset to report for a value: that of the opcode that made it.
    std::size_t offset_of(ValueId id) const {
        switch (kind_of(id)) {
            case ValueKind::text:
                return texts[index_of(id)].offset;
            case ValueKind::integer:
                return integers[index_of(id)].offset;
            case ValueKind::sequence:
            case ValueKind::map:
                return containers[index_of(id)].offset;
            case ValueKind::mark:
                break;
        }
        return 0;
    }

    // The memory the lists hold, the arena's bytes among them.
    std::size_t bytes() const {
        return arena.size() + texts.bytes() + integers.bytes() + containers.bytes() +
               items.bytes() + pairs.bytes();
    }
};

// The detail of a too_large failure for data that would need more memory than allowed.
// The most bytes of a value taken from the data that a message shows: the data may be
// hostile, and a value of it any length.
inline constexpr std::size_t kShownOfData = 40;

inline constexpr const char* kTooMuchMemory =
    "(reading it would take more than three times its size in memory)";

// The argument of "I" (or of "L", with `long_suffix`): optional white space, an optional
// sign, decimal digits, optional white space. Gives the failure's kind, or none with the
// value in `value`.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value);

// The stack machine alone, never the written shape's reading (written_shape.h): for the
// tests and the fuzz target, which compare the two.
Result<SystemMap, ReadError> read_with_stack_machine(std::string_view bytes);

// A short name for a kind, for messages ("a text", "a sequence").
const char* kind_name(ValueKind kind);

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. The map's
// records point at the texts where the reader decoded them, and the arena becomes the
// map's; its entries and index may take `memory_left` bytes. The records may take no
// more bytes of text, counted for every record and key made, than a fixed multiple of
// the data's `data_size`, so that a file of back-references to one big value cannot make
// a map whose writing outgrows the file beyond measure.
Result<SystemMap, ReadError> systems_from_result(Values& values, ValueId result,
                                                 std::size_t stop_offset, std::size_t data_size,
                                                 std::size_t memory_left);

}  // namespace sysdeck::settings_detail
