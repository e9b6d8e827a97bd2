# What every end-to-end script uses to meet its X server, sourced by them: the virtual
# screen's start, a way to run an X client that survives a connection refused under load,
# the program's window found by its title, keys sent to it, and a display number held free.
# Sources common.sh for the bounded polls.

# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Starts Xvfb in the background on a free display number, which it writes to the file
# DISPLAY-FILE once it accepts clients; its own output goes to LOG. `$!` is its process.
# -noreset: a desktop's X server always has clients (the window manager at least), while
# Xvfb resets whenever its last client leaves, and a client that connects during the reset
# is refused; the tests start and stop clients one after the other, so they would meet it.
# The screen is 1024 by 768 unless `screen_size` says otherwise (WIDTHxHEIGHT).
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp 3>"$1" 2>"$2" &
}
# Waits up to about 20 s for start_xvfb's DISPLAY-FILE to hold the display number, then
# prints the display's name (":N"); fails when it never did.
xvfb_display() {
    poll 200 grep -q '^[0-9][0-9]*$' "$1" || return 1
    echo ":$(cat "$1")"
}

# Runs an X client (any command: a tool, or `timeout N tool`) with the given arguments and
# gives back its status and output. When it failed because it could not connect to the
# display, which a heavily loaded machine can make happen now and then, it is run again,
# up to five times in all; a client that connected and then failed is not run again, so
# keys are never sent twice.
x_client() {
    local errors status
    errors=$(mktemp)
    for _ in 1 2 3 4 5; do
        status=0
        "$@" 2>"$errors" || status=$?
        [ "$status" -ne 0 ] && grep -qiE "(open|connect to) (the )?(display|X server)" "$errors" || break
        sleep 0.5
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# Prints the first visible window whose title matches the regular expression TITLE, waiting
# up to 20 s for one to appear; fails when none did.
visible_window() {
    local found
    found=$(x_client timeout 20 xdotool search --sync --onlyvisible --name "$1") || return 1
    echo "${found%%$'\n'*}"
}

# Sends the named keys, one after the other, to the window with the keyboard focus.
keys() { x_client xdotool key --clearmodifiers --delay 40 "$@"; }

# Holds a display number that no X server can take while the test runs, for a display that
# certainly cannot be opened: it makes the number's lock file, only if it did not exist (as
# a server makes its own), naming this script's live process, so a server that starts
# meanwhile finds the display in use and skips it. Sets `held_lock` to the lock file, which
# the caller removes at its end, and `held_display` to the number; fails when all are taken.
listening() { [ -e "/tmp/.X11-unix/X$1" ] || grep -q "/tmp/\.X11-unix/X$1\$" /proc/net/unix; }
hold_free_display() {
    local number
    for number in $(seq 150 499); do
        listening "$number" && continue
        (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null || continue
        held_lock=/tmp/.X$number-lock
        # A server that had the display before the lock was taken, without a lock file.
        if listening "$number"; then
            rm -f "$held_lock"
            held_lock=
            continue
        fi
        # shellcheck disable=SC2034  # read by the caller
        held_display=$number
        return 0
    done
    return 1
}

# The session bus address to give the program on a virtual screen: a socket in the folder
# RUNTIME-DIR where no bus listens. A desktop session always sets one; without it, and
# with dbus-x11 installed, the toolkit's first use of the bus would start a bus daemon of
# its own through the X server (dbus-launch --autolaunch), which outlives the test and
# writes ~/.dbus into the test's HOME.
session_bus_address() { echo "unix:path=$1/no-bus"; }
