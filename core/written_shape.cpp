#include "core/written_shape.h"

#include <cstdint>

#include "core/settings_tokens.h"
#include "core/settings_values.h"

namespace sysdeck::settings_detail {

namespace {

using Span = SystemMap::Span;

class ShapeReader {
public:
    ShapeReader(ByteWindow& input, std::size_t limit)
        : tokens_(input),
          loader_(input.expected_size()),
          limit_(limit),
          expected_size_(input.expected_size()) {}

    std::optional<SystemMap> run();

private:
    // Whether the next token is `opcode`; it is then in token_.
    bool take(char opcode) { return tokens_.next(token_) && token_.opcode == opcode; }
    // An opcode without argument, passed without making a token of it: with take() in
    // its place, the reading of 100,000 systems takes 284 million instructions instead of
    // 259 million.
    bool skip(char opcode) { return tokens_.skip(opcode); }
    // A put of the next number, whose line is kept and counted up in place and compared
    // in one step (settings_tokens.h): a put read as a token and its argument compared
    // byte by byte makes the reading of 100,000 systems take 327 million instructions
    // instead of 254 million (perf stat).
    bool put() {
        if (!tokens_.skip_line('p', line_, line_size_)) return false;
        std::size_t i = line_size_ - 1;  // the LF's place
        while (i > 0 && line_[i - 1] == '9') line_[--i] = '0';
        if (i > 0) {
            ++line_[i - 1];
        } else {
            line_[0] = '1';
            line_[line_size_ - 1] = '0';
            line_[line_size_++] = '\n';
        }
        return true;
    }
    // The text of the "S" in token_, and its put.
    bool text(Span& span) {
        span = loader_.add_text(token_.quoted, token_.escaped);
        return put();
    }
    bool next_text(Span& span) { return take('S') && text(span); }
    bool flag(std::int64_t& value) {
        return take('I') && !parse_integer(token_.argument, false, value) && skip('a');
    }
    // One system, whose key's "S" is in token_, added after the others.
    bool entry();
    // Whether the stack machine would read the records so far within the limit.
    bool fits() const {
        return fits_at_stop(values_bytes_of_written_shape(loader_.count(), loader_.text_bytes()),
                            loader_.count(), limit_);
    }

    TokenScanner tokens_;
    SystemMap::Loader loader_;
    std::size_t limit_;
    std::size_t expected_size_;
    Token token_;
    char line_[24] = {'0', '\n'};  // of the next put: its number and LF
    std::size_t line_size_ = 2;
};

bool ShapeReader::entry() {
    SystemMap::StoredRecord record;
    if (!text(record.key) || !skip('(') || !skip('l') || !put()) return false;
    Span* const texts[] = {&record.name, &record.command, &record.options, &record.folder,
                           &record.extensions};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i == 3 && !flag(record.options_after_file)) return false;
        if (!next_text(*texts[i]) || !skip('a')) return false;
    }
    if (!skip('s')) return false;
    loader_.add(record);
    return true;
}

std::optional<SystemMap> ShapeReader::run() {
    if (!skip('(') || !skip('d') || !put()) return std::nullopt;
    for (;;) {
        if (!tokens_.next(token_)) return std::nullopt;
        if (token_.opcode == '.') break;
        if (token_.opcode != 'S' || !entry()) return std::nullopt;
        const std::size_t count = loader_.count();
        if (count == 256) {
            // The systems still to come are taken to be as long as those read so far, so
            // that the map holds no room for records it will never have: growing the list
            // by doubling instead leaves the map of 20,000 realistic systems holding
            // 4.76 MB, more than its file of 4.64 MB (though no more at the peak of the
            // reading).
            const double per_entry = static_cast<double>(token_.offset) / 256.0;
            loader_.reserve_added(
                static_cast<std::size_t>(static_cast<double>(expected_size_) / per_entry * 1.05) +
                16);
        }
        // What the stack machine would count only grows: once past the limit, it stays.
        if (count % 256 == 0 && !fits()) return std::nullopt;
    }
    if (!fits()) return std::nullopt;
    loader_.index_added();
    return std::move(loader_).finish();
}

}  // namespace

std::optional<SystemMap> read_written_shape(ByteWindow& input, std::size_t limit) {
    return ShapeReader(input, limit).run();
}

}  // namespace sysdeck::settings_detail
