// A row showing a text. The text is kept as the exact bytes given, also when they are
// not valid UTF-8; the row shows invalid bytes as replacement characters.
#pragma once

#include <string>

#include "platform/ListItem.h"

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char* text, uint32 outlineLevel = 0);
    explicit BStringItem(std::string text, uint32 outlineLevel = 0);

    // The bytes given, unchanged.
    const char* Text() const;
    const std::string& Bytes() const;
    void SetText(const char* text);
    void SetText(std::string text);

private:
    std::string fText;
};
