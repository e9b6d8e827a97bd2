// Fonts, told by their size in points. be_plain_font is the font every view starts
// with; it is shared and read-only: a view that wants another size takes a copy,
//     BFont font(be_plain_font); font.SetSize(10.0); view->SetFont(&font);
#pragma once

class BFont {
public:
    BFont();
    BFont(const BFont* font);
    BFont(const BFont&) = default;
    BFont& operator=(const BFont&) = default;

    void SetSize(float points);
    float Size() const;

    bool operator==(const BFont&) const = default;

private:
    float fSize;
};

// The desktop's standard font; its size is the toolkit's default once a BApplication
// exists (10 points before).
extern const BFont* be_plain_font;
