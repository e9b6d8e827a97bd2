// A window built like the launcher's: a menu bar, a splitter with a list on the left and a
// second splitter on the right that stacks a box of controls over another list. The
// numbers are the ones the launcher passes, so that the tests see the same layout.
#pragma once

#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ListView.h"
#include "platform/MenuBar.h"
#include "platform/ScrollView.h"
#include "platform/Splitter.h"
#include "platform/TextControl.h"
#include "test_support.h"

namespace sysdeck::test {

struct FormWindow {
    FormWindow();  // builds the window; Show is left to the test

    RecordingWindow* window;
    BMenuBar* bar;
    Splitter* split;
    Splitter* split2;
    BListView* systems;
    BBox* box;
    BTextControl* texts[5];
    BCheckBox* check;
    BButton* button;
    BListView* files;
    BScrollView* systemsScroll;
    BScrollView* filesScroll;
    float barHeight = 0;
};

}  // namespace sysdeck::test
