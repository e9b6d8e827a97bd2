// Turning the reader's result into the map of systems: the second half of the reader.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/message_quoting.h"
#include "core/settings/format/settings_values.h"

namespace sysdeck::settings_detail {

namespace {

Sentence kind_name(ValueKind kind) {
    static constexpr Words kNames[] = {
        SYSDECK_WORDS("Failures", "a mark"), SYSDECK_WORDS("Failures", "a text"),
        SYSDECK_WORDS("Failures", "an integer"), SYSDECK_WORDS("Failures", "a sequence"),
        SYSDECK_WORDS("Failures", "a map")};
    return kNames[static_cast<std::size_t>(kind)];
}

constexpr std::size_t kRecordSize = 6;
constexpr std::size_t kFlagPosition = 3;

// The kind of each value of a record.
constexpr ValueKind kWanted[kRecordSize] = {ValueKind::text,    ValueKind::text, ValueKind::text,
                                            ValueKind::integer, ValueKind::text, ValueKind::text};

// The length of the sequence `id`, counted up to `most`, and its items in order when it
// has six. Its chain runs from the last item back: a long sequence that many keys share
// is walked no further than needed.
std::size_t items_of(const Values& values, ValueId id, ValueId (&items)[kRecordSize],
                     std::size_t most) {
    ValueId from_last[kRecordSize];
    std::size_t length = 0;
    for (std::uint32_t link = values.container(id).last; link != kNoLink && length < most;
         link = values.items[link].link) {
        if (length < kRecordSize) from_last[length] = values.items[link].item;
        ++length;
    }
    for (std::size_t i = 0; length == kRecordSize && i < kRecordSize; ++i)
        items[i] = from_last[kRecordSize - 1 - i];
    return length;
}

// Whether `id` is a good record, a sequence of five texts with an integer at position 3,
// whose items are then in `items`.
bool is_record(const Values& values, ValueId id, ValueId (&items)[kRecordSize]) {
    if (kind_of(id) != ValueKind::sequence) return false;
    if (items_of(values, id, items, kRecordSize + 1) != kRecordSize) return false;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        if (kind_of(items[i]) != kWanted[i]) return false;
    }
    return true;
}

// What is wrong with `id`, which is no good record: the failure's kind and its words.
std::pair<ReadErrorKind, Sentence> problem_with(const Values& values, ValueId id) {
    const ValueKind kind = kind_of(id);
    if (kind != ValueKind::sequence)
        return {ReadErrorKind::not_map_of_sequences,
                Sentence(SYSDECK_WORDS("Failures", "is %1, not a sequence")).with(kind_name(kind))};
    ValueId items[kRecordSize];
    const std::size_t length = items_of(values, id, items, SIZE_MAX);
    if (length != kRecordSize)
        return {ReadErrorKind::malformed_record,
                counted(SYSDECK_COUNTED_WORDS("Failures", "has %n values, not 6"),
                        "has %n values, not 6", static_cast<long>(length))};
    std::size_t i = 0;
    while (kind_of(items[i]) == kWanted[i]) ++i;
    return {ReadErrorKind::malformed_record,
            Sentence(SYSDECK_WORDS("Failures", "has %1 at position %2, not %3"))
                .with(kind_name(kind_of(items[i])))
                .with(std::to_string(i))
                .with(kind_name(kWanted[i]))};
}

}  // namespace

Result<SystemMap, ReadError> systems_from_result(Values& values, ValueId result,
                                                 std::size_t stop_offset, std::size_t data_size,
                                                 std::size_t limit) {
    if (kind_of(result) != ValueKind::map) {
        return read_error(ReadErrorKind::not_map_of_sequences, stop_offset,
                          Sentence(SYSDECK_WORDS("Failures", "(the data holds %1, not a map)"))
                              .with(kind_name(kind_of(result))));
    }
    // The pairs in the order they were stored: their chain runs from the last back, and is
    // turned around where it stands.
    std::uint32_t first = kNoLink;
    std::size_t count = 0;
    for (std::uint32_t p = values.container(result).last; p != kNoLink; ++count) {
        const std::uint32_t before = values.pairs[p].link;
        values.pairs[p].link = first;
        first = p;
        p = before;
    }
    if (!fits_at_stop(values.bytes(), count, limit))
        return read_error(ReadErrorKind::too_large, stop_offset, kTooMuchMemory);

    const ReadError too_large = read_error(
        ReadErrorKind::too_large, stop_offset,
        SYSDECK_WORDS("Failures",
                      "(back-references would copy far more bytes than the data holds)"));
    std::size_t budget = 4 * data_size + 65536;  // bytes of text the records may still take
    const auto take = [&budget](SystemMap::Span text) {
        if (text.size > budget) return false;
        budget -= text.size;
        return true;
    };

    // Each key's entry, in the order of first mention, stands for the last pair with
    // that key: a bad record that a later pair replaces is no failure.
    SystemMap::Loader& systems = values.loader;
    systems.expect_entries(count);
    std::vector<std::uint32_t> last_pair_of;  // by entry
    last_pair_of.reserve(count);
    for (std::uint32_t p = first; p != kNoLink; p = values.pairs[p].link) {
        const ValueId key = values.pairs[p].key;
        if (kind_of(key) != ValueKind::text) {
            return read_error(ReadErrorKind::not_map_of_sequences, values.offset_of(key),
                              Sentence(SYSDECK_WORDS("Failures", "(a key is %1, not a text)"))
                                  .with(kind_name(kind_of(key))));
        }
        const SystemMap::Span span = values.texts[index_of(key)].span;
        if (!take(span)) return too_large;
        const std::size_t entry = systems.record_for(span);
        if (entry == last_pair_of.size()) last_pair_of.push_back(p);
        last_pair_of[entry] = p;
    }

    // The earliest bad record in the data is told; ties (one bad value under several
    // keys) go to the first pair, so that the message does not depend on the entries.
    std::optional<std::pair<std::size_t, std::uint32_t>> first_bad;  // its offset and pair
    std::size_t first_bad_entry = 0;
    for (std::size_t entry = 0; entry < last_pair_of.size(); ++entry) {
        const MapPair& pair = values.pairs[last_pair_of[entry]];
        ValueId items[kRecordSize];
        if (!is_record(values, pair.value, items)) {
            const std::pair bad{values.offset_of(pair.value), last_pair_of[entry]};
            if (!first_bad || bad < *first_bad) {
                first_bad = bad;
                first_bad_entry = entry;
            }
            continue;
        }
        SystemMap::StoredRecord& record = systems.record_at(entry);
        SystemMap::Span* texts[] = {&record.name, &record.command, &record.options,
                                    nullptr,      &record.folder,  &record.extensions};
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            if (i == kFlagPosition) {
                record.options_after_file = values.integers[index_of(items[i])].value;
            } else {
                *texts[i] = values.texts[index_of(items[i])].span;
                if (!take(*texts[i])) return too_large;
            }
        }
    }
    if (first_bad) {
        auto [kind, what] = problem_with(values, values.pairs[first_bad->second].value);
        const std::string_view name = systems.text(systems.record_at(first_bad_entry).key);
        return read_error(kind, first_bad->first,
                          Sentence(SYSDECK_WORDS("Failures", "(system %1 %2)"))
                              .with(quoted_for_message(name, kShownOfData))
                              .with(std::move(what)));
    }
    return std::move(systems).finish();
}

}  // namespace sysdeck::settings_detail
