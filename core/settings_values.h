// The reader's values: one arena per reading, values named by their index, so that a
// "g" shares a value by pushing its index again and nothing is ever deep-copied.
// Containers hold indexes too, which lets a sequence contain itself without any
// traversal looping: nothing walks a container deeper than one level.
//
// Internal to the settings reader (settings_reader.cpp, settings_records.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sysdeck::settings_detail {

enum class ValueKind : std::uint8_t { mark, text, integer, sequence, map };

using ValueId = std::uint32_t;

// Every mark on the stack is this one value: marks carry nothing to tell them apart.
inline constexpr ValueId kMark = 0;

// A text is not decoded when read: it names its bytes between the quotes in the data
// and is decoded straight into the system's own string when the map is made, so a text
// that back-references share costs nothing until a record takes it.
struct Value {
    std::uint32_t offset;  // text: where its bytes begin; others: the offset of their opcode
    std::uint32_t ref;     // text: the number of its bytes; others: index into the arena's list
    ValueKind kind;
    bool escaped;  // text: whether its bytes hold a backslash
};

// A sequence keeps its first six items, and only counts the ones after them: a record
// has exactly six values, so a longer sequence is malformed whatever it holds, and
// nothing ever reads its later items. This also keeps every sequence at a fixed size.
class Sequence {
public:
    static constexpr std::size_t kKept = 6;

    void append(ValueId id) {
        if (size_ < kKept) items_[size_] = id;
        ++size_;
    }
    std::size_t size() const { return size_; }
    // Item `i`, for i below kKept and below size().
    ValueId operator[](std::size_t i) const { return items_[i]; }

private:
    std::uint32_t size_ = 0;  // no sequence outgrows the data, which is below 4 GiB
    ValueId items_[kKept];
};

struct MapPair {
    ValueId key;
    ValueId value;
};

// Pairs in the order they were stored; equal keys are resolved when the result is
// turned into systems, the later pair winning in the earlier one's place.
struct MapNode {
    std::vector<MapPair> pairs;
};

struct Values {
    std::vector<Value> values;
    std::vector<std::int64_t> integers;
    std::vector<Sequence> sequences;
    std::vector<MapNode> maps;

    ValueId add(ValueKind kind, std::size_t offset, std::size_t ref, bool escaped = false) {
        values.push_back(Value{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(ref),
                               kind, escaped});
        return static_cast<ValueId>(values.size() - 1);
    }
    const Value& operator[](ValueId id) const { return values[id]; }
    Value& operator[](ValueId id) { return values[id]; }
};

// A short name for a kind, for messages ("a text", "a sequence").
const char* kind_name(ValueKind kind);

// The offset to report for a value: for a text, that of its "S".
inline std::size_t reported_offset(const Value& value) {
    return value.kind == ValueKind::text ? value.offset - 2 : value.offset;
}

}  // namespace sysdeck::settings_detail
