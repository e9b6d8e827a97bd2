#include "ui/about_text.h"

#include "ui/told.h"

namespace {

// Neutral wording: the credit keeps the shape given name, "(Vantrel)", family name, and
// names no real-looking person; the thanks go to a made-up nickname on a made-up network.
constexpr sysdeck::Words kAbout = SYSDECK_WORDS(
    "About",
    "%1 \nby The (Vantrel) Developers, 2003\n\nThanks to \"lanternfox\" on the Relaynet chat "
    "network for bringing me to the project and for helping to hunt down bugs.\nThanks to "
    "everyone else who helped.\n");

}  // namespace

std::string about_text(const std::string& title) {
    return told(sysdeck::Sentence(kAbout).with(title));
}
