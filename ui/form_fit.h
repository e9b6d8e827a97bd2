// The settings form fitted to its texts, which are longer in some languages: the label
// column widens to the widest label, the check box moves with the entry fields, and the
// check box and the button widen to their texts. Where every text fits already, as in
// English at the reference font, nothing moves.
#pragma once

#include <vector>

class BControl;
class BTextControl;

void fit_form(const std::vector<BTextControl*>& fields, BControl* check, BControl* button);
