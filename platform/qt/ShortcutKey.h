// A BeOS shortcut (a character and modifier keys, the Command key always among them) as
// the toolkit's key combination: Command is Ctrl, Control is the Meta key, Option is Alt.
#pragma once

#include <QKeyCombination>
#include <cctype>

#include "platform/InterfaceDefs.h"

namespace platform {

inline QKeyCombination ShortcutKey(char key, uint32 modifiers) {
    Qt::KeyboardModifiers qt = Qt::ControlModifier;  // the Command key
    if (modifiers & B_SHIFT_KEY) qt |= Qt::ShiftModifier;
    if (modifiers & B_CONTROL_KEY) qt |= Qt::MetaModifier;
    if (modifiers & B_OPTION_KEY) qt |= Qt::AltModifier;
    // Qt's codes for printable keys are their upper-case Latin-1 characters.
    const int code = std::toupper(static_cast<unsigned char>(key));
    return QKeyCombination(qt, static_cast<Qt::Key>(code));
}

}  // namespace platform
