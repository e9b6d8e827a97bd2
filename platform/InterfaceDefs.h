// Constants shared by the views: colours, resizing modes, view flags, borders and
// keyboard modifiers.
#pragma once

#include "platform/SupportDefs.h"

struct rgb_color {
    uint8 red;
    uint8 green;
    uint8 blue;
    uint8 alpha;

    bool operator==(const rgb_color&) const = default;
};

// Resizing modes: how a view follows its parent when the parent changes size. The low
// four bits say what happens across, the next four what happens down. A mode that says
// nothing for one direction keeps the view's left (or top) edge and its size there, as
// B_FOLLOW_LEFT (or B_FOLLOW_TOP) does.
enum : uint32 {
    B_FOLLOW_NONE = 0,
    B_FOLLOW_LEFT = 0x01,        // keeps its distance from the left edge and its width
    B_FOLLOW_RIGHT = 0x02,       // keeps its distance from the right edge and its width
    B_FOLLOW_LEFT_RIGHT = 0x03,  // keeps both distances: grows and shrinks across
    B_FOLLOW_H_CENTER = 0x04,    // keeps its width, stays centred across
    B_FOLLOW_TOP = 0x10,
    B_FOLLOW_BOTTOM = 0x20,
    B_FOLLOW_TOP_BOTTOM = 0x30,
    B_FOLLOW_V_CENTER = 0x40,
    B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
    B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES,
};

// View flags. B_NAVIGABLE makes a plain view take the keyboard focus in the Tab walk
// (lists and controls always take it); the drawing flags are accepted and kept, since
// the toolkit underneath redraws on its own.
enum : uint32 {
    B_WILL_DRAW = 0x01,
    B_PULSE_NEEDED = 0x02,
    B_FRAME_EVENTS = 0x04,
    B_FULL_UPDATE_ON_RESIZE = 0x08,
    B_NAVIGABLE = 0x10,
    B_NAVIGABLE_JUMP = 0x20,
};

enum border_style {
    B_PLAIN_BORDER,
    B_FANCY_BORDER,
    B_NO_BORDER,
};

// Keyboard modifiers for menu shortcuts. The Command key is Ctrl on this desktop;
// B_CONTROL_KEY is the Meta ("Super") key and B_OPTION_KEY is Alt.
enum : uint32 {
    B_SHIFT_KEY = 0x01,
    B_COMMAND_KEY = 0x02,
    B_CONTROL_KEY = 0x04,
    B_OPTION_KEY = 0x08,
};

enum orientation {
    B_HORIZONTAL,
    B_VERTICAL,
};
