// The writer of the settings format: the map opens with "(dp0", each entry is its key,
// then its record as a sequence of six values, each followed by "a", closed by "s";
// "." ends the file. Memo numbers count up from 0 in the order the values are written:
// the map, then per entry its key, its record and the record's five texts.
//
// For speed each entry is written through a raw pointer into room made for its longest
// possible form, and the memo number is kept as decimal digits that are counted up.
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/memory_advice.h"
#include "core/settings_format.h"
#include "core/settings_quoting.h"

namespace sysdeck {

namespace {

// A decimal number that counts up by one, kept as its digits.
class DecimalCounter {
public:
    DecimalCounter() { digits_[kWidth - 1] = '0'; }

    char* write(char* out) const {
        std::memcpy(out, digits_ + kWidth - length_, length_);
        return out + length_;
    }
    void increment() {
        std::size_t i = kWidth;
        while (i > kWidth - length_) {
            --i;
            if (digits_[i] != '9') {
                ++digits_[i];
                return;
            }
            digits_[i] = '0';
        }
        digits_[kWidth - 1 - length_] = '1';
        ++length_;
    }

    static constexpr std::size_t kWidth = 24;

private:
    char digits_[kWidth] = {};
    std::size_t length_ = 1;
};

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    // Makes room for `most` more bytes; `finish` gives the unused part back.
    char* room(std::size_t most) {
        used_ = out_.size();
        out_.resize(used_ + most);
        return out_.data() + used_;
    }
    void finish(const char* end) { out_.resize(static_cast<std::size_t>(end - out_.data())); }

    char* put_line(char* at) {
        *at++ = 'p';
        at = number_.write(at);
        number_.increment();
        *at++ = '\n';
        return at;
    }
    char* text(char* at, std::string_view value) {
        *at++ = 'S';
        at = write_quoted_text(at, value);
        *at++ = '\n';
        return put_line(at);
    }
    static char* integer(char* at, std::int64_t value) {
        *at++ = 'I';
        at = std::to_chars(at, at + 21, value).ptr;
        *at++ = '\n';
        return at;
    }
    static char* raw(char* at, std::string_view bytes) {
        std::memcpy(at, bytes.data(), bytes.size());
        return at + bytes.size();
    }

private:
    std::string& out_;
    std::size_t used_ = 0;
    DecimalCounter number_;
};

// A size that the whole file rarely exceeds, so that it grows at most once or twice.
std::size_t estimated_size(const SystemMap& systems) {
    std::size_t size = 64;
    for (const SystemMap::Entry& entry : systems.entries()) {
        const SystemRecord& r = entry.record;
        size += 112 + entry.name.size() + r.name.size() + r.command.size() + r.options.size() +
                r.folder.size() + r.extensions.size();
    }
    return size + size / 8;
}

// Room for one entry: its texts at their longest, seven lines "pN", "(l", "I" with the
// longest integer, the opcodes "a" and "s".
std::size_t longest_entry(const SystemMap::Entry& entry) {
    const SystemRecord& r = entry.record;
    constexpr std::size_t kLineAndPut = 1 + 1 + 1 + DecimalCounter::kWidth + 1;  // S ... LF p N LF
    return 6 * kLineAndPut + longest_quoted_text(entry.name.size()) +
           longest_quoted_text(r.name.size()) + longest_quoted_text(r.command.size()) +
           longest_quoted_text(r.options.size()) + longest_quoted_text(r.folder.size()) +
           longest_quoted_text(r.extensions.size()) + 2 + 1 + DecimalCounter::kWidth + 1 + 1 + 21 +
           1 + 8;
}

}  // namespace

std::string write_settings(const SystemMap& systems) {
    std::string out;
    out.reserve(estimated_size(systems));
    advise_large_buffer(out.data(), out.capacity());
    Writer writer(out);
    char* at = writer.room(8 + DecimalCounter::kWidth);
    at = writer.put_line(Writer::raw(at, "(d"));
    writer.finish(at);
    for (const SystemMap::Entry& entry : systems.entries()) {
        const SystemRecord& record = entry.record;
        at = writer.room(longest_entry(entry));
        at = writer.text(at, entry.name);
        at = writer.put_line(Writer::raw(at, "(l"));
        at = writer.text(at, record.name);
        *at++ = 'a';
        at = writer.text(at, record.command);
        *at++ = 'a';
        at = writer.text(at, record.options);
        *at++ = 'a';
        at = Writer::integer(at, record.options_after_file);
        *at++ = 'a';
        at = writer.text(at, record.folder);
        *at++ = 'a';
        at = writer.text(at, record.extensions);
        at = Writer::raw(at, "as");
        writer.finish(at);
    }
    out.push_back('.');
    return out;
}

}  // namespace sysdeck
