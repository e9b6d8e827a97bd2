# The small shell helpers every end-to-end script uses, sourced by them: the check for the
# tools a script needs, bounded polls, stopping a process, the temporary folder and its
# clean-up, comparing files, and counting failed checks. Waits are bounded polls that only
# guard against hanging; nothing here measures time.

# Ends the script with status 1 when one of the named tools is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
    done
}

# Polls `condition` (a command) up to TRIES times, a tenth of a second apart; succeeds as
# soon as the condition does, and fails when it never did.
#   poll TRIES CONDITION...
poll() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# True once the process PID has ended: gone, or a zombie that its parent has not yet reaped.
ended() { ! kill -0 "$1" 2>/dev/null || grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; }

# Asks the process PID (none when empty) to end, kills it when it has not after about 5 s,
# and reaps it.
stop() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    poll 50 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The script's temporary folder and what it started, gone when it ends, however it ends:
# `with_scratch_folder NAME...` makes the folder `tmp` and names the variables that hold
# the ids of the processes to stop first, in that order (each element of an array; an
# empty one stands for none). A display number held meanwhile (hold_free_display in
# x_client.sh) is let go as well.
held_lock=
scratch_processes=()
with_scratch_folder() {
    tmp=$(mktemp -d)
    scratch_processes=("$@")
    trap end_scratch EXIT
    trap 'exit 1' INT TERM
}
end_scratch() {
    local name pid all
    for name in "${scratch_processes[@]}"; do
        all="${name}[@]"
        for pid in "${!all}"; do stop "$pid"; done
    done
    [ -z "$held_lock" ] || rm -f "$held_lock"
    rm -rf "$tmp"
}

same_bytes() { cmp -s "$1" "$2"; }

# For a script that runs all its checks and tells every failure: `count_failure MESSAGE
# FILE...` says what failed and shows the last lines of each FILE that holds something;
# `end_checks WHAT` then ends the script, with status 1 when a check of WHAT failed.
# `fail MESSAGE` is count_failure showing the files the script names in `shown_on_failure`.
failures=0
shown_on_failure=()
fail() { count_failure "$*" "${shown_on_failure[@]}"; }
count_failure() {
    echo "FAIL: $1"
    shift
    local file
    for file in "$@"; do
        [ -s "$file" ] && { echo "--- $(basename "$file") (last lines):"; tail -n 40 "$file" | cat -v; }
    done
    failures=$((failures + 1))
}
end_checks() {
    [ "$failures" -eq 0 ] && return 0
    echo "FAIL: $failures check(s) of the $1 failed"
    exit 1
}
