#include "ui/told.h"

#include "core/common/system_reason.h"
#include "platform/Translation.h"

std::string told(const sysdeck::Words& words) {
    if (words.one != nullptr)
        return TranslatedCount(words.context, words.text, words.count,
                               sysdeck::english_words(words));
    return TranslatedText(words.context, words.text);
}

std::string told(const sysdeck::Sentence& sentence) {
    sysdeck::Telling telling{
        [](const sysdeck::Words& words) { return told(words); },
        [](const std::string& text) { return text; },
        // The system's reasons in the desktop's language where the window speaks it too,
        // so that an English window never shows them in another language.
        ChosenLanguage().empty() ? sysdeck::system_reason : sysdeck::desktop_system_reason};
    // Each path and name between a first-strong isolate and its end: "/tmp/a" stays
    // "/tmp/a" in a Hebrew sentence instead of losing its leading "/" to the right.
    if (LanguageIsRightToLeft())
        telling.plain = [](const std::string& text) { return "\u2068" + text + "\u2069"; };
    return sentence.told(telling);
}
