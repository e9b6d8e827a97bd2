// The check that the settings form shows whole: every text fits its frame, every control
// lies inside the box and the window, and no two controls overlap.
#pragma once

#include "window_harness.h"

namespace sysdeck::test {

void expect_form_whole(const WindowUnderTest& w);

}  // namespace sysdeck::test
