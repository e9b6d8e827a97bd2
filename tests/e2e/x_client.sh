# What every end-to-end script uses to meet its X server, sourced by them: the virtual
# screen's start and a way to run an X client that survives a connection refused under load.

# Starts Xvfb in the background on a free display number, which it writes to the file
# DISPLAY-FILE once it accepts clients; its own output goes to LOG. `$!` is its process.
# -noreset: a desktop's X server always has clients (the window manager at least), while
# Xvfb resets whenever its last client leaves, and a client that connects during the reset
# is refused; the tests start and stop clients one after the other, so they would meet it.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$1" 2>"$2" &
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

# The session bus address to give the program on a virtual screen: a socket in the folder
# RUNTIME-DIR where no bus listens. A desktop session always sets one; without it, and
# with dbus-x11 installed, the toolkit's first use of the bus would start a bus daemon of
# its own through the X server (dbus-launch --autolaunch), which outlives the test and
# writes ~/.dbus into the test's HOME.
session_bus_address() { echo "unix:path=$1/no-bus"; }
