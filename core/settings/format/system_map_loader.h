// Filling a map of systems from the settings file: the one way both readings of the file
// (settings_reader.cpp, written_shape.cpp) put texts and records into the map. Texts are
// decoded straight into the map's arena, in the order of the file; a text equal to the one
// before it (a record's name after its key) shares its bytes, which makes the arena of
// 100,000 realistic systems 12.0 MB instead of 14.5 MB. Records are either found or
// added by their key one at a time, or added in a row and put in the index all at once;
// either way a key given again keeps its first place and takes the later record.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/common/huge_pages.h"
#include "core/model/system_map.h"
#include "core/settings/format/settings_quoting.h"

namespace sysdeck {

class SystemMap::Loader {
public:
    // Room for the texts of `data_size` bytes of data, which they never outgrow.
    explicit Loader(std::size_t data_size) { map_.arena_.reserve(data_size); }

    // The text that the quoted bytes of an "S" stand for, decoded after the others.
    Span add_text(std::string_view quoted, bool escaped) {
        if (!escaped) return map_.append_text(quoted);
        const std::size_t size =
            decode_text(quoted.data(), quoted.size(), map_.arena_.room(quoted.size()));
        map_.arena_.add(size);
        return map_.keep_text(size);
    }
    // The bytes the texts take so far.
    std::size_t text_bytes() const { return map_.arena_.size(); }
    // Drops the texts from `size` bytes on: those of a record read only in part.
    void drop_texts_from(std::size_t size) {
        map_.arena_.truncate(size);
        map_.last_text_ = Span{};
    }

    // The memory that `count` entries take in the map besides their texts.
    static std::size_t bytes_for_entries(std::size_t count) {
        return count * sizeof(StoredRecord) + index_size(count) * sizeof(std::uint64_t);
    }

    // Room for `count` entries, all of them found or added by record_for.
    void expect_entries(std::size_t count) {
        reserve_added(count);
        map_.slots_.reserve(index_size(count));
        advise_huge_pages(map_.slots_);
        map_.slots_.assign(index_size(count), kFreeSlot);
    }
    // The entry under the key that `key` spans: found, or added with empty texts.
    std::size_t record_for(Span key) {
        const std::size_t added = count();
        const std::size_t entry =
            map_.find_or_add(key, hash_name(text(key), map_.hash_key_), added);
        if (entry == added) map_.records_.emplace_back().key = key;
        return entry;
    }
    std::size_t count() const { return map_.records_.size(); }
    StoredRecord& record_at(std::size_t entry) { return map_.records_[entry]; }
    std::string_view text(Span span) const { return map_.text(span); }

    // Adds `record` after the others without looking at its key; index_added then puts
    // every record added so in the index. (Reserve room with reserve_added.)
    void add(const StoredRecord& record) { map_.records_.push_back(record); }
    void reserve_added(std::size_t count) {
        map_.records_.reserve(count);
        advise_huge_pages(map_.records_);
    }
    void index_added() { map_.index_records(count()); }

    // The map, once every record is in: the arena gives back its room beyond its end, and
    // the bytes that no record uses once they outnumber those in use.
    SystemMap finish() && {
        map_.finish_loading();
        return std::move(map_);
    }

private:
    SystemMap map_;
};

}  // namespace sysdeck
