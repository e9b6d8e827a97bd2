#include "ui/told.h"

#include "platform/Translation.h"

std::string told(const sysdeck::Words& words) { return TranslatedText(words.context, words.text); }

std::string told(const sysdeck::Sentence& sentence) {
    const auto translate = [](const sysdeck::Words& words) { return told(words); };
    if (!LanguageIsRightToLeft()) return sentence.told(translate);
    // Each path and name between a first-strong isolate and its end: "/tmp/a" stays
    // "/tmp/a" in a Hebrew sentence instead of losing its leading "/" to the right.
    return sentence.told(translate,
                         [](const std::string& text) { return "\u2068" + text + "\u2069"; });
}
