#!/usr/bin/env bash
# Black-box test of a share that answers slowly or never, on a virtual X screen with the
# accessibility bus: the real program, a FUSE share (slow_share_server.py) and the walk of
# slow_share.py. The systems: "Slow" and "Stale" on folders of the share that answer when
# the walk opens their gates, "Local" on a local folder, "Dead" on a folder that never
# answers. At the end Ctrl+Q must end the program at once with status 0 while the dead
# folder's listing still waits, leaving the settings file as it was.
#
# Without /dev/fuse, or without the right to mount a FUSE share, the test is skipped (exit
# status 77) with a line that says why. The share and everything started here are ended
# by the clean-up whatever happens, so that a folder that never answers cannot outlive
# the test; ctest's TIMEOUT bounds the whole.
#
#   slow_share.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3

if [ ! -c /dev/fuse ] || [ ! -r /dev/fuse ] || [ ! -w /dev/fuse ]; then
    echo "SKIP: /dev/fuse is missing or may not be opened here, so no FUSE share can be mounted"
    exit 77
fi

# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools dbus-daemon /usr/libexec/at-spi-bus-launcher fusermount
"$python" -c 'import pyatspi, fusepy' 2>/dev/null ||
    { echo "FAIL: $python cannot import pyatspi and fusepy (scripts/install-deps installs them)"; exit 1; }

share=$tmp/share
gates=$tmp/gates
bus_pid=
share_pid=
fail() {
    echo "FAIL: $*"
    show "sysdeck's error output" "$tmp/stderr"
    show "the share's log" "$tmp/share.log"
    show "the share's output" "$tmp/share.out"
    exit 1
}
mounted() { grep -q " $share fuse" /proc/mounts; }
# The program first (its listings wait on the share), then the share, whose waiting
# requests fail once it has gone, then the mount point; then the bus and the screen, and
# the temporary folder.
end_share() {
    stop "$sysdeck_pid"
    stop "$share_pid"
    if mounted; then fusermount -u -z "$share" 2>/dev/null || umount -l "$share" 2>/dev/null || true; fi
}
scratch_processes=(sysdeck_pid share_pid bus_pid xvfb_pid)
trap 'end_share; end_scratch' EXIT

mkdir -p "$workspace/settings" "$workspace/files" "$share" "$gates" "$tmp/bin"
: >"$workspace/files/a.txt"
recorder=$tmp/bin/record
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$tmp/recorded" >"$recorder"
chmod +x "$recorder"
bash "$here/../../demo/make-settings" Slow /bin/true "" 0 "$share/slow/" "" \
                                      Local "$recorder" "" 0 "$workspace/files/" "" \
                                      Stale /bin/true "" 0 "$share/stale/" "" \
                                      Dead /bin/true "" 0 "$share/dead/" "" \
    >"$workspace/settings/systems.cfg"
cp "$workspace/settings/systems.cfg" "$tmp/initial"

"$python" "$here/slow_share_server.py" "$share" "$gates" "$tmp/share.log" >"$tmp/share.out" 2>&1 &
share_pid=$!
if ! poll 100 mounted; then
    if grep -qiE "permission|not permitted|fusermount" "$tmp/share.out"; then
        echo "SKIP: no right to mount a FUSE share here: $(head -n 1 "$tmp/share.out")"
        exit 77
    fi
    fail "the FUSE share did not mount"
fi

start_virtual_screen
start_accessibility_bus

start_program
SHARE=$share GATES=$gates SHARE_LOG=$tmp/share.log RECORDED=$tmp/recorded \
    LOCAL_FILES=$workspace/files/ "$python" "$here/slow_share.py" ||
    fail "the walk with the slow share failed"

closing=yes
expect_clean_end "Ctrl+Q while a folder never answers"
same_bytes "$tmp/initial" "$workspace/settings/systems.cfg" || fail "the walk changed the settings file"
[ "$(grep -c '^listing dead$' "$tmp/share.log")" = 1 ] || fail "the dead folder was not listed exactly once"
grep -q '^answered dead$' "$tmp/share.log" && fail "the dead folder answered"
echo "PASS: slow share (another system while one waits, the slow names once they come, stale names dropped, Quit while a folder never answers)"
