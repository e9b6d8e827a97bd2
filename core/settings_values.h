// The reader's values: one arena per reading, values named by their index, so that a
// "g" shares a value by pushing its index again and nothing is ever deep-copied.
// Containers hold indexes too, which lets a sequence contain itself without any
// traversal looping: nothing walks a container deeper than one level.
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
#include <string>
#include <vector>

#include "core/result.h"
#include "core/settings_format.h"

namespace sysdeck::settings_detail {

// A list that grows by blocks of 4096 items: growing never moves what it holds, so it
// never holds two copies of it, and an item is found with a shift and a mask.
template <typename T>
class BlockList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return blocks_[i >> kShift][i & kMask]; }
    const T& operator[](std::size_t i) const { return blocks_[i >> kShift][i & kMask]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    void push_back(const T& item) {
        if (size_ == blocks_.size() << kShift) blocks_.emplace_back(new T[kBlock]);
        (*this)[size_++] = item;
    }
    void pop_back() { resize(size_ - 1); }
    // A list that shrinks lets go of its blocks but one beyond the last it uses, so that
    // the stack, which grows and shrinks all the time, does not make and free blocks.
    void resize(std::size_t size, const T& fill = T{}) {
        while (size_ < size) push_back(fill);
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

// Every mark on the stack is this one value: marks carry nothing to tell them apart.
inline constexpr ValueId kMark = 0;

// No item or pair: the end of a container's chain.
inline constexpr std::uint32_t kNoLink = (std::uint32_t{1} << 29) - 1;

// Eight bytes. A text is decoded where it stands in the data as soon as its "S" is read:
// its bytes begin right after the opening quote, and decoding never makes them longer.
// A container names its last item (a sequence) or pair (a map), and each of those names
// the one before it, so that appending is one step and an empty container costs nothing
// beyond its value.
struct Value {
    std::uint32_t offset;    // text: where its decoded bytes begin; others: their opcode's offset
    std::uint32_t ref : 29;  // text: its size; integer: its index in the integers;
                             // container: its last item or pair, or kNoLink
    std::uint32_t kind_bits : 3;

    ValueKind kind() const { return static_cast<ValueKind>(kind_bits); }
};

inline Value make_value(ValueKind kind, std::size_t offset, std::size_t ref) {
    return Value{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(ref),
                 static_cast<std::uint32_t>(kind)};
}

struct SequenceItem {
    ValueId item;
    std::uint32_t previous;
};

struct MapPair {
    ValueId key;
    ValueId value;
    std::uint32_t previous;
};

struct Values {
    BlockList<Value> values;
    BlockList<std::int64_t> integers;
    BlockList<SequenceItem> items;
    BlockList<MapPair> pairs;

    const Value& operator[](ValueId id) const { return values[id]; }
    Value& operator[](ValueId id) { return values[id]; }

    // The memory the lists hold.
    std::size_t bytes() const {
        return values.bytes() + integers.bytes() + items.bytes() + pairs.bytes();
    }
};

// The detail of a too_large failure for data that would need more memory than allowed.
// The most bytes of a value taken from the data that a message shows: the data may be
// hostile, and a value of it any length.
inline constexpr std::size_t kShownOfData = 40;

inline constexpr const char* kTooMuchMemory =
    "(reading it would take more than three times its size in memory)";

// A short name for a kind, for messages ("a text", "a sequence").
const char* kind_name(ValueKind kind);

// The offset to report for a value: for a text, that of its "S".
inline std::size_t reported_offset(const Value& value) {
    return value.kind() == ValueKind::text ? value.offset - 2 : value.offset;
}

// The result must be a map from texts to sequences of five texts with an integer at
// position 3. Equal keys: the later pair wins, in the earlier one's place. The map's
// records point at the texts where the reader decoded them in `data`, which becomes the
// map's arena; its entries and index may take `memory_left` bytes. The records may take
// no more bytes of text, counted for every record and key made, than a fixed multiple of
// the data's size, so that a file of back-references to one big value cannot make a map
// whose writing outgrows the file beyond measure.
Result<SystemMap, ReadError> systems_from_result(const Values& values, ValueId result,
                                                 std::size_t stop_offset, std::string data,
                                                 std::size_t memory_left);

}  // namespace sysdeck::settings_detail
