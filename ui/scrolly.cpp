/*
 * Passes its arguments to BScrollView, where any nonzero `horizontal` or `vertical` asks for that
 * bar.
 */
#include "ui/scrolly.h"

scrolly::scrolly(const char* name, BView* target, int horizontal, int vertical)
    : BScrollView(name, target, B_FOLLOW_LEFT_RIGHT,
                  B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_FRAME_EVENTS, horizontal != 0,
                  vertical != 0, B_FANCY_BORDER) {}
