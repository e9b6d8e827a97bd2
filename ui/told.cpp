#include "ui/told.h"

#include "platform/Translation.h"

std::string told(const sysdeck::Words& words) { return TranslatedText(words.context, words.text); }

std::string told(const sysdeck::Sentence& sentence) {
    return sentence.told([](const sysdeck::Words& words) { return told(words); });
}
