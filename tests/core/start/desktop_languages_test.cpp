// The languages the desktop asks for: LANGUAGE's list first, then the locale of LC_ALL,
// LC_MESSAGES or LANG; C, POSIX and English give the program's own English.
#include "core/start/desktop_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Environment = std::map<std::string, std::string>;

std::vector<std::string> languages_of(const Environment& environment) {
    return sysdeck::desktop_languages([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(DesktopLanguages, FollowTheDesktopsOrder) {
    struct Case {
        const char* what;
        Environment environment;
        std::vector<std::string> languages;
    };
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"C", {{"LANG", "C"}}, {}},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {}},
        {"POSIX", {{"LC_ALL", "POSIX"}}, {}},
        {"English", {{"LANG", "en_US.UTF-8"}}, {}},
        {"plain LANG", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {"a modifier", {{"LANG", "ca_ES.UTF-8@valencia"}}, {"ca_ES"}},
        {"LC_MESSAGES over LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
         {"fr_FR"}},
        {"LC_ALL over both",
         {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "he_IL.UTF-8"}},
         {"he_IL"}},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, {"ja_JP"}},
        {"LANGUAGE first",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:fr"}},
         {"pt_BR", "fr", "de_DE"}},
        {"empty pieces of LANGUAGE", {{"LANG", "nl_NL"}, {"LANGUAGE", ":ru::"}}, {"ru", "nl_NL"}},
        // With the C locale the desktop conventions leave LANGUAGE unread.
        {"LANGUAGE under C", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        {"LANGUAGE without a locale", {{"LANGUAGE", "de"}}, {}},
        // English ends the list: what follows it is never wanted more.
        {"English in LANGUAGE", {{"LANG", "de_DE"}, {"LANGUAGE", "fr:en_GB:it"}}, {"fr"}},
        {"English LANGUAGE first", {{"LANG", "de_DE"}, {"LANGUAGE", "en"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(languages_of(c.environment), c.languages);
    }
}

}  // namespace
