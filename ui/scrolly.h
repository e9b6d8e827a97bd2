// A scroll view around one of the lists, with the scroll bars the window asks for.
#pragma once

#include "platform/ScrollView.h"

class scrolly : public BScrollView {
public:
    scrolly(const char* name, BView* target, int horizontal = 1, int vertical = 1);
};
