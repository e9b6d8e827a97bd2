// Texts the user reads, written in English where they are made and put in the user's
// language where they are shown. SYSDECK_WORDS marks a text, under a context that groups
// it for the translators, so that the translators' tools find it (the build tells them the
// macro's name); it stands for the text as it is. A Sentence fills the %1, %2, ... of its
// words with plain texts (names, paths, figures), which stay as they are, or with other
// sentences, which are told in the same language, or with the system's text for an error
// number: in English for the error output and the log, in the user's language for the
// window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sysdeck {

struct Words {
    const char* context;
    const char* text;
    // Words whose form follows a count (counted()): the English for a count of one, where
    // `text` is the English for any other count; null for words without a count.
    const char* one = nullptr;
    long count = 0;
};

#define SYSDECK_WORDS(context, text) (::sysdeck::Words{context, text})
// Marks words whose form follows a count, which %n in them stands for: the translators
// give them every form their language has (one, few, many, ...). The text marked is the
// English for any count but one.
#define SYSDECK_COUNTED_WORDS(context, text) (::sysdeck::Words{context, text})

// `other` (SYSDECK_COUNTED_WORDS) for `count`, with `one` its English for a count of one.
Words counted(Words other, const char* one, long count);

// The English of `words`: for counted words, the form for their count.
const char* english_words(const Words& words);

// What puts a text in the user's language; the English text when it has no translation.
using Translator = std::function<std::string(const Words&)>;
// What a plain text becomes inside a translated sentence: in a right-to-left language, a
// path or a name set apart so that it keeps its own direction.
using Isolator = std::function<std::string(const std::string&)>;

// An error number whose text the system gives (strerror's), in the language told.
struct SystemReason {
    int error;
};

// How a sentence is told: its words, the plain texts in it, and the system's reasons.
struct Telling {
    Translator words;
    Isolator plain;
    std::function<std::string(int error)> reason;
};

class Sentence {
public:
    Sentence(Words words);  // NOLINT: a text without places is a sentence
    Sentence(const Sentence&);
    Sentence(Sentence&&) noexcept;
    Sentence& operator=(const Sentence&);
    Sentence& operator=(Sentence&&) noexcept;
    ~Sentence();

    // Fills the next place, %1 first, with `text` as it is.
    Sentence& with(std::string text);
    // Fills the next place with `inner`, told in the language of this sentence.
    Sentence& with(Sentence inner);
    // Fills the next place with the system's text for `reason.error`.
    Sentence& with(SystemReason reason);

    // The program's own English, with the system's English texts (system_reason.h).
    std::string english() const;
    std::string told(const Telling& telling) const;

    const Words& words() const { return fWords; }

private:
    struct Filling;
    Words fWords;
    std::vector<Filling> fFillings;
};

// A text that has no words of its own to translate (the system's text for an error, say),
// told as it is in every language.
Sentence verbatim(std::string text);

// `words` with its places %1 to %9 filled from `fillings` in one pass: a filling is never
// searched for places itself, and a place without a filling stays as it is.
std::string fill_places(const std::string& words, const std::vector<std::string>& fillings);

}  // namespace sysdeck
