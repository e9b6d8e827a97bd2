# What the end-to-end scripts share, sourced by them: a temporary folder, a virtual X
# screen, the program started on it in a workspace, waits that notice the program's end,
# and clean-up. x_client.sh (and through it common.sh) brings the rest.
#
#   source virtual_screen.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
#
# sets `program` and `close_window` to the two paths. fail() reports and exits; the one
# here shows sysdeck's error output, and a script that has more to show defines its own
# after sourcing this. Waits are bounded polls that only guard against hanging; nothing
# here measures time.

usage="usage: $(basename "$0") PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER"
program=${1:?$usage}
close_window=${2:?$usage}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
# shellcheck source=x_client.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_client.sh"

require_tools Xvfb xdotool import

xvfb_pid=
sysdeck_pid=
with_scratch_folder sysdeck_pid xvfb_pid
workspace=$tmp/ws
closing=no  # yes once the window was asked to close, when sysdeck is meant to end

show() {  # a file's content for a failure report
    if [ -s "$2" ]; then
        echo "--- $1:"
        cat -v "$2"
        echo
        echo "---"
    else
        echo "--- $1: (empty)"
    fi
}
fail() {
    echo "FAIL: $*"
    show "sysdeck's error output" "$tmp/stderr"
    exit 1
}
# Polls `condition` (a command) up to about 20 s; the message names what never happened.
# The test fails at once when sysdeck ends while it waits, unless it was asked to close.
wait_for() {
    local what=$1
    shift
    poll 200 running_and "$what" "$@" || fail "gave up waiting for: $what"
}
running_and() {
    local what=$1
    shift
    "$@" && return 0
    [ -z "$sysdeck_pid" ] || [ "$closing" = yes ] || kill -0 "$sysdeck_pid" 2>/dev/null ||
        fail "sysdeck ended while waiting for: $what"
    return 1
}

# A virtual screen on a free display number; Xvfb writes the number once it accepts clients.
start_virtual_screen() {
    start_xvfb "$tmp/display" "$tmp/xvfb.log"
    xvfb_pid=$!
    DISPLAY=$(xvfb_display "$tmp/display") || fail "gave up waiting for: Xvfb to report its display"
    export DISPLAY
    mkdir -p "$tmp/xdg"
    chmod 700 "$tmp/xdg"
    export XDG_RUNTIME_DIR=$tmp/xdg QT_QPA_PLATFORM=xcb
    DBUS_SESSION_BUS_ADDRESS=$(session_bus_address "$tmp/xdg")
    export DBUS_SESSION_BUS_ADDRESS
}

# A home and a session bus of the test's own, so that nothing of the user's is touched,
# with the toolkit joining the accessibility bus as it does for a running screen reader.
# Sets `bus_pid`; the bus's output goes to $tmp/bus.log. After start_virtual_screen.
start_accessibility_bus() {
    export HOME=$tmp/home
    mkdir -p "$HOME"
    dbus-daemon --session --nofork --print-address=3 3>"$tmp/bus" 2>"$tmp/bus.log" &
    bus_pid=$!
    wait_for "the session bus to report its address" grep -q '^unix:' "$tmp/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts the program in $workspace, its output in $tmp/stdout and $tmp/stderr, and sets
# `window` to its main window, which then has the keyboard focus.
start_program() {
    (cd "$workspace" && exec "$program") >"$tmp/stdout" 2>"$tmp/stderr" &
    sysdeck_pid=$!
    window=$(visible_window '^Sysdeck 0\.4\.1$') || fail "no visible window titled \"Sysdeck 0.4.1\" appeared"
    x_client timeout 20 xdotool windowfocus --sync "$window" || fail "could not give the window the keyboard focus"
}

# Waits until the program has ended by itself and checks that its status was 0.
expect_clean_end() {
    wait_for "sysdeck to end after $1" ended "$sysdeck_pid"
    local status=0
    wait "$sysdeck_pid" || status=$?
    sysdeck_pid=
    [ "$status" -eq 0 ] || fail "sysdeck ended with status $status after $1"
}
