#include "core/settings_records.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "core/settings_quoting.h"

namespace sysdeck::settings_detail {

const char* kind_name(ValueKind kind) {
    switch (kind) {
        case ValueKind::mark: return "a mark";
        case ValueKind::text: return "a text";
        case ValueKind::integer: return "an integer";
        case ValueKind::sequence: return "a sequence";
        case ValueKind::map: return "a map";
    }
    return "a value";
}

namespace {

constexpr std::size_t kRecordSize = 6;
constexpr std::size_t kFlagPosition = 3;

// Names a system in a message: quoted as the file writes it, cut short when long.
std::string system_name_for_message(std::string_view key) {
    constexpr std::size_t kShown = 40;
    if (key.size() <= kShown) return "system " + quoted_text(key);
    return "system " + quoted_text(key.substr(0, kShown)) + "...";
}

class RecordBuilder {
public:
    RecordBuilder(Values& values, std::size_t input_size)
        : values_(values), copy_budget_(2 * input_size + 65536) {}

    // What is wrong with `id` as a record, or an empty text when it is a good one.
    // Sets `at` to the offset to report.
    std::string problem_with(ValueId id, std::size_t& at, ReadErrorKind& kind) const {
        const Value& value = values_[id];
        at = value.offset;
        if (value.kind != ValueKind::sequence) {
            kind = ReadErrorKind::not_map_of_sequences;
            return std::string("is ") + kind_name(value.kind) + ", not a sequence";
        }
        kind = ReadErrorKind::malformed_record;
        const Sequence& sequence = values_.sequences[value.ref];
        if (sequence.size() != kRecordSize) {
            return "has " + std::to_string(sequence.size()) + " values, not 6";
        }
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            const ValueKind want = i == kFlagPosition ? ValueKind::integer : ValueKind::text;
            const ValueKind got = values_[sequence[i]].kind;
            if (got != want) {
                return "has " + std::string(kind_name(got)) + " at position " + std::to_string(i) +
                       ", not " + kind_name(want);
            }
        }
        return {};
    }

    // The text of `id`; moved out when this is its last use and its container is used
    // once, copied otherwise. False when the copies would exceed the budget.
    bool take_text(ValueId id, bool container_used_once, std::string& out) {
        Value& value = values_[id];
        std::string& text = values_.texts[value.ref];
        if (container_used_once && --value.uses == 0) {
            out = std::move(text);
            return true;
        }
        copied_ += text.size();
        if (copied_ > copy_budget_) return false;
        out = text;
        return true;
    }

    bool take_record(ValueId id, SystemRecord& record) {
        const Value& value = values_[id];
        const Sequence& sequence = values_.sequences[value.ref];
        const bool once = value.uses == 1;
        record.options_after_file = values_.integers[values_[sequence[kFlagPosition]].ref];
        return take_text(sequence[0], once, record.name) && take_text(sequence[1], once, record.command) &&
               take_text(sequence[2], once, record.options) && take_text(sequence[4], once, record.folder) &&
               take_text(sequence[5], once, record.extensions);
    }

private:
    Values& values_;
    std::size_t copy_budget_;
    std::size_t copied_ = 0;
};

}  // namespace

Result<SystemMap, ReadError> systems_from_result(Values& values, ValueId result, std::size_t stop_offset,
                                                 std::size_t input_size) {
    const Value& top = values[result];
    if (top.kind != ValueKind::map) {
        return ReadError{ReadErrorKind::not_map_of_sequences, stop_offset,
                         std::string("(the data holds ") + kind_name(top.kind) + ", not a map)"};
    }
    const std::vector<MapPair>& pairs = values.maps[top.ref].pairs;
    RecordBuilder builder(values, input_size);
    SystemMap systems;
    systems.reserve(pairs.size());
    // A bad record that a later pair with the same key replaces is no failure, so bad
    // records wait here until the end; the earliest one still standing is reported.
    std::unordered_map<std::string, ReadError> bad_records;

    for (const MapPair& pair : pairs) {
        const Value& key = values[pair.key];
        if (key.kind != ValueKind::text) {
            return ReadError{ReadErrorKind::not_map_of_sequences, key.offset,
                             std::string("(a key is ") + kind_name(key.kind) + ", not a text)"};
        }
        const std::string& key_text = values.texts[key.ref];
        std::size_t at = 0;
        ReadErrorKind kind{};
        std::string problem = builder.problem_with(pair.value, at, kind);
        SystemRecord record;
        const bool good = problem.empty();
        if (!good) {
            bad_records[key_text] =
                ReadError{kind, at, "(" + system_name_for_message(key_text) + " " + std::move(problem) + ")"};
        } else if (!bad_records.empty()) {
            bad_records.erase(key_text);
        }
        // A bad record still takes its key's place (with an empty record), so that a good
        // one replacing it later stands where the key first came.
        std::string name;
        if ((good && !builder.take_record(pair.value, record)) || !builder.take_text(pair.key, true, name)) {
            return ReadError{ReadErrorKind::too_large, stop_offset,
                             "(back-references would copy far more bytes than the data holds)"};
        }
        systems.store(std::move(name), std::move(record));
    }

    if (!bad_records.empty()) {
        const ReadError* first = nullptr;
        for (const auto& [name, error] : bad_records) {
            if (first == nullptr || error.offset < first->offset) first = &error;
        }
        return *first;
    }
    return systems;
}

}  // namespace sysdeck::settings_detail
