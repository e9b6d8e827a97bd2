#!/usr/bin/env bash
# Black-box test of the real program's window on a virtual X screen: the minimum size it
# tells the window system (WM_NORMAL_HINTS), the About alert's hints and place, and a close
# request made while the alert waits, which ends the program once it has been answered.
#
#   window_on_screen.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools xprop

mkdir -p "$workspace/settings"
bash "$here/../../demo/make-settings" Demo /bin/true "" 0 /tmp/ "" >"$workspace/settings/systems.cfg"
cp "$workspace/settings/systems.cfg" "$tmp/initial"

start_virtual_screen
start_program

# The least size, as the window system reads it: no larger than the first size (401 by
# 421), and wide enough for the form's 300 pixels.
hints=$(x_client xprop -id "$window" WM_NORMAL_HINTS)
least=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
[ -n "$least" ] || fail "the window tells no minimum size: $hints"
read -r least_width least_height <<<"$least"
[ "$least_width" -gt 300 ] && [ "$least_width" -le 401 ] && [ "$least_height" -le 421 ] ||
    fail "unlikely minimum size $least_width by $least_height"

# Alt highlights "File", Down opens it on "Remove System", Down goes on to "About", Return
# chooses it; the About alert then waits for its "Ok".
keys alt
keys Down Down Return
about_shown() { x_client xdotool search --onlyvisible --name '^About Sysdeck$' >/dev/null; }
wait_for "the About alert" about_shown

# The close box of the main window, while the alert waits: nothing may be lost, so once
# "Ok" is pressed (Return, its default) the request is handled and the program ends.
"$close_window" "$window" || fail "could not send the window its close request"
kill -0 "$sysdeck_pid" 2>/dev/null || fail "sysdeck ended while the About alert was still open"
about_shown || fail "the About alert went away without being answered"
alert=$(x_client xdotool search --onlyvisible --name '^About Sysdeck$')
alert=${alert%%$'\n'*}

# The alert as the window manager sees it: transient for the window, of a fixed size, with
# neither a minimise nor a maximise function, and centred over the window.
transient=$(x_client xprop -id "$alert" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
[ -n "$transient" ] && [ "$((transient))" = "$window" ] ||
    fail "the alert is not transient for the window $(printf '0x%x' "$window"): $(x_client xprop -id "$alert" WM_TRANSIENT_FOR)"
alert_hints=$(x_client xprop -id "$alert" WM_NORMAL_HINTS)
alert_least=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$alert_hints")
alert_most=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$alert_hints")
[ -n "$alert_least" ] && [ "$alert_least" = "$alert_most" ] || fail "the alert's size is not fixed: $alert_hints"
motif=$(x_client xprop -id "$alert" _MOTIF_WM_HINTS | sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\1 \2 \3/p')
read -r motif_flags motif_functions motif_decorations <<<"$motif"
[ -n "$motif" ] && [ $((motif_flags & 1)) = 1 ] && [ $((motif_functions & (1 | 8 | 16))) = 0 ] ||
    fail "the alert may be minimised or maximised: $(x_client xprop -id "$alert" _MOTIF_WM_HINTS)"
# The decorations asked for, which managers read for their buttons: a title, no minimise
# (32) or maximise (64) button, and not all of them (1).
[ $((motif_flags & 2)) = 2 ] && [ $((motif_decorations & (1 | 32 | 64))) = 0 ] &&
    [ $((motif_decorations & 8)) = 8 ] ||
    fail "the alert asks for no decorations without minimise and maximise buttons: $(x_client xprop -id "$alert" _MOTIF_WM_HINTS)"
centre() {  # the centre of a window on the screen, doubled to stay in whole numbers
    x_client xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print 2 * x + w, 2 * y + h}'
}
read -r alert_x alert_y <<<"$(centre "$alert")"
read -r window_x window_y <<<"$(centre "$window")"
[ $((alert_x - window_x)) -ge -2 ] && [ $((alert_x - window_x)) -le 2 ] &&
    [ $((alert_y - window_y)) -ge -2 ] && [ $((alert_y - window_y)) -le 2 ] ||
    fail "the alert is not centred over the window (centres, doubled: $alert_x,$alert_y and $window_x,$window_y)"
x_client timeout 20 xdotool windowfocus --sync "$alert" || fail "could not give the alert the keyboard focus"
closing=yes
keys Return
expect_clean_end "the About alert was answered"

same_bytes "$tmp/initial" "$workspace/settings/systems.cfg" || fail "the settings file changed"
if grep -q '^sysdeck: ' "$tmp/stderr"; then
    fail "sysdeck reported a failure on its error output"
fi
echo "PASS: window on screen (minimum size $least_width by $least_height, alert fixed and centred, close box while About waits)"
