#include "core/settings_records.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/settings_quoting.h"

namespace sysdeck::settings_detail {

const char* kind_name(ValueKind kind) {
    switch (kind) {
        case ValueKind::mark:
            return "a mark";
        case ValueKind::text:
            return "a text";
        case ValueKind::integer:
            return "an integer";
        case ValueKind::sequence:
            return "a sequence";
        case ValueKind::map:
            return "a map";
    }
    return "a value";
}

namespace {

// Joins the pieces of a message. (Chains of std::string operator+ trip a false -Wrestrict
// warning of GCC 12 at -O3.)
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out.append(piece);
    return out;
}

constexpr std::size_t kRecordSize = 6;
constexpr std::size_t kFlagPosition = 3;

// Names a system in a message: quoted as the file writes it, cut short when long.
std::string system_name_for_message(std::string_view key) {
    return joined({"system ", quoted_excerpt(key)});
}

class RecordBuilder {
public:
    RecordBuilder(const Values& values, std::string_view bytes)
        : values_(values), bytes_(bytes), budget_(4 * bytes.size() + 65536) {}

    // Whether `id` is a good record: a sequence of five texts with an integer at
    // position 3. The quick test of every pair; problem_with says what is wrong.
    bool is_record(ValueId id) const {
        const Value& value = values_[id];
        if (value.kind != ValueKind::sequence) return false;
        const Sequence& sequence = values_.sequences[value.ref];
        if (sequence.size() != kRecordSize) return false;
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            const ValueKind want = i == kFlagPosition ? ValueKind::integer : ValueKind::text;
            if (values_[sequence[i]].kind != want) return false;
        }
        return true;
    }

    // What is wrong with `id` as a record, or an empty text when it is a good one.
    // Sets `at` to the offset to report and `kind` to the failure's kind.
    std::string problem_with(ValueId id, std::size_t& at, ReadErrorKind& kind) const {
        const Value& value = values_[id];
        at = reported_offset(value);
        if (value.kind != ValueKind::sequence) {
            kind = ReadErrorKind::not_map_of_sequences;
            return joined({"is ", kind_name(value.kind), ", not a sequence"});
        }
        kind = ReadErrorKind::malformed_record;
        const Sequence& sequence = values_.sequences[value.ref];
        if (sequence.size() != kRecordSize) {
            return joined({"has ", std::to_string(sequence.size()), " values, not 6"});
        }
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            const ValueKind want = i == kFlagPosition ? ValueKind::integer : ValueKind::text;
            const ValueKind got = values_[sequence[i]].kind;
            if (got != want) {
                return joined({"has ", kind_name(got), " at position ", std::to_string(i), ", not ",
                               kind_name(want)});
            }
        }
        return {};
    }

    // Decodes the text `id` into `out`; false when the budget is spent.
    bool take_text(ValueId id, std::string& out) {
        const Value& value = values_[id];
        if (value.ref > budget_) return false;
        budget_ -= value.ref;
        const std::string_view body = bytes_.substr(value.offset, value.ref);
        if (value.escaped)
            decode_text_body(body, true, out);
        else
            out.assign(body);
        return true;
    }

    // The lowest offset of the bytes that making a system of `pair` reads, or `none`.
    std::size_t lowest_offset_read(const MapPair& pair, std::size_t none) const {
        const Value& key = values_[pair.key];
        if (key.kind != ValueKind::text) return none;
        std::size_t lowest = key.offset;
        if (!is_record(pair.value)) return lowest;
        const Sequence& sequence = values_.sequences[values_[pair.value].ref];
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            if (i != kFlagPosition)
                lowest = std::min<std::size_t>(lowest, values_[sequence[i]].offset);
        }
        return lowest;
    }

    bool take_record(ValueId id, SystemRecord& record) {
        const Sequence& sequence = values_.sequences[values_[id].ref];
        record.options_after_file = values_.integers[values_[sequence[kFlagPosition]].ref];
        return take_text(sequence[0], record.name) && take_text(sequence[1], record.command) &&
               take_text(sequence[2], record.options) && take_text(sequence[4], record.folder) &&
               take_text(sequence[5], record.extensions);
    }

private:
    const Values& values_;
    std::string_view bytes_;
    std::size_t budget_;  // bytes that may still be decoded
};

// Pairs are made into systems in blocks of this many; before each block `done` hears
// the lowest offset that this block and the later ones read.
constexpr std::size_t kPairsPerBlock = 4096;

