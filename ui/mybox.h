// The box that holds the settings form, in the panel grey (the desktop's panel colour),
// labelled "Settings".
#pragma once

#include "platform/Box.h"
#include "platform/Rect.h"

class mybox : public BBox {
public:
    mybox(BRect frame, const char* name, const char* label);
};
