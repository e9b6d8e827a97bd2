#!/usr/bin/python3
# Walks Sysdeck's window on the accessibility bus as a screen reader does (AT-SPI, through
# pyatspi), drives it with real keys (xdotool) and checks what the reader would hear:
#
#   - the window is the application's frame, named by its title; the only frame;
#   - the lists are lists named "Systems" and "Files" with their rows as list items;
#   - each text field is named by its label and labelled by it; the check box, the button,
#     the menu bar with "File" and its items are there with their names;
#   - the File Extensions field is described by its hint; inside the settings box only the
#     fields, the check box and the button are focusable, and nothing else is named as
#     the box;
#   - Down selects the first system, whose row is then selected and focused; its missing
#     folder opens an alert, which is an alert with its text heard once; Escape answers
#     it, and once the window is active again the focus on the row is told again;
#   - Down again lists the next system's files in "Files";
#   - F10, and Alt+F, open the "File" menu, and Escape closes it;
#   - Ctrl+Q ends the program (the shell script checks how).
#
#   accessibility_walk.py
#
# Every wait polls a condition with a generous bound; the bus is asked again when a call
# fails while the program is busy.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Sysdeck 0.4.1"
LABELS = ["System Name", "Command", "CLI Options", "Folder", "File Extensions"]


class Failure(Exception):
    pass


def wait_for(what, condition, bound=60.0):
    """Polls `condition` until it gives a true value, which it returns; fails after `bound`."""
    give_up = time.monotonic() + bound
    last_error = None
    while time.monotonic() < give_up:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the bus or the object went away meanwhile: ask again
            last_error = error
        time.sleep(0.1)
    raise Failure(f"gave up waiting for: {what}" + (f" (last error: {last_error})" if last_error else ""))


def keys(*names):
    """Sends the keys with xdotool. As x_client.sh does, a run that failed because it could
    not connect to the display, which a loaded machine makes happen now and then, is tried
    again, up to five runs in all; one that connected and then failed is not, so that no
    key is sent twice."""
    command = ["xdotool", "key", "--clearmodifiers", "--delay", "40", *names]
    for _ in range(5):
        run = subprocess.run(command, stderr=subprocess.PIPE, text=True)
        if run.returncode == 0:
            return
        if not re.search(r"(open|connect to) (the )?(display|X server)", run.stderr, re.IGNORECASE):
            break
        time.sleep(0.5)
    raise Failure(f"xdotool key {' '.join(names)} failed (status {run.returncode}): {run.stderr.strip()}")


def descendants(node):
    out = []
    stack = [node]
    while stack:
        current = stack.pop()
        out.append(current)
        for index in range(current.childCount - 1, -1, -1):
            child = current.getChildAtIndex(index)
            if child is not None:
                stack.append(child)
    return out


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None:
            continue
        for window in app:
            if window is not None and window.getRoleName() == "frame" and window.name == TITLE:
                return app, window
    return None


def named(nodes, role, name):
    return [n for n in nodes if n.getRoleName() == role and n.name == name]


