// The writer of the settings format: the map opens with "(dp0", each entry is its key,
// then its record as a sequence of six values, each followed by "a", closed by "s";
// "." ends the file. Memo numbers count up from 0 in the order the values are written:
// the map, then per entry its key, its record and the record's five texts.
#include <charconv>
#include <cstdint>

#include "core/settings_format.h"
#include "core/settings_quoting.h"

namespace sysdeck {

namespace {

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    // "p" with the next memo number, on a line of its own.
    void put() {
        out_ += 'p';
        number(next_number_++);
        out_ += '\n';
    }
    void text(std::string_view value) {
        out_ += 'S';
        append_quoted_text(out_, value);
        out_ += '\n';
        put();
    }
    void integer(std::int64_t value) {
        out_ += 'I';
        number(value);
        out_ += '\n';
    }
    void raw(std::string_view bytes) { out_ += bytes; }

private:
    template <typename Integer>
    void number(Integer value) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, static_cast<std::size_t>(end - digits));
    }

    std::string& out_;
    std::uint64_t next_number_ = 0;
};

// A size that the whole file rarely exceeds: the texts, and some 110 bytes of lines
// around them per system.
std::size_t estimated_size(const SystemMap& systems) {
    std::size_t size = 64;
    for (const SystemMap::Entry& entry : systems.entries()) {
        const RecordView& r = entry.record;
        size += 112 + entry.name.size() + r.name().size() + r.command().size() +
                r.options().size() + r.folder().size() + r.extensions().size();
    }
    return size + size / 8;
}

}  // namespace

std::string write_settings(const SystemMap& systems) {
    std::string out;
    out.reserve(estimated_size(systems));
    Writer writer(out);
    writer.raw("(d");
    writer.put();
    for (const SystemMap::Entry& entry : systems.entries()) {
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
    }
    out += '.';
    return out;
}

}  // namespace sysdeck
