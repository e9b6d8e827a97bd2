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

void append_number(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void put_line() {
        out_.push_back('p');
        append_number(out_, next_number_++);
        out_.push_back('\n');
    }

    void text(std::string_view value) {
        out_.push_back('S');
        append_quoted_text(out_, value);
        out_.push_back('\n');
        put_line();
    }

    void integer(std::int64_t value) {
        out_.push_back('I');
        append_number(out_, value);
        out_.push_back('\n');
    }

    void raw(std::string_view bytes) { out_.append(bytes); }

private:
    std::string& out_;
    std::int64_t next_number_ = 0;
};

// A size that the whole file rarely exceeds, so that it grows at most once or twice.
std::size_t estimated_size(const SystemMap& systems) {
    std::size_t size = 8;
    for (const SystemMap::Entry& entry : systems.entries()) {
        const SystemRecord& r = entry.record;
        size += 96 + entry.name.size() + r.name.size() + r.command.size() + r.options.size() +
                r.folder.size() + r.extensions.size();
    }
    return size + size / 8;
}

}  // namespace

std::string write_settings(const SystemMap& systems) {
    std::string out;
    out.reserve(estimated_size(systems));
    Writer writer(out);
    writer.raw("(d");
    writer.put_line();
    for (const SystemMap::Entry& entry : systems.entries()) {
        const SystemRecord& record = entry.record;
        writer.text(entry.name);
        writer.raw("(l");
        writer.put_line();
        writer.text(record.name);
        writer.raw("a");
        writer.text(record.command);
        writer.raw("a");
        writer.text(record.options);
        writer.raw("a");
        writer.integer(record.options_after_file);
        writer.raw("a");
        writer.text(record.folder);
        writer.raw("a");
        writer.text(record.extensions);
        writer.raw("as");
    }
    writer.raw(".");
    return out;
}

}  // namespace sysdeck