def one(nodes, role, name):
    found = named(nodes, role, name)
    if len(found) != 1:
        raise Failure(f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


def rows(listing):
    return [item.name for item in listing if item is not None and item.getRoleName() == "list item"]


def has(node, state):
    return node.getState().contains(state)


def labelled_by(node):
    targets = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def check_tree(app, window):
    nodes = descendants(window)
    frames = [n for n in descendants(app) if n.getRoleName() == "frame"]
    if len(frames) != 1:
        raise Failure(f"the window should be the only frame; frames: {[f.name for f in frames]}")

    systems = one(nodes, "list", "Systems")
    files = one(nodes, "list", "Files")
    if rows(systems) != ["Gone", "Lister"]:
        raise Failure(f"the systems list holds {rows(systems)}")
    if rows(files) != []:
        raise Failure(f"the file list holds {rows(files)} before a system is selected")

    for label in LABELS:
        field = one(nodes, "text", label)
        names = [(target.getRoleName(), target.name) for target in labelled_by(field)]
        if ("label", label) not in names:
            raise Failure(f"the field {label!r} is labelled by {names}")
    hint = one(nodes, "text", "File Extensions").description
    if not hint.startswith("Pieces separated by commas"):
        raise Failure(f"the File Extensions field is described as {hint!r}")
    box = one(nodes, "panel", "Settings")
    for node in descendants(box)[1:]:
        if has(node, pyatspi.STATE_FOCUSABLE) and node.getRoleName() not in ("text", "check box", "push button"):
            raise Failure(f"a focusable {node.getRoleName()} named {node.name!r} lies in the settings box")
        if node.name == "Settings":
            raise Failure(f"a {node.getRoleName()} inside the settings box is named as the box")
    one(nodes, "check box", "Options after file")
    one(nodes, "push button", "Save Settings")
    bar = [n for n in nodes if n.getRoleName() == "menu bar"]
    if len(bar) != 1:
        raise Failure(f"expected one menu bar, found {len(bar)}")
    menu = one(descendants(bar[0]), "menu item", "File")
    items = [n.name for n in descendants(menu) if n.getRoleName() == "menu item" and n != menu]
    if items != ["Remove System", "About", "Quit"]:
        raise Failure(f"the File menu holds {items}")
    return systems, files, menu


def row_named(listing, name):
    for item in listing:
        if item is not None and item.name == name:
            return item
    return None


def selected_and_focused(listing, name):
    item = row_named(listing, name)
    return item is not None and has(item, pyatspi.STATE_SELECTED) and has(item, pyatspi.STATE_FOCUSED)


def active(window):
    """Whether `window` is the active window, which takes the keys sent to the screen. The
    toolkit tells it once the window system has given the window the focus; a key sent
    before that goes to the window that had it (the one under an alert, for one, which
    ignores it)."""
    return has(window, pyatspi.STATE_ACTIVE)


def shown_alert(app):
    for window in app:
        if window is not None and window.getRoleName() == "alert" and has(window, pyatspi.STATE_SHOWING):
            return window
    return None


def answer_and_hear_the_focus_again(app, window, focused):
    """Answers the shown alert with Escape and waits for what a screen reader hears once it
    has gone: the window active again, and after that the focus on `focused` told anew."""
    heard = []
    listener = lambda event: heard.append((event.type, event.source_name, event.detail1))
    kinds = ("window:activate", "object:state-changed:focused")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    keys("Escape")
    wait_for("Escape to answer the alert", lambda: shown_alert(app) is None)

    def focus_told_after_activation():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        activated = [i for i, e in enumerate(heard) if e[0].startswith("window:activate") and e[1] == TITLE]
        return activated and any(e[0].startswith("object:state-changed:focused") and e[2] == 1 and e[1] == focused
                                 for e in heard[activated[-1]:])

    try:
        wait_for(f"the focus on {focused!r} to be told once the window is active again",
                 focus_told_after_activation)
    except Failure as failure:
        raise Failure(f"{failure}; heard {heard}")
    finally:
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(listener, kind)


def main():
    app, window = wait_for(f"a window titled {TITLE!r} on the accessibility bus", find_window)
    systems, files, menu = wait_for("the window's views on the accessibility bus",
                                    lambda: check_tree(app, window))
    print("tree: lists, fields with their labels, check box, button, menu")

    wait_for("the systems list to have the focus", lambda: has(systems, pyatspi.STATE_FOCUSED))
    wait_for("the window to be active", lambda: active(window))
    keys("Down")
    wait_for('"Gone" to be the selected and focused row', lambda: selected_and_focused(systems, "Gone"))
    alert = wait_for("the alert of the missing folder", lambda: shown_alert(app))
    texts = [alert.description] + [t for n in descendants(alert)[1:] for t in (n.name, n.description)]
    if sum(text.count("Invalid Folder Path") for text in texts) != 1:
        raise Failure(f"the alert {alert.name!r} does not read its text once: {texts}")
    print(f"alert: {alert.name!r}, reads 'Invalid Folder Path' once")
    wait_for("the alert to be active", lambda: active(alert))

    answer_and_hear_the_focus_again(app, window, "Gone")
    wait_for("the window to be active again once the alert has gone", lambda: active(window))
    keys("Down")
    wait_for('"Lister" to be the selected and focused row', lambda: selected_and_focused(systems, "Lister"))
    seen = []

    def files_listed():
        seen[:] = rows(files)
        return sorted(seen) == ["a.txt", "b.txt"]  # in the order the folder gives them

    try:
        wait_for("the files of Lister in the file list", files_listed)
    except Failure as failure:
        raise Failure(f"{failure}; it holds {seen}, {files.childCount} children")
    print("selection: rows selected and focused, files listed")

    def menu_shown():
        popups = [n for n in descendants(menu) if n.getRoleName() == "popup menu"]
        return any(has(popup, pyatspi.STATE_SHOWING) for popup in popups)

    for opening in ("F10", "alt+f"):
        wait_for(f"the window to be active before {opening}", lambda: active(window))
        keys(opening)
        wait_for(f"{opening} to open the File menu", menu_shown)
        keys("Escape")
        wait_for(f"Escape to close the File menu opened by {opening}", lambda: not menu_shown())
    print("menu: F10 and Alt+F open File")

    # The About alert chosen while the System Name field has the focus: once it has gone,
    # the focus on the field is told again.
    keys("Tab")
    field = one(descendants(window), "text", "System Name")
    wait_for("the System Name field to have the focus", lambda: has(field, pyatspi.STATE_FOCUSED))
    keys("F10")
    wait_for("F10 to open the File menu", menu_shown)
    # Nothing is lit in the menu that F10 opens: Down lights "Remove System", Down "About".
    keys("Down", "Down", "Return")
    about = wait_for("the About alert", lambda: shown_alert(app))
    wait_for("the About alert to be active", lambda: active(about))
    answer_and_hear_the_focus_again(app, window, "System Name")
    print("alerts: the focus is told again once they have gone")

    keys("ctrl+q")


def run(walk):
    """Runs `walk`; a failure is told in one line and ends the script with status 1."""
    try:
        walk()
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)


if __name__ == "__main__":
    run(main)
