#!/usr/bin/env bash
# Black-box test of the real program under a window manager (openbox) on a laptop's
# 1366 by 768 virtual screen, with the desktop's font at 16 points (through the qt6ct
# platform theme): the window, at that font taller than the screen, opens wholly on the
# screen with the manager's frame around it; the About alert asks the manager for neither
# a minimise nor a maximise button, which the manager then does not offer as an action
# (openbox keeps minimise on every dialog, and the script says what it offers), and lies
# wholly on the screen too.
#
#   window_manager.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools openbox xprop xwininfo

manager_pid=
scratch_processes=(sysdeck_pid manager_pid xvfb_pid)

mkdir -p "$workspace/settings" "$tmp/config/qt6ct" "$tmp/config/openbox"
printf '[Fonts]\ngeneral="DejaVu Sans,16,-1,5,50,0,0,0,0,0"\nfixed="DejaVu Sans Mono,16,-1,5,50,0,0,0,0,0"\n' \
    >"$tmp/config/qt6ct/qt6ct.conf"
export XDG_CONFIG_HOME=$tmp/config QT_QPA_PLATFORMTHEME=qt6ct QT_STYLE_OVERRIDE=

screen_size=1366x768
start_virtual_screen
openbox >"$tmp/openbox.log" 2>&1 &
manager_pid=$!
managed() { x_client xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for "openbox to manage the screen" managed
start_program

# The window's frame on the screen: the client's place and size and the frame's extents
# that the manager gives it (left, right, top, bottom).
framed() {
    local id=$1 extents x y w h
    extents=$(x_client xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9, ]*\)$/\1/p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read -r x y w h <<<"$(x_client xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
on_the_screen() {
    local frame
    frame=$(framed "$1") || return 1
    read -r fx fy fw fh <<<"$frame"
    [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1366 ] && [ $((fy + fh)) -le 768 ]
}
wait_for "the window wholly on the screen, frame included (it is at $(framed "$window" || echo unknown))" \
    on_the_screen "$window"
read -r _ _ width height <<<"$(framed "$window")"
[ "$height" -gt 600 ] && [ "$width" -gt 500 ] ||
    fail "the window at 16 points is only $width by $height: it was shrunk more than the screen needs"
echo "window: $(framed "$window") (x y width height, frame included) on 1366 by 768"

# Alt highlights "File", Down opens it on "Remove System", Down goes on to "About".
keys alt
keys Down Down Return
about_shown() { x_client xdotool search --onlyvisible --name '^About Sysdeck$' >/dev/null; }
wait_for "the About alert" about_shown
alert=$(x_client xdotool search --onlyvisible --name '^About Sysdeck$')
alert=${alert%%$'\n'*}
asked=$(x_client xprop -id "$alert" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\1 \2 \3/p')
read -r flags functions decorations <<<"$asked"
[ -n "$asked" ] && [ $((flags & 3)) = 3 ] && [ $((functions & (1 | 8 | 16))) = 0 ] &&
    [ $((decorations & (1 | 32 | 64))) = 0 ] ||
    fail "the alert asks for a minimise or a maximise button: $(x_client xprop -id "$alert" _MOTIF_WM_HINTS)"
allowed() { x_client xprop -id "$alert" _NET_WM_ALLOWED_ACTIONS | grep -q '_NET_WM_ACTION_CLOSE'; }
wait_for "openbox to tell the alert's actions" allowed
actions=$(x_client xprop -id "$alert" _NET_WM_ALLOWED_ACTIONS)
if grep -q '_NET_WM_ACTION_MAXIMIZE' <<<"$actions"; then
    fail "openbox offers to maximise the alert: $actions"
fi
grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions" && echo "alert: openbox still offers to minimise it, as it does for every dialog"
wait_for "the alert wholly on the screen, frame included" on_the_screen "$alert"
x_client timeout 20 xdotool windowfocus --sync "$alert" || fail "could not give the alert the keyboard focus"
keys Return
wait_for "the alert to be answered" eval '! about_shown'

closing=yes
"$close_window" "$window" || fail "could not send the window its close request"
expect_clean_end "its window was closed"
echo "PASS: window manager (the window wholly on a 1366 by 768 screen at 16 points, the alert's hints)"
