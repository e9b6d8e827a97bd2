// A row showing a text. The text is kept as the exact bytes given, also when they are
// not valid UTF-8; the row shows invalid bytes as replacement characters. A text of up to
// 39 bytes is kept in the item itself, so that such a row costs one allocation, the item's.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/ListItem.h"

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char* text, uint32 outlineLevel = 0);
    explicit BStringItem(std::string_view text, uint32 outlineLevel = 0);
    ~BStringItem() override;

    // The bytes given, unchanged; Text() ends at the first NUL byte, Bytes() holds them all.
    const char* Text() const;
    std::string_view Bytes() const;
    void SetText(const char* text);
    void SetText(std::string_view text);

private:
    // The bytes and a NUL after them.
    static constexpr std::size_t kInline = 40;

    void Store(std::string_view text);
    bool IsInline() const { return fSize < kInline; }
    const char* Data() const { return IsInline() ? fInline : fHeap; }

    std::size_t fSize = 0;
    union {
        char fInline[kInline];
        char* fHeap;
    };
};