// For each block of pairs, the lowest offset that it or a later block reads (texts that
// back-references share may lie far before their pair).
std::vector<std::size_t> lowest_offsets_from(const RecordBuilder& builder,
                                             const std::vector<MapPair>& pairs, std::size_t end) {
    const std::size_t blocks = (pairs.size() + kPairsPerBlock - 1) / kPairsPerBlock;
    std::vector<std::size_t> lowest(blocks + 1, end);
    for (std::size_t block = blocks; block-- > 0;) {
        std::size_t low = lowest[block + 1];
        const std::size_t last = std::min(pairs.size(), (block + 1) * kPairsPerBlock);
        for (std::size_t index = block * kPairsPerBlock; index < last; ++index) {
            low = std::min(low, builder.lowest_offset_read(pairs[index], end));
        }
        lowest[block] = low;
    }
    return lowest;
}

}  // namespace

Result<SystemMap, ReadError> systems_from_result(const Values& values, ValueId result,
                                                 std::size_t stop_offset, std::string_view bytes,
                                                 const BytesDone& done) {
    const Value& top = values[result];
    if (top.kind != ValueKind::map) {
        return ReadError{ReadErrorKind::not_map_of_sequences, stop_offset,
                         joined({"(the data holds ", kind_name(top.kind), ", not a map)"})};
    }
    const std::vector<MapPair>& pairs = values.maps[top.ref].pairs;
    RecordBuilder builder(values, bytes);
    SystemMap systems;
    systems.reserve(pairs.size());
    // A bad record that a later pair with the same key replaces is no failure, so bad
    // records wait here, by key and the index of their pair, until the end; the earliest
    // one still standing is reported.
    std::unordered_map<std::string, std::size_t> bad_records;
    const ReadError too_large{ReadErrorKind::too_large, stop_offset,
                              "(back-references would copy far more bytes than the data holds)"};

    const std::vector<std::size_t> lowest_read =
        done ? lowest_offsets_from(builder, pairs, bytes.size()) : std::vector<std::size_t>{};

    constexpr std::size_t kPrefetchAhead = 8;
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        if (done && index % kPairsPerBlock == 0) done(lowest_read[index / kPairsPerBlock]);
        if (index + kPrefetchAhead < pairs.size()) {
            // The index slots of a large map are scattered over memory; ask for them early.
            const Value& ahead = values[pairs[index + kPrefetchAhead].key];
            if (ahead.kind == ValueKind::text && !ahead.escaped)
                systems.prefetch(bytes.substr(ahead.offset, ahead.ref));
        }
        const MapPair& pair = pairs[index];
        const Value& key = values[pair.key];
        if (key.kind != ValueKind::text) {
            return ReadError{ReadErrorKind::not_map_of_sequences, reported_offset(key),
                             joined({"(a key is ", kind_name(key.kind), ", not a text)"})};
        }
        std::string name;
        if (!builder.take_text(pair.key, name)) return too_large;
        if (!builder.is_record(pair.value)) {
            // The bad record still takes its key's place (with an empty record), so that a
            // good one replacing it later stands where the key first came.
            bad_records[name] = index;
            systems.store_empty(std::move(name));
            continue;
        }
        if (!bad_records.empty()) bad_records.erase(name);
        if (!builder.take_record(pair.value, systems.store_empty(std::move(name))))
            return too_large;
    }

    if (!bad_records.empty()) {
        const std::string* first_name = nullptr;
        std::size_t first_at = 0;
        std::size_t first_index = 0;
        ReadErrorKind first_kind{};
        std::string first_problem;
        for (const auto& [name, index] : bad_records) {
            std::size_t at = 0;
            ReadErrorKind kind{};
            std::string problem = builder.problem_with(pairs[index].value, at, kind);
            // Ties (one bad value under several keys) go to the first pair, so the
            // message does not depend on the table's order.
            if (first_name == nullptr || at < first_at || (at == first_at && index < first_index)) {
                first_name = &name;
                first_at = at;
                first_index = index;
                first_kind = kind;
                first_problem = std::move(problem);
            }
        }
        return ReadError{
            first_kind, first_at,
            joined({"(", system_name_for_message(*first_name), " ", first_problem, ")"})};
    }
    return systems;
}

}  // namespace sysdeck::settings_detail
