// The program's texts in the user's language, from catalogs built into the program, and
// the toolkit's own texts (a text field's context menu, say) from the toolkit's catalogs
// where the system has them. A right-to-left language mirrors every window.
#pragma once

#include <string>
#include <vector>

// Chooses the language: the first of `languages` (most wanted first, as "de_DE" or
// "pt_BR") for which the program has a catalog called `catalog`_LANGUAGE; "de_DE" finds
// "de" too. None, or an empty list, leaves the program's own English. May be called before
// the toolkit starts and again later (tests). Gives the language chosen, or "" for English.
std::string UseLanguage(const char* catalog, const std::vector<std::string>& languages);

// `text` of `context` in the chosen language; `text` itself when it has no translation.
// Safe on any thread.
std::string TranslatedText(const char* context, const char* text);

// The form of `text` of `context` (marked as words that follow a count) that the chosen
// language uses for `count`; `english` when it has no translation. Safe on any thread.
std::string TranslatedCount(const char* context, const char* text, long count, const char* english);

// The chosen language, as "de" or "pt_BR"; "" for English.
std::string ChosenLanguage();

// Whether the chosen language is read from right to left.
bool LanguageIsRightToLeft();
