// The box that holds the settings form, in the panel's light grey, labelled "Settings".
#pragma once

#include "platform/Box.h"
#include "platform/Rect.h"

class mybox : public BBox {
public:
    mybox(BRect frame, const char* name, const char* label);
};
