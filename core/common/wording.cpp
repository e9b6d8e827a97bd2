/*
 * Builds a sentence from words with numbered places and tells it in one language at a time. Each
 * with() only appends a filling, so the order of the calls decides which place it takes, and
 * nothing is worded until told() runs. That turns the fillings into texts through the Telling's
 * functions, going down into inner sentences, then fetches the sentence's own words, puts in the
 * count and fills the places. english() takes the same path with English words and reasons.
 */
#include "core/common/wording.h"

#include <utility>

#include "core/common/system_reason.h"

namespace sysdeck {

namespace {

// `words` with each %n replaced by `count`.
std::string with_count(const std::string& words, long count) {
    const std::string figure = std::to_string(count);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // At the last character compare() sees one character only, so a lone "%" at the end is
        // copied as it is.
        if (words.compare(i, 2, "%n") == 0) {
            out += figure;
            ++i;
        } else {
            out += words[i];
        }
    }
    return out;
}

}  // namespace

// One filled place: a plain text, an inner sentence or a system's reason.
struct Sentence::Filling {
    enum class Kind { plain, inner, reason } kind;
    std::string text;
    // A Sentence cannot be made without words, so a vector holds it and stays empty for the other
    // kinds.
    std::vector<Sentence> inner;  // the one inner sentence
    int error = 0;
};

// The copies, moves and destructor are defaulted here because they need Filling complete, which
// the header only declares.
Sentence::Sentence(Words words) : fWords(words) {}
Sentence::Sentence(const Sentence&) = default;
Sentence::Sentence(Sentence&&) noexcept = default;
Sentence& Sentence::operator=(const Sentence&) = default;
Sentence& Sentence::operator=(Sentence&&) noexcept = default;
Sentence::~Sentence() = default;

Sentence& Sentence::with(std::string text) {
    fFillings.push_back(Filling{Filling::Kind::plain, std::move(text), {}, 0});
    return *this;
}

Sentence& Sentence::with(Sentence inner) {
    std::vector<Sentence> one;
    one.push_back(std::move(inner));
    fFillings.push_back(Filling{Filling::Kind::inner, {}, std::move(one), 0});
    return *this;
}

Sentence& Sentence::with(SystemReason reason) {
    fFillings.push_back(Filling{Filling::Kind::reason, {}, {}, reason.error});
    return *this;
}

// `one` is kept as a pointer, so its text must outlive the words returned.
Words counted(Words other, const char* one, long count) {
    other.one = one;
    other.count = count;
    return other;
}

const char* english_words(const Words& words) {
    // A count of 0 or 2 takes `text`; so do words without a `one`, whatever their count.
    return words.one != nullptr && words.count == 1 ? words.one : words.text;
}

std::string Sentence::english() const {
    const auto same = [](const std::string& text) { return text; };
    return told(Telling{[](const Words& words) { return std::string(english_words(words)); }, same,
                        system_reason});
}

std::string Sentence::told(const Telling& telling) const {
    std::vector<std::string> fillings;
    fillings.reserve(fFillings.size());
    for (const Filling& filling : fFillings) {
        switch (filling.kind) {
            case Filling::Kind::plain:
                fillings.push_back(telling.plain(filling.text));
                break;
            case Filling::Kind::inner:
                // Not passed through plain() as a whole: the inner sentence is in the language
                // told, and its own fillings are set apart by this same call.
                fillings.push_back(filling.inner.front().told(telling));
                break;
            case Filling::Kind::reason:
                fillings.push_back(telling.plain(telling.reason(filling.error)));
                break;
        }
    }
    std::string words = telling.words(fWords);
    // The count goes in before the places are filled, so that a filling's "%n" stays.
    if (fWords.one != nullptr) words = with_count(words, fWords.count);
    return fill_places(words, fillings);
}

Sentence verbatim(std::string text) {
    // Words without a context have no translation: the place is filled in every language.
    return Sentence(Words{"", "%1"}).with(std::move(text));
}

std::string fill_places(const std::string& words, const std::vector<std::string>& fillings) {
    std::string out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The '\0' past the end is no digit, so a final "%" is copied.
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        if (words[i] == '%' && next >= '1' && next <= '9') {
            const auto place = static_cast<std::size_t>(next - '1');
            // "%2" is index 1; with a single filling the "%" is copied here and the "2" on the
            // next turn. Only one digit is read, so "%12" is the first filling followed by "2".
            if (place < fillings.size()) {
                out += fillings[place];
                ++i;
                continue;
            }
        }
        out += words[i];
    }
    return out;
}

}  // namespace sysdeck
