/*
 * Turns locale variables into an ordered list of language names. One locale is chosen first and
 * can end the search; otherwise the LANGUAGE entries are collected, that locale's language goes
 * last, and the list is cut at its first English entry.
 */
#include "core/start/desktop_languages.h"

#include <string_view>

namespace sysdeck {

namespace {

// "de_DE.UTF-8@euro" gives "de_DE".
std::string language_of(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

// The underscore in "en_" keeps longer codes that merely begin with "en" from matching.
bool is_english(const std::string& language) {
    return language == "en" || language.starts_with("en_") || language == "C" ||
           language == "POSIX";
}

}  // namespace

std::vector<std::string> desktop_languages(const EnvironmentReader& environment) {
    auto value = [&environment](const char* name) {
        // Unset and empty read alike, so an empty LC_ALL falls through to LC_MESSAGES.
        const char* set = environment(name);
        return std::string_view(set != nullptr ? set : "");
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    const std::string own = language_of(locale);
    if (own.empty() || own == "C" || own == "POSIX") return {};

    std::vector<std::string> languages;
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string language = language_of(list.substr(0, colon));
        // Empty entries, as in "de::fr", are skipped.
        if (!language.empty()) languages.push_back(language);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    languages.push_back(own);
    // English stands for the program's own texts: what follows it is never reached.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (is_english(languages[i])) {
            // Drops the English entry too: "de:en:fr" leaves only "de".
            languages.resize(i);
            break;
        }
    }
    return languages;
}

}  // namespace sysdeck
