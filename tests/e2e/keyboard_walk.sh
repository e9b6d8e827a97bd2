#!/usr/bin/env bash
# Black-box test of the real program on a virtual X screen, driven by the keyboard only.
#
# A temporary workspace holds one system, "Recorder", whose command is a script that
# records its arguments and its working directory. The walk: Down selects the system,
# Tab walks the form to the file list, Enter launches the one listed file; Space flips
# "Options after file" and a second Enter launches with the options after the file; a new
# System Name is typed and saved with Space on "Save Settings"; Ctrl+R removes the still
# selected "Recorder"; F10 and Alt+F each open the menu and Escape closes it, a third name
# is typed and Ctrl+S saves it; then the close box ends the program. Checked: the echo lines on
# standard output, the recorded arguments and directory, the settings file's bytes after
# each change, and that closing the window ends the program with status 0.
#
#   keyboard_walk.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
make_settings=$here/../../demo/make-settings

# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"

fail() {
    echo "FAIL: $*"
    show "sysdeck's standard output" "$tmp/stdout"
    show "sysdeck's error output" "$tmp/stderr"
    show "settings/systems.cfg" "$workspace/settings/systems.cfg"
    show "recorded launches" "$tmp/recorded"
    exit 1
}
launches_recorded() { [ "$(grep -c '^end$' "$tmp/recorded" 2>/dev/null)" = "$1" ]; }
# Keys reach the program faster than its messages are handled, so a key whose effect needs
# an earlier message's result (the file list that selecting a system fills) waits until the
# window has changed from the picture `before` and then looks the same twice in a row.
picture() { x_client import -window "$window" rgb:- 2>/dev/null | md5sum; }
settle() {
    local before=$1 previous= current=
    for _ in $(seq 100); do
        current=$(picture)
        [ "$current" != "$before" ] && [ "$current" = "$previous" ] && return 0
        previous=$current
        sleep 0.2
    done
    fail "the window did not settle after: $2"
}

# The fixture: the recorder, a folder with one matching and one filtered entry, settings.
mkdir -p "$tmp/bin" "$workspace/settings" "$workspace/files"
recorder=$tmp/bin/record
cat >"$recorder" <<EOF
#!/bin/sh
# One block per launch, written with one append: the arguments, then the directory.
block="\$#"
for argument in "\$@"; do block="\$block
[\$argument]"; done
printf '%s\n%s\nend\n' "\$block" "\$(pwd)" >>'$tmp/recorded'
EOF
chmod +x "$recorder"
files=$workspace/files/
entry="it's a file.txt"
: >"$files$entry"
: >"${files}skipped.dat"

