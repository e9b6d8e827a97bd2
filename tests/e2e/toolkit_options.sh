#!/usr/bin/env bash
# Black-box test of the command line on a virtual X screen: -display NAME reaches the
# toolkit (the program finds its display by it alone, DISPLAY unset), while the toolkit's
# other options, those of X11 included, change nothing: the window keeps its title
# "Sysdeck 0.4.1", its place (50, 80) and its size (401 by 421), whatever -qwindowtitle,
# -title, -qwindowgeometry, -geometry and -reverse say; each is named once as an option
# Sysdeck does not take. Started without XDG_RUNTIME_DIR, as outside a desktop session,
# the toolkit's notice of the runtime folder it then chose is not written either.
#
#   toolkit_options.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"

mkdir -p "$workspace/settings"
start_virtual_screen
display=$DISPLAY

(cd "$workspace" && exec env -u DISPLAY -u XDG_RUNTIME_DIR "$program" -display "$display" \
    -qwindowtitle Other -title Other -qwindowgeometry 200x150+300+300 -geometry 200x150+300+300 \
    -reverse) >"$tmp/stdout" 2>"$tmp/stderr" &
sysdeck_pid=$!
window=$(visible_window '^Sysdeck 0\.4\.1$') ||
    fail "no visible window titled \"Sysdeck 0.4.1\" appeared on the display -display named"
# The place and size the window system gives the window (no window manager moves it).
geometry() {
    local answer
    answer=$(x_client xdotool getwindowgeometry "$window") || return 1
    tr -s ' \n' ' ' <<<"$answer"
}
placed() { [[ $(geometry) == *"Position: 50,80 "*"Geometry: 401x421"* ]]; }
wait_for "the window at (50, 80), 401 by 421 (it is at $(geometry))" placed
[ "$(x_client xdotool getwindowname "$window")" = "Sysdeck 0.4.1" ] || fail "the window's title changed"
expected=""
for option in -qwindowtitle -title -qwindowgeometry -geometry -reverse; do
    expected+="sysdeck: ignoring unknown option \"$option\" (sysdeck --help lists the options)"$'\n'
done
[ "$(cat "$tmp/stderr")"$'\n' = "$expected" ] ||
    fail "the error output holds more than the toolkit's other options, each named once as unknown"

closing=yes
"$close_window" "$window" || fail "could not send the window its close request"
expect_clean_end "its window was closed"
echo "PASS: toolkit options (-display reaches the toolkit; title, geometry and -reverse change nothing)"
