#!/usr/bin/python3
# The walk of slow_share.sh, on the accessibility bus (pyatspi) with real keys (xdotool):
#
#   - Down chooses "Slow", whose folder waits: the file list holds no row and says, in its
#     description, which folder it reads;
#   - Down chooses "Local", whose file is shown at once, and Enter in the file list
#     launches it while "Slow" still waits;
#   - back on "Slow", which waits for the same listing (the share was asked once); its gate
#     opened, its three files are all shown;
#   - "Stale" chosen and left for "Local" before its folder answers: its names, when they
#     come, are never shown;
#   - "Dead" chosen, whose folder never answers; then Ctrl+Q (the shell script checks that
#     the program ended at once with status 0).
#
#   SHARE=... GATES=... SHARE_LOG=... RECORDED=... LOCAL_FILES=... slow_share.py
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_walk import (Failure, active, descendants, find_window, has, keys, one,  # noqa: E402
                                rows, run, selected_and_focused, wait_for, TITLE)

import pyatspi  # noqa: E402

SHARE = os.environ["SHARE"]
GATES = os.environ["GATES"]
SHARE_LOG = os.environ["SHARE_LOG"]
RECORDED = os.environ["RECORDED"]
LOCAL_FILES = os.environ["LOCAL_FILES"]


def lines_of(path):
    try:
        with open(path) as text:
            return text.read().splitlines()
    except FileNotFoundError:
        return []


def share_log():
    return lines_of(SHARE_LOG)


def recorded():
    return lines_of(RECORDED)


def open_gate(name):
    open(os.path.join(GATES, name), "w").close()


def reads(files, folder):
    """Whether the file list, holding no row, says that it reads `folder`."""
    return files.description == f'Reading the folder "{folder}"\u2026' and rows(files) == []


def main():
    app, window = wait_for(f"a window titled {TITLE!r} on the accessibility bus", find_window)

    def lists():
        nodes = descendants(window)
        return one(nodes, "list", "Systems"), one(nodes, "list", "Files")

    systems, files = wait_for("the two lists on the accessibility bus", lists)
    wait_for("the systems list to have the focus", lambda: has(systems, pyatspi.STATE_FOCUSED))
    wait_for("the window to be active", lambda: active(window))

    slow = SHARE + "/slow/"
    keys("Down")
    wait_for('"Slow" to be chosen', lambda: selected_and_focused(systems, "Slow"))
    wait_for(f"the file list to say it reads {slow}", lambda: reads(files, slow))
    print("slow: the file list says which folder it reads")

    keys("Down")
    wait_for('"Local" to be chosen', lambda: selected_and_focused(systems, "Local"))
    wait_for("the local file to be shown", lambda: rows(files) == ["a.txt"] and files.description == "")
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "Return")
    wait_for("the local file to be launched", lambda: recorded() == [LOCAL_FILES + "a.txt"])
    print("local: shown and launched while the slow folder waits")

    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
         "shift+Tab")
    wait_for("the systems list to have the focus again", lambda: has(systems, pyatspi.STATE_FOCUSED))
    keys("Up")
    wait_for('"Slow" to be chosen again', lambda: selected_and_focused(systems, "Slow"))
    wait_for(f"the file list to say again it reads {slow}", lambda: reads(files, slow))
    open_gate("slow")
    wait_for("the slow folder's three files",
             lambda: sorted(rows(files)) == ["one.rom", "three.rom", "two.rom"] and files.description == "")
    if share_log().count("listing slow") != 1:
        raise Failure(f"the slow folder should have been listed once; the share heard {share_log()}")
    print("slow: its files all shown once it answered, from its one listing")

    stale = SHARE + "/stale/"
    keys("Down", "Down")
    wait_for('"Stale" to be chosen', lambda: selected_and_focused(systems, "Stale"))
    wait_for(f"the file list to say it reads {stale}", lambda: reads(files, stale))
    keys("Up")
    wait_for('"Local" to be chosen', lambda: selected_and_focused(systems, "Local"))
    wait_for("the local file to be shown", lambda: rows(files) == ["a.txt"])
    open_gate("stale")
    wait_for("the stale folder to answer", lambda: "answered stale" in share_log())
    # What is looked for must not happen: the file list is watched for a while after the
    # stale names came back, and must go on showing the local file alone.
    watch_until = time.monotonic() + 2.0
    while time.monotonic() < watch_until:
        if rows(files) != ["a.txt"]:
            raise Failure(f"the file list shows {rows(files)} after the stale names came back")
        time.sleep(0.1)
    print("stale: its names never shown once another system was chosen")

    dead = SHARE + "/dead/"
    keys("Down", "Down")
    wait_for('"Dead" to be chosen', lambda: selected_and_focused(systems, "Dead"))
    wait_for(f"the file list to say it reads {dead}", lambda: reads(files, dead))
    wait_for("the share to be asked for the dead folder", lambda: "listing dead" in share_log())
    wait_for("the window to be active before Ctrl+Q", lambda: active(window))
    keys("ctrl+q")
    print("dead: Ctrl+Q while its listing never returns")


if __name__ == "__main__":
    run(main)
