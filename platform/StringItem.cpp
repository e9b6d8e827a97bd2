#include "platform/StringItem.h"

#include <utility>

BStringItem::BStringItem(const char* text, uint32 outlineLevel)
    : BListItem(outlineLevel), fText(text != nullptr ? text : "") {}

BStringItem::BStringItem(std::string text, uint32 outlineLevel)
    : BListItem(outlineLevel), fText(std::move(text)) {}

const char* BStringItem::Text() const { return fText.c_str(); }

const std::string& BStringItem::Bytes() const { return fText; }

void BStringItem::SetText(const char* text) { SetText(std::string(text != nullptr ? text : "")); }

void BStringItem::SetText(std::string text) {
    fText = std::move(text);
    Changed();
}
