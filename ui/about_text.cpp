#include "ui/about_text.h"

namespace {

// Neutral wording: the credit keeps the shape given name, "(Vantrel)", family name, and
// names no real-looking person; the thanks go to a made-up nickname on a made-up network.
constexpr const char* kCredit = "The (Vantrel) Developers";
constexpr const char* kFirstThanks =
    "Thanks to \"lanternfox\" on the Relaynet chat network for bringing me to the project "
    "and for helping to hunt down bugs.\n";
constexpr const char* kSecondThanks = "Thanks to everyone else who helped.\n";

}  // namespace

std::string about_text(const std::string& title) {
    return title + " \nby " + kCredit + ", 2003\n\n" + kFirstThanks + kSecondThanks;
}
