/*
 * Keeps a row's text in an inline buffer or a heap array. The size alone tells which union member
 * is in use, so a heap array has to be freed before Store changes the size.
 */
#include "platform/StringItem.h"

#include <cstring>

BStringItem::BStringItem(const char* text, uint32 outlineLevel)
    : BStringItem(std::string_view(text != nullptr ? text : ""), outlineLevel) {}

BStringItem::BStringItem(std::string_view text, uint32 outlineLevel) : BListItem(outlineLevel) {
    Store(text);
}

BStringItem::~BStringItem() {
    if (!IsInline()) delete[] fHeap;
}

const char* BStringItem::Text() const { return Data(); }

std::string_view BStringItem::Bytes() const { return std::string_view(Data(), fSize); }

void BStringItem::SetText(const char* text) {
    SetText(std::string_view(text != nullptr ? text : ""));
}

void BStringItem::SetText(std::string_view text) {
    if (!IsInline()) delete[] fHeap;
    Store(text);
    Changed();
}

void BStringItem::Store(std::string_view text) {
    fSize = text.size();
    char* to = fInline;
    // With the NUL, 39 bytes just fill the inline buffer; 40 bytes take a heap array of 41.
    if (!IsInline()) to = fHeap = new char[fSize + 1];
    if (fSize > 0) std::memcpy(to, text.data(), fSize);
    to[fSize] = '\0';
}
