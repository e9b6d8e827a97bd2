#!/usr/bin/env bash
# Black-box tests of the real program as the desktop and a new user meet it, each in a
# fresh, empty HOME with the environment cleared:
#   - --help, --version and a mistake in the options answer without a display and make
#     no file, also with --log; --help and the manual page name the same options;
#   - without a display (or with one that cannot be opened) the program ends with status 1
#     and one "sysdeck: " line, before any file is made, also for the per-user start and
#     with --log;
#   - the per-user start on the offscreen platform makes the XDG data folder and its
#     settings, with XDG_DATA_HOME unset and set, and nothing else in HOME; unknown options
#     change nothing; -C starts in the folder it names; -platform NAME reaches the toolkit;
#   - the desktop entry's Exec line, run without a shell as a menu runs it, on a virtual X
#     screen: the window shows with the entry's window class and an icon, Save writes the
#     per-user settings, closing the window ends the program with status 0, and the
#     output went to the private log in the XDG state folder.
#
#   desktop_start.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER SOURCE-DIR
#
# Waits are bounded polls that only guard against hanging; nothing here measures time.
set -euo pipefail
export LC_ALL=C

usage="usage: desktop_start.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER SOURCE-DIR"
program=${1:?$usage}
close_window=${2:?$usage}
source_dir=${3:?$usage}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
entry=$(ls "$source_dir"/data/*.desktop)
make_settings=$source_dir/demo/make-settings
# shellcheck source=x_client.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_client.sh"

require_tools Xvfb xdotool xprop groff

pids=()
with_scratch_folder pids
shown_on_failure=("$tmp/out" "$tmp/err")
# Polls `condition` (a command) up to about 20 s.
wait_for() { poll 200 "$@"; }
# What a folder holds, one "mode path" line per entry below it.
contents() { (cd "$1" && find . -mindepth 1 -printf '%p %m\n' | sort); }
is_empty() { [ -z "$(ls -A "$1")" ]; }

# The environment is cleared for every run, except for a sanitizer build's settings (its
# leak suppressions among them).
kept=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && kept+=("$name=${!name}")
done

# A fresh HOME and a fresh working folder for each run, both empty.
fresh() {
    rm -rf "$tmp/home" "$tmp/work" "$tmp/run"
    mkdir -p "$tmp/home" "$tmp/work" "$tmp/run"
    chmod 700 "$tmp/run"
}
# Runs the program in the working folder with only HOME, PATH and the given variables.
run() { (cd "$tmp/work" && exec env -i "${kept[@]}" HOME="$tmp/home" PATH=/usr/bin:/bin "$@") >"$tmp/out" 2>"$tmp/err"; }
status_of() { local status=0; "$@" || status=$?; echo $status; }

bash "$make_settings" >"$tmp/empty-map"

echo "== answers without a display"
fresh
for option in --help -h --version "--log --help"; do
    status=$(status_of run "$program" $option)
    [ "$status" = 0 ] || fail "$option ended with status $status"
    [ -s "$tmp/err" ] && fail "$option wrote to the error output"
    is_empty "$tmp/home" && is_empty "$tmp/work" || fail "$option made files: $(contents "$tmp/home") $(contents "$tmp/work")"
done
run "$program" --version
[ "$(cat "$tmp/out")" = "Sysdeck 0.4.1" ] || fail "--version did not print exactly \"Sysdeck 0.4.1\""
run "$program" --help
grep -q '^Usage: sysdeck ' "$tmp/out" || fail "--help printed no usage line"
help_options=$(grep -o -- '--[a-z][a-z-]*' "$tmp/out" | sort -u)
man_options=$(grep -o -- '\\-\\-[a-z][a-z\\-]*' "$source_dir/data/sysdeck.1" | sed 's/\\//g' | sort -u)
[ -n "$help_options" ] && [ "$help_options" = "$man_options" ] ||
    fail "--help and the manual page name different options: [$help_options] and [$man_options]"
# The help speaks the desktop's language; C, POSIX and English give these very bytes.
cp "$tmp/out" "$tmp/english-help"
for locale in C POSIX C.UTF-8 en_US.UTF-8; do
    run LANG=$locale "$program" --help
    cmp -s "$tmp/out" "$tmp/english-help" || fail "--help under LANG=$locale is not the English help"
done
run LANG=de_DE.UTF-8 "$program" --help
grep -q '^Aufruf: sysdeck ' "$tmp/out" || fail "--help under LANG=de_DE.UTF-8 is not in German"
run LANG=C LANGUAGE=fr "$program" --help
cmp -s "$tmp/out" "$tmp/english-help" || fail "LANGUAGE counted under the C locale"
run LANG=de_DE.UTF-8 LANGUAGE=fr:de "$program" --help
grep -q '^Utilisation' "$tmp/out" || fail "--help did not follow LANGUAGE before LANG"
warnings=$(groff -man -Tutf8 -ww -z "$source_dir/data/sysdeck.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has formatting warnings: $warnings"

echo "== a mistake in the options"
fresh
status=$(status_of run "$program" --directory)
[ "$status" = 2 ] || fail "--directory without a folder ended with status $status, not 2"
[ "$(wc -l <"$tmp/err")" = 1 ] && grep -q '^sysdeck: the option --directory needs a folder' "$tmp/err" ||
    fail "--directory without a folder did not give its one line"
# The "sysdeck: " lines are for logs and bug reports: English in every language.
run LANG=de_DE.UTF-8 "$program" --directory || true
grep -q '^sysdeck: the option --directory needs a folder' "$tmp/err" ||
    fail "the line of a mistake is not English under LANG=de_DE.UTF-8"

echo "== no display"
# A display number that no X server can take while the test runs (see hold_free_display).
hold_free_display || { fail "found no free display number to hold"; exit 1; }
dead=$held_display
# env additions | arguments | what the line must name
while IFS='|' read -r env_words arguments reason; do
    fresh
    # shellcheck disable=SC2086  # the words of each table row are meant to split
    status=$(status_of run ${env_words//@RUN@/$tmp/run} "$program" $arguments)
    what="${env_words:-no display} $arguments"
    [ "$status" = 1 ] || fail "$what: status $status, not 1"
    [ -s "$tmp/out" ] && fail "$what: wrote to the standard output"
    [ "$(wc -l <"$tmp/err")" = 1 ] || fail "$what: not one line on the error output"
    line=$(head -n 1 "$tmp/err")
    [[ $line == "sysdeck: found no display "*"($reason"*"xvfb-run -a sysdeck" ]] ||
        fail "$what: the line does not say \"$reason\" and how to use a virtual screen"
    is_empty "$tmp/home" && is_empty "$tmp/work" || fail "$what: files were made"
done <<ROWS
||DISPLAY is not set
|--user-folder|DISPLAY is not set
|--user-folder --log|DISPLAY is not set
|--directory $tmp|DISPLAY is not set
DISPLAY=:$dead|--user-folder|the X display ":$dead" cannot be opened
DISPLAY=:0|-display :$dead|the X display ":$dead" cannot be opened
XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=@RUN@||the Wayland display "wayland-0" cannot be opened, and DISPLAY is not set
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR=@RUN@||the Wayland display "wayland-7" cannot be opened
QT_QPA_PLATFORM=offscreen|-platform xcb|DISPLAY is not set
ROWS

# A platform that the toolkit cannot start at all: no abort, the program's own last line.
fresh
status=$(status_of run QT_QPA_PLATFORM=nonesuch "$program" --user-folder)
[ "$status" = 1 ] || fail "an unknown platform: status $status, not 1"
[[ $(tail -n 1 "$tmp/err") == 'sysdeck: found no display '*'"nonesuch"'*'xvfb-run -a sysdeck' ]] ||
    fail "an unknown platform: the last line is not the program's"
is_empty "$tmp/home" && is_empty "$tmp/work" || fail "an unknown platform: files were made"

echo "== per-user start on the offscreen platform"
# Starts the program in the background with the given variables and arguments, waits
# until `settings` holds the empty map (the window's load made it), then ends it.
start_until_settings() {
    local settings=$1
    shift
    (cd "$tmp/work" && exec env -i "${kept[@]}" HOME="$tmp/home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$tmp/run" \
        "$@") >"$tmp/out" 2>"$tmp/err" &
    local pid=$!
    pids+=("$pid")
    wait_for same_bytes "$tmp/empty-map" "$settings" || fail "$*: $settings never held the empty map"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep '^sysdeck: ' "$tmp/err" | grep -qv '^sysdeck: ignoring unknown option ' &&
        fail "$*: a failure was reported"
    return 0
}
private_tree="./.local 700
./.local/share 700
./.local/share/sysdeck 700
./.local/share/sysdeck/settings 700
./.local/share/sysdeck/settings/systems.cfg 644"

fresh
start_until_settings "$tmp/home/.local/share/sysdeck/settings/systems.cfg" \
    QT_QPA_PLATFORM=offscreen "$program" --user-folder
[ "$(contents "$tmp/home")" = "$private_tree" ] || fail "XDG_DATA_HOME unset: HOME holds $(contents "$tmp/home")"
is_empty "$tmp/work" || fail "XDG_DATA_HOME unset: the working folder was written"

fresh
start_until_settings "$tmp/data/sysdeck/settings/systems.cfg" \
    QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$tmp/data" "$program" --user-folder
is_empty "$tmp/home" || fail "XDG_DATA_HOME set: HOME holds $(contents "$tmp/home")"
rm -rf "$tmp/data"

fresh
mkdir "$tmp/work/settings"
start_until_settings "$tmp/work/settings/systems.cfg" \
    QT_QPA_PLATFORM=offscreen "$program" --frobnicate -x file.txt
[ "$(contents "$tmp/work")" = "./settings 755
./settings/systems.cfg 644" ] || fail "unknown options: the working folder holds $(contents "$tmp/work")"
is_empty "$tmp/home" || fail "unknown options: HOME was written"
[ "$(grep -c '^sysdeck: ignoring unknown option "\(--frobnicate\|-x\)"' "$tmp/err")" = 2 ] ||
    fail "unknown options: --frobnicate and -x were not each named once"

fresh
mkdir -p "$tmp/home/games/settings"
start_until_settings "$tmp/home/games/settings/systems.cfg" \
    QT_QPA_PLATFORM=offscreen "$program" -C "$tmp/home/games"
is_empty "$tmp/work" || fail "-C: the working folder was written"

# The toolkit's own option reaches it: no display but the one -platform names.
fresh
mkdir "$tmp/work/settings"
start_until_settings "$tmp/work/settings/systems.cfg" "$program" -platform offscreen

echo "== the desktop entry's Exec line on a virtual X screen"
fresh
exec_line=$(sed -n 's/^Exec=//p' "$entry")
case $exec_line in
    *[\"\'\\\$\`\;\&\|\<\>\(\)\*\?~%]*) fail "the Exec line needs a shell or field codes: $exec_line" ;;
esac
read -r -a exec_words <<<"$exec_line"
[ "${exec_words[0]}" = sysdeck ] || fail "the Exec line does not start the program sysdeck: $exec_line"
mkdir "$tmp/bin"
ln -s "$program" "$tmp/bin/sysdeck"

start_xvfb "$tmp/display" "$tmp/xvfb.log"
pids+=($!)
display=$(xvfb_display "$tmp/display") || { fail "Xvfb did not start"; exit 1; }

# As a menu runs it: no shell, no terminal, the working folder HOME, the program on PATH,
# and a session bus address as every desktop session gives (see session_bus_address).
(cd "$tmp/home" && exec env -i "${kept[@]}" HOME="$tmp/home" PATH="$tmp/bin:/usr/bin:/bin" DISPLAY="$display" \
    XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS="$(session_bus_address "$tmp/run")" "${exec_words[@]}") </dev/null >"$tmp/out" 2>"$tmp/err" &
menu_pid=$!
pids+=("$menu_pid")
export DISPLAY=$display
window=$(visible_window '^Sysdeck 0\.4\.1$') || {
    fail "no window titled \"Sysdeck 0.4.1\" appeared"
    exit 1
}
wm_class=$(x_client xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] && [ "$wm_class" = "$startup_class" ] ||
    fail "the window's class \"$wm_class\" is not the entry's StartupWMClass \"$startup_class\""
# xprop's whole answer first: a grep -q that stops reading at its match would end xprop
# with SIGPIPE while it still writes the icon's pixels.
icons=$(x_client xprop -id "$window" _NET_WM_ICON) || icons=
grep -q 'Icon (48 x 48)' <<<"$icons" || fail "the window has no icon: $(head -c 200 <<<"$icons")"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$source_dir/data/$icon.svg" ] || fail "the entry's Icon \"$icon\" is not data/$icon.svg"
[ "$(basename "$entry" .desktop)" = "$icon" ] || fail "the entry and its icon are named apart"

# A new user's first system: Tab from the empty systems list to System Name, a name, six
# Tabs to "Save Settings", Space.
x_client timeout 20 xdotool windowfocus --sync "$window" || fail "could not focus the window"
settings=$tmp/home/.local/share/sysdeck/settings/systems.cfg
wait_for same_bytes "$tmp/empty-map" "$settings" || fail "the per-user settings were not made"
keys Tab
x_client xdotool type --clearmodifiers --delay 40 "First"
keys Tab Tab Tab Tab Tab Tab space
bash "$make_settings" First "" "" 0 "" "" >"$tmp/after-save"
wait_for same_bytes "$tmp/after-save" "$settings" || fail "Save did not write the new system to $settings"

"$close_window" "$window" || fail "could not send the window its close request"
wait_for ended "$menu_pid" || fail "the program did not end after its window was closed"
status=0
wait "$menu_pid" || status=$?
[ "$status" = 0 ] || fail "the menu start ended with status $status"
# The entry's --log: both outputs went to the private log in the XDG state folder.
log=$tmp/home/.local/state/sysdeck/sysdeck.log
menu_tree="$private_tree
./.local/state 700
./.local/state/sysdeck 700
./.local/state/sysdeck/sysdeck.log 600"
[ "$(contents "$tmp/home" | sort)" = "$(sort <<<"$menu_tree")" ] ||
    fail "HOME holds more than the per-user folder and the log: $(contents "$tmp/home")"
[ -s "$tmp/out" ] || [ -s "$tmp/err" ] && fail "the menu start wrote outside its log"
# Its own lines carry the local time: the start line, and no failure.
time_stamp='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2}'
grep -Eq "^$time_stamp sysdeck: Sysdeck 0\.4\.1 started in \"$tmp/home/\.local/share/sysdeck\", settings file \"$tmp/home/\.local/share/sysdeck/settings/systems\.cfg\"\$" "$log" ||
    fail "the log has no start line: $(cat "$log")"
grep -v ' sysdeck: Sysdeck 0\.4\.1 started in ' "$log" | grep -q 'sysdeck: ' &&
    fail "the menu start reported a failure: $(cat "$log")"

end_checks "desktop start"
echo "PASS: desktop start (answers, no display, per-user folder, the menu's Exec line)"
