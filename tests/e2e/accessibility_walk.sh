#!/usr/bin/env bash
# Black-box test of what a screen reader finds: the real program on a virtual X screen with
# a session bus and the accessibility bus (AT-SPI) running, walked and driven by
# accessibility_walk.py. The workspace holds "Gone", whose folder is missing, and
# "Lister", whose folder holds two .txt files. At the end Ctrl+Q must end the program
# with status 0, through its quit path, leaving the settings file as it was.
#
#   accessibility_walk.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The system's Python, which has the accessibility bindings (python3-pyatspi).
python=/usr/bin/python3

# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools dbus-daemon /usr/libexec/at-spi-bus-launcher
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: $python cannot import pyatspi (scripts/install-deps installs python3-pyatspi)"; exit 1; }

bus_pid=
fail() {
    echo "FAIL: $*"
    show "sysdeck's error output" "$tmp/stderr"
    show "the session bus's output" "$tmp/bus.log"
    exit 1
}
# The session bus goes after sysdeck and before the screen: the accessibility bus it
# started ends with it.
scratch_processes=(sysdeck_pid bus_pid xvfb_pid)

mkdir -p "$workspace/settings" "$workspace/files" "$tmp/home"
: >"$workspace/files/a.txt"
: >"$workspace/files/b.txt"
: >"$workspace/files/skipped.dat"
bash "$here/../../demo/make-settings" Gone /bin/true "" 0 "$tmp/nowhere/" .txt \
                                      Lister /bin/true "" 0 "$workspace/files/" .txt \
    >"$workspace/settings/systems.cfg"
cp "$workspace/settings/systems.cfg" "$tmp/initial"

start_virtual_screen
start_accessibility_bus

start_program
"$python" "$here/accessibility_walk.py" || fail "the walk of the accessibility tree failed"

closing=yes
expect_clean_end "Ctrl+Q"
same_bytes "$tmp/initial" "$workspace/settings/systems.cfg" || fail "the walk changed the settings file"
echo "PASS: accessibility walk (tree, labels, selection, alert, Escape, F10, Alt+F, Ctrl+Q)"
