// The program's own start (start_program, with its settings read on a thread of their own)
// in a child process, in the current working directory, on the offscreen platform unless
// the environment given names another. The child says on its standard output what it saw,
// one line each:
//   settings read early: yes|no         whether the application was handed settings
//                                       being read on another thread
//   before the window: the file is there|missing      once that reading has ended,
//   after the window: the file is there|missing       and once the window is made
//   row: NAME                           each row of the systems list
//   window: TITLE|X Y WIDTHxHEIGHT       the shown window's title and frame on the screen
//   framed: X Y WIDTHxHEIGHT            the same with the window system's frame around it
//   toolkit: PLATFORM|DIRECTION          the toolkit's platform and layout direction
//   look: STYLE|WINDOW|BOX              the style's name, the window's and the settings
//                                       box's panel colours (#rrggbb)
//   window shown
//   alert: TITLE|TEXT|BUTTONS|FIRST[|warning]
//                                       each alert, answered with its first button;
//                                       "|warning" when it shows the warning icon
// and ends as the program would, except that it quits once the window is shown.
#pragma once

#include <string>
#include <vector>

#include "child_run.h"

namespace sysdeck::test {

// The environment entry that starts the child's toolkit offscreen on one screen of
// `width` by `height` pixels at 96 dpi, described in the file `path`, which it writes.
std::string offscreen_screen(const std::string& path, int width, int height);

// Starts "sysdeck" with `arguments` in a child, its output in `scratch`, with the
// environment additions of run_child_here.
ChildRun run_start_up(const std::vector<std::string>& arguments, const std::string& scratch,
                      const std::vector<std::string>& environment = {});

}  // namespace sysdeck::test
