#!/usr/bin/env bash
# Black-box test of the real program on a Wayland compositor without an X server (weston's
# headless backend): the window opens there with its title, with DISPLAY unset, with
# DISPLAY naming an X display that cannot be opened, and in a Wayland session whose
# DISPLAY is dead. Each start is in a fresh, empty working folder with the environment
# cleared. The program's own Wayland traffic (WAYLAND_DEBUG=client) shows the window: its
# top-level surface and its title.
#
#   wayland_start.sh PATH-TO-SYSDECK
#
# Waits are bounded polls that only guard against hanging; nothing here measures time.
set -euo pipefail
export LC_ALL=C

program=${1:?usage: wayland_start.sh PATH-TO-SYSDECK}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
# shellcheck source=x_client.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_client.sh"
require_tools weston

weston_pid=
sysdeck_pid=
with_scratch_folder sysdeck_pid weston_pid
shown_on_failure=("$tmp/err" "$tmp/weston.log")
# Polls `condition` (a command) up to about 60 s.
wait_for() { poll 600 "$@"; }

# An X display that no server can take while the test runs (see hold_free_display).
hold_free_display || { echo "FAIL: found no free X display number to hold"; exit 1; }
dead=:$held_display

runtime=$tmp/run
mkdir -p "$runtime"
chmod 700 "$runtime"
socket=sysdeck-test
# A compositor that stays until it is stopped; the socket is made once it takes clients.
# A start that does not give a socket is tried again a few times.
for attempt in 1 2 3; do
    env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" \
        weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        --log="$tmp/weston.log" >/dev/null 2>&1 &
    weston_pid=$!
    up() { [ -S "$runtime/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; }
    wait_for up
    [ -S "$runtime/$socket" ] && break
    stop "$weston_pid"
    weston_pid=
    rm -f "$runtime/$socket" "$runtime/$socket.lock"
done
[ -n "$weston_pid" ] || { fail "weston's headless backend did not start"; exit 1; }

# env additions | what the start is
while IFS='|' read -r env_words what; do
    rm -rf "$tmp/work"
    mkdir -p "$tmp/work/settings"
    # Emptied here, before the start: the started program's own redirection may come after
    # the first look for its title, which must not find the last start's.
    : >"$tmp/err"
    # shellcheck disable=SC2086  # the words of each table row are meant to split
    (cd "$tmp/work" && exec env -i HOME="$tmp/work" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" \
        WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client ${env_words//@DEAD@/$dead} "$program") \
        >"$tmp/out" 2>"$tmp/err" &
    sysdeck_pid=$!
    titled() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Sysdeck 0\.4\.1")' "$tmp/err"; }
    shown_or_ended() { titled || ! kill -0 "$sysdeck_pid" 2>/dev/null; }
    wait_for shown_or_ended || true
    if ! titled; then
        fail "$what: no window titled \"Sysdeck 0.4.1\" was made on the Wayland display"
    elif ! kill -0 "$sysdeck_pid" 2>/dev/null; then
        fail "$what: the program ended with its window"
    fi
    made() { [ -s "$tmp/work/settings/systems.cfg" ]; }
    wait_for made || fail "$what: the window made no settings file"
    grep -q '^sysdeck: ' "$tmp/err" && fail "$what: a failure was reported"
    stop "$sysdeck_pid"
    sysdeck_pid=
done <<ROWS
|no X display at all
DISPLAY=@DEAD@|a dead X display beside the Wayland one
XDG_SESSION_TYPE=wayland DISPLAY=@DEAD@|a Wayland session with a dead X display
ROWS

end_checks "Wayland start"
echo "PASS: Wayland start (no X display, a dead X display beside it, a Wayland session)"
