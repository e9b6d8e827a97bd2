// Sentences: their places filled in one pass, in English or through a translator, the
// inner sentences and the system's reasons in the same language and the plain texts as
// they are.
#include "core/common/wording.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

namespace {

using sysdeck::fill_places;
using sysdeck::Sentence;
using sysdeck::Words;

TEST(Wording, PlacesAreFilledOnceEach) {
    struct Case {
        const char* words;
        std::vector<std::string> fillings;
        const char* filled;
    };
    const Case cases[] = {
        {"cannot make the folder %1: %2",
         {"\"/x\"", "denied"},
         "cannot make the folder \"/x\": denied"},
        // A translation may put the places in another order.
        {"%2 — %1", {"one", "two"}, "two — one"},
        // A filling is never searched for places itself.
        {"system %1", {"%2 and %1"}, "system %2 and %1"},
        // A place without a filling, a lone % and %0 stay as they are.
        {"%1 of %2", {"one"}, "one of %2"},
        {"100% sure, %0", {}, "100% sure, %0"},
        {"ends in %", {}, "ends in %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(fill_places(c.words, c.fillings), c.filled);
    }
}

TEST(Wording, InnerSentencesAreToldInTheSameLanguage) {
    const Sentence sentence =
        Sentence(Words{"Failures", "%1: cannot save the settings: %2"})
            .with("/home/u/settings/systems.cfg")
            .with(Sentence(Words{"Failures", "%1; the settings file is unchanged: %2"})
                      .with(Sentence(Words{"Failures", "writing the new list failed"}))
                      .with(sysdeck::SystemReason{ENOSPC}));
    EXPECT_EQ(sentence.english(),
              "/home/u/settings/systems.cfg: cannot save the settings: writing the new list "
              "failed; the settings file is unchanged: No space left on device");

    // A translator that knows the words of one context, and gives the rest as they are.
    const sysdeck::Translator shouting = [](const Words& words) {
        std::string text = words.text;
        if (std::string(words.context) != "Failures") return text;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    // The names stay as they are, the system's text is told in the language too, and every
    // sentence is translated.
    const auto same = [](const std::string& text) { return text; };
    const auto reason = [](int) { return std::string("NO SPACE"); };
    EXPECT_EQ(sentence.told({shouting, same, reason}),
              "/home/u/settings/systems.cfg: CANNOT SAVE THE SETTINGS: WRITING THE NEW LIST "
              "FAILED; THE SETTINGS FILE IS UNCHANGED: NO SPACE");
    EXPECT_EQ(sysdeck::verbatim("No such file").told({shouting, same, reason}), "No such file");
    // Only the plain texts are set apart, each once, at every depth.
    const sysdeck::Isolator bracket = [](const std::string& text) { return "[" + text + "]"; };
    EXPECT_EQ(sentence.told({shouting, bracket, reason}),
              "[/home/u/settings/systems.cfg]: CANNOT SAVE THE SETTINGS: WRITING THE NEW LIST "
              "FAILED; THE SETTINGS FILE IS UNCHANGED: [NO SPACE]");
}

// Counted words: English reads the one form for a count of one only; the count goes in for
// each %n of the words, but a filling's own "%n" (a path, say) stays as it is.
TEST(Wording, CountedWordsTakeTheirCountsForm) {
    const auto folded = [](long count) {
        return Sentence(sysdeck::counted(SYSDECK_COUNTED_WORDS("Failures", "%n files in %1, %n"),
                                         "%n file in %1", count))
            .with("/tmp/%n");
    };
    EXPECT_EQ(folded(1).english(), "1 file in /tmp/%n");
    EXPECT_EQ(folded(0).english(), "0 files in /tmp/%n, 0");
    EXPECT_EQ(folded(21).english(), "21 files in /tmp/%n, 21");
    // The translator is asked with the count, and its form gets the count as well.
    const sysdeck::Translator forms = [](const Words& words) {
        return std::string(words.count % 10 == 1 ? "one %n in %1" : "other %n in %1");
    };
    const auto same = [](const std::string& text) { return text; };
    const auto reason = [](int) { return std::string(); };
    EXPECT_EQ(folded(21).told({forms, same, reason}), "one 21 in /tmp/%n");
    EXPECT_EQ(folded(22).told({forms, same, reason}), "other 22 in /tmp/%n");
}

}  // namespace
