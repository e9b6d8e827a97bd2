#!/usr/bin/env bash
# Black-box test of the real program's window on a virtual X screen: the minimum size it
# tells the window system (WM_NORMAL_HINTS), and a close request made while the About
# alert waits, which ends the program once the alert has been answered.
#
#   window_on_screen.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v xprop >/dev/null || { echo "FAIL: xprop is not installed (scripts/install-deps installs it)"; exit 1; }
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"

fail() {
    echo "FAIL: $*"
    show "sysdeck's error output" "$tmp/stderr"
    exit 1
}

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
x_client timeout 20 xdotool windowfocus --sync "$alert" || fail "could not give the alert the keyboard focus"
closing=yes
keys Return
expect_clean_end "the About alert was answered"

same_bytes "$tmp/initial" "$workspace/settings/systems.cfg" || fail "the settings file changed"
if grep -q '^sysdeck: ' "$tmp/stderr"; then
    fail "sysdeck reported a failure on its error output"
fi
echo "PASS: window on screen (minimum size $least_width by $least_height, close box while About waits)"
