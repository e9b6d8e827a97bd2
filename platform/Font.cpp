/*
 * Later default-constructed fonts copy the shared plain font's current size; earlier copies keep
 * theirs.
 */
#include "platform/Font.h"

namespace {

// Null selects the 10-point fallback; the default constructor would read this very object before
// its size was set.
BFont gPlainFont(static_cast<const BFont*>(nullptr));

}  // namespace

const BFont* be_plain_font = &gPlainFont;

namespace platform {

void SetPlainFontSize(float points) { gPlainFont.SetSize(points); }

}  // namespace platform

BFont::BFont() : BFont(be_plain_font) {}

BFont::BFont(const BFont* font) : fSize(font != nullptr ? font->fSize : 10.0f) {}

void BFont::SetSize(float points) {
    if (points > 0) fSize = points;
}

float BFont::Size() const { return fSize; }
