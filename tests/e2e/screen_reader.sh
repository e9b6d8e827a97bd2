#!/usr/bin/env bash
# Black-box test of what a screen reader says: Orca, with its speech written to its debug
# file, listening to the real program on a virtual X screen with the accessibility bus.
# The workspace holds "Gone", whose folder is missing, and "Lister". Checked: Down on
# "Gone" opens the alert, which Orca reads once (title, text, button), never its text a
# second time; once Escape has answered it, Orca names the row that has the focus again;
# Tab to the File Extensions field speaks the field and its hint.
#
#   screen_reader.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools orca /usr/bin/python3 script pgrep dbus-daemon /usr/libexec/at-spi-bus-launcher

orca_pid=
terminal_pid=
bus_pid=
fail() {
    echo "FAIL: $*"
    show "sysdeck's error output" "$tmp/stderr"
    echo "--- what Orca said:"
    spoken
    show "Orca's output" "$tmp/reader.log"
    exit 1
}
# Orca goes first, with its terminal, then the session bus (the accessibility bus it started ends with it),
# then the screen.
scratch_processes=(sysdeck_pid orca_pid terminal_pid bus_pid xvfb_pid)

mkdir -p "$workspace/settings" "$workspace/files"
: >"$workspace/files/a.txt"
bash "$here/../../demo/make-settings" Gone /bin/true "" 0 "$tmp/nowhere/" .txt \
                                      Lister /bin/true "" 0 "$workspace/files/" .txt \
    >"$workspace/settings/systems.cfg"

start_virtual_screen
start_accessibility_bus
# Orca writes its debug file line by line only to a terminal: it gets one of its own
# (script, of util-linux), which writes every line to $tmp/reader.debug at once. Orca
# ends at once when it sees another process named "orca" of the same user: another run of
# this test, which is waited for, or its own short-lived children while it starts; a
# start that ended so is tried again.
mkdir -p "$tmp/reader-prefs"
cat >"$tmp/reader" <<READER
#!/bin/sh
echo \$\$ >"$tmp/reader.pid"
exec /usr/bin/python3 /usr/bin/orca --user-prefs "$tmp/reader-prefs" --debug-file=/dev/tty
READER
chmod +x "$tmp/reader"

# Each utterance, in order, one a line.
spoken() { tr -d '\r' <"$tmp/reader.debug" 2>/dev/null | sed -n "s/^.* - SPEECH OUTPUT: '\\(.*\\)' *{.*$/\\1/p"; }
started_or_ended() { spoken | grep -qxF "Screen reader on." || ended "$terminal_pid"; }
no_other_reader() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
for attempt in 1 2 3 4 5; do
    poll 3000 no_other_reader || fail "another screen reader of this user kept running"
    rm -f "$tmp/reader.pid"
    script --quiet --flush --command "$tmp/reader" "$tmp/reader.debug" </dev/null >"$tmp/reader.log" 2>&1 &
    terminal_pid=$!
    poll 600 started_or_ended || fail "gave up waiting for: Orca to start"
    spoken | grep -qxF "Screen reader on." && break
    wait "$terminal_pid" 2>/dev/null || true
    terminal_pid=
done
[ -n "$terminal_pid" ] || fail "Orca did not start in five attempts"
orca_pid=$(cat "$tmp/reader.pid")

# Whether Orca has said LINE since it said the line numbered FROM (counted from 1).
said_since() { spoken | tail -n "+$1" | grep -qxF "$2"; }
said_so_far() { spoken | wc -l; }

start_program
knows_sysdeck() { tr -d '\r' <"$tmp/reader.debug" | grep -q 'children-changed:add .*\[application | Sysdeck\]'; }
wait_for "Orca to hear of Sysdeck on the accessibility bus" knows_sysdeck

from=$(($(said_so_far) + 1))
keys Down
wait_for "Orca to read the alert's button" said_since "$from" "Ok push button."
alert=$(spoken | tail -n "+$from")
[ "$(grep -cxF "alert Sysdeck Problem." <<<"$alert")" = 1 ] || fail "Orca did not read the alert's title once"
[ "$(grep -cF "Invalid Folder Path" <<<"$alert")" = 1 ] || fail "Orca did not read the alert's text once"

from=$(($(said_so_far) + 1))
keys Escape
wait_for "Orca to name the focused row once the alert has gone" said_since "$from" "Gone."

# Six Tabs from the systems list to the File Extensions field; each waits for what Orca
# says of the field it reaches, so that Orca is not cut off by the next key.
for field in "System Name" Command "CLI Options" "Options after file" Folder "File Extensions"; do
    from=$(($(said_so_far) + 1))
    keys Tab
    focused() { spoken | tail -n "+$from" | grep -q "^$field"; }
    wait_for "Orca to speak $field" focused
done
hint() { spoken | tail -n "+$from" | grep -q "^Pieces separated by commas"; }
wait_for "Orca to speak the File Extensions hint" hint

closing=yes
"$close_window" "$window" || fail "could not send the window its close request"
expect_clean_end "its window was closed"
echo "PASS: screen reader (the alert read once, the focus named after it, the field's hint)"
