#include "ui/form_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/Control.h"
#include "platform/TextControl.h"

namespace {

// Room between a label and its field when the column widens. A label that fits the
// column as it is keeps it, however close it comes to the field: "File Extensions" leaves
// one unit at the reference font.
constexpr float kLabelGap = 4.0;
// The least width an entry field keeps when its label column widens.
constexpr float kLeastEntry = 120.0;

// The least room a button's label leaves at its two ends together.
constexpr float kButtonEnds = 5.0;

// Widens the check box to the width it needs, never narrowing it.
void widen_to_content(BControl* control) {
    float width = 0;
    float height = 0;
    control->GetPreferredSize(&width, &height);
    const BRect frame = control->Frame();
    if (width > frame.Width()) control->ResizeTo(width, frame.Height());
}

// Widens the button to the width its toolkit asks for once its label would come closer
// to its ends than kButtonEnds; a label that fits keeps the button as it is.
void widen_button(BControl* button) {
    const BRect frame = button->Frame();
    if (button->StringWidth(button->Label()) + kButtonEnds <= frame.Width()) return;
    float width = 0;
    float height = 0;
    button->GetPreferredSize(&width, &height);
    button->ResizeTo(std::max(width, button->StringWidth(button->Label()) + kButtonEnds),
                     frame.Height());
}

}  // namespace

void fit_form(const std::vector<BTextControl*>& fields, BControl* check, BControl* button) {
    float divider = 0;
    float widest = 0;
    for (BTextControl* field : fields) {
        divider = std::max(divider, field->Divider());
        widest = std::max(widest, field->StringWidth(field->Label()));
    }
    if (widest > divider) {
        const float column = std::ceil(widest) + kLabelGap;
        const float wider = column - divider;
        for (BTextControl* field : fields) {
            field->SetDivider(column);
            const BRect frame = field->Frame();
            const float entry = frame.Width() - column;
            if (entry < kLeastEntry)
                field->ResizeTo(frame.Width() + kLeastEntry - entry, frame.Height());
        }
        // The check box stands under the entry fields, a little in from their left edge.
        const BRect frame = check->Frame();
        check->MoveTo(frame.left + wider, frame.top);
    }
    widen_to_content(check);
    widen_button(button);
}