# The generator must give the exact bytes the program writes; pin it to a known file first.
printf '%s' "(dp0
S'Demo'
p1
(lp2
S'Demo'
p3
aS'/boot/home/demo/demo'
p4
aS'-f'
p5
aI0
aS'/boot/home/demo/'
p6
aS'.dsk,.img'
p7
as." >"$tmp/golden"
bash "$make_settings" Demo /boot/home/demo/demo -f 0 /boot/home/demo/ .dsk,.img >"$tmp/generated"
same_bytes "$tmp/golden" "$tmp/generated" || fail "demo/make-settings does not write the settings format's bytes"

bash "$make_settings" Recorder "$recorder" -x 0 "$files" .txt >"$tmp/initial"
cp "$tmp/initial" "$workspace/settings/systems.cfg"
bash "$make_settings" Recorder "$recorder" -x 0 "$files" .txt \
                      "New Copy" "$recorder" -x 1 "$files" .txt >"$tmp/after-save"
bash "$make_settings" "New Copy" "$recorder" -x 1 "$files" .txt >"$tmp/after-remove"

start_virtual_screen
start_program

settle "" "showing the window"

# The focus starts in the systems list: Down selects Recorder and lists its folder. Eight
# Tabs walk System Name, Command, CLI Options, the check box, Folder, File Extensions and
# "Save Settings" to the file list, where Down selects the one .txt entry and Enter runs it.
shown=$(picture)
keys Down
settle "$shown" "Down in the systems list"
keys Tab Tab Tab Tab Tab Tab Tab Tab Down Return
wait_for "the first launch to be recorded" launches_recorded 1

# Back four views to the check box, Space flips the option order without saving, forward
# four to the file list, whose row is still selected: Enter runs it with options after.
keys shift+Tab shift+Tab shift+Tab shift+Tab space Tab Tab Tab Tab Return
wait_for "the second launch to be recorded" launches_recorded 2

quoted_path="'${files}it'\\''s a file.txt'"
printf '%s\n' "$recorder -x $quoted_path" "$recorder $quoted_path -x" >"$tmp/expected-stdout"
wait_for "both echo lines on standard output" same_bytes "$tmp/expected-stdout" "$tmp/stdout"

printf '%s\n' 2 "[-x]" "[$files$entry]" "$tmp/bin" end 2 "[$files$entry]" "[-x]" "$tmp/bin" end \
    >"$tmp/expected-recorded"
same_bytes "$tmp/expected-recorded" "$tmp/recorded" ||
    fail "the recorded launches differ from: $(cat "$tmp/expected-recorded")"
same_bytes "$tmp/initial" "$workspace/settings/systems.cfg" ||
    fail "flipping the check box and launching changed the settings file"

# Back seven views to System Name, replace its text, forward six to "Save Settings", Space.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab End shift+Home
x_client xdotool type --clearmodifiers --delay 40 "New Copy"
keys Tab Tab Tab Tab Tab Tab space
wait_for "Save to write both systems to settings/systems.cfg" \
    same_bytes "$tmp/after-save" "$workspace/settings/systems.cfg"

# Saving left the selection on Recorder; Ctrl+R removes it and keeps the new system.
keys ctrl+r
wait_for "Ctrl+R to leave only \"New Copy\" in settings/systems.cfg" \
    same_bytes "$tmp/after-remove" "$workspace/settings/systems.cfg"

# F10 and Alt+F open "File", and one Escape each closes it and hands the keyboard back to
# "Save Settings", which had it: back six views to System Name, a new name, and Ctrl+S
# saves it. Had the bar kept the keyboard, the name would be lost and Ctrl+S would save
# the form as it was.
bash "$make_settings" "New Copy" "$recorder" -x 1 "$files" .txt \
                      Third "$recorder" -x 1 "$files" .txt >"$tmp/after-ctrl-s"
# Each key waits for the window to show what the one before it did (the title "File" lit
# while its menu is open), so that Escape meets the open menu.
for opening in F10 alt+f; do
    shown=$(picture)
    keys "$opening"
    settle "$shown" "$opening"
    shown=$(picture)
    keys Escape
    settle "$shown" "Escape after $opening"
done
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab End shift+Home
x_client xdotool type --clearmodifiers --delay 40 "Third"
keys ctrl+s
wait_for "Ctrl+S to save \"Third\" beside \"New Copy\" in settings/systems.cfg" \
    same_bytes "$tmp/after-ctrl-s" "$workspace/settings/systems.cfg"

# The close box: the program ends by itself, with status 0, and writes nothing more.
kill -0 "$sysdeck_pid" 2>/dev/null || fail "sysdeck is no longer running after the walk"
"$close_window" "$window" || fail "could not send the window its close request"
closing=yes
expect_clean_end "its window was closed"

same_bytes "$tmp/after-ctrl-s" "$workspace/settings/systems.cfg" || fail "quitting changed the settings file"
same_bytes "$tmp/expected-stdout" "$tmp/stdout" || fail "standard output holds more than the two echo lines"
if grep -q '^sysdeck: ' "$tmp/stderr"; then
    fail "sysdeck reported a failure on its error output"
fi
echo "PASS: keyboard walk (select, launch twice, flip, save, remove, close)"
