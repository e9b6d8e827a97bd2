#include "core/common/wording.h"

#include <utility>

namespace sysdeck {

struct Sentence::Filling {
    std::variant<std::string, Sentence> value;
};

Sentence::Sentence(Words words) : fWords(words) {}
Sentence::Sentence(const Sentence&) = default;
Sentence::Sentence(Sentence&&) noexcept = default;
Sentence& Sentence::operator=(const Sentence&) = default;
Sentence& Sentence::operator=(Sentence&&) noexcept = default;
Sentence::~Sentence() = default;

Sentence& Sentence::with(std::string text) {
    fFillings.push_back(Filling{std::move(text)});
    return *this;
}

Sentence& Sentence::with(Sentence inner) {
    fFillings.push_back(Filling{std::move(inner)});
    return *this;
}

std::string Sentence::english() const {
    return told([](const Words& words) { return std::string(words.text); });
}

std::string Sentence::told(const Translator& translate) const {
    return told(translate, [](const std::string& text) { return text; });
}

std::string Sentence::told(const Translator& translate, const Isolator& isolate) const {
    std::vector<std::string> fillings;
    fillings.reserve(fFillings.size());
    for (const Filling& filling : fFillings) {
        if (const auto* text = std::get_if<std::string>(&filling.value)) {
            fillings.push_back(isolate(*text));
        } else {
            fillings.push_back(std::get<Sentence>(filling.value).told(translate, isolate));
        }
    }
    return fill_places(translate(fWords), fillings);
}

Sentence verbatim(std::string text) {
    // Words without a context have no translation: the place is filled in every language.
    return Sentence(Words{"", "%1"}).with(std::move(text));
}

std::string fill_places(const std::string& words, const std::vector<std::string>& fillings) {
    std::string out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        if (words[i] == '%' && next >= '1' && next <= '9') {
            const auto place = static_cast<std::size_t>(next - '1');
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
