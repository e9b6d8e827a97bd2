#!/usr/bin/env bash
# Runs the core, platform and window test programs three more ways, as they must pass
# anywhere, and fails when any of them fails:
#   1. as root with a private TMPDIR (mode 0700, as pam_tmpdir makes it), from BUILD;
#   2. as root from a checkout of the same commit under a home folder of mode 0700,
#      built there (only the test programs);
#   3. as a plain user (nobody), from that checkout, which is then the user's own, with
#      HOME and TMPDIR the user's own: the cases that only root can run are skipped,
#      each with a line saying why.
# Without root, the second way runs alone, as the user itself, and the line says so.
#
#   run_three_ways.sh BUILD
set -euo pipefail
build=$(realpath "${1:?usage: run_three_ways.sh BUILD}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
programs=(sysdeck_core_tests sysdeck_platform_tests sysdeck_ui_tests)
umask 022
fail() { echo "FAIL: $*"; exit 1; }

# The test programs of `$1`, each in turn, run by the words after it (an `env` command
# line), with the toolkit offscreen. What a program writes is shown when it fails; else
# one line for each case it skipped, with the reason the case gave.
run_programs() {
    local tests=$1; shift
    local program output
    for program in "${programs[@]}"; do
        [ -x "$tests/$program" ] || fail "no test program $tests/$program"
        output=$base/$program.out
        if ! "$@" QT_QPA_PLATFORM=offscreen "$tests/$program" >"$output" 2>&1; then
            cat "$output"
            fail "$program failed, run by: $*"
        fi
        awk -v program="$program" '
            / Skipped$/ { reason = ""; getline reason; next }
            /^\[  SKIPPED \] [^ ]+ \(/ { print "   skipped " program " " $4 ": " reason }
        ' "$output"
        echo "   $program: $(grep -E '^\[  PASSED  \]' "$output")"
    done
}

base=$(mktemp -d)
chmod 755 "$base"
trap 'rm -rf "$base"' EXIT
plain_path=/usr/local/bin:/usr/bin:/bin

if [ "$(id -u)" = 0 ]; then
    echo "-- 1. as root with a private TMPDIR (0700)"
    mkdir -m 700 "$base/tmp-root"
    run_programs "$build/tests" env TMPDIR="$base/tmp-root" HOME="$HOME" PATH="$PATH"
else
    echo "-- 1. and 3. need root: running the second way alone, as $(id -un)"
fi

echo "-- 2. from a checkout under a home folder of mode 0700"
home=$base/home
mkdir -m 700 "$home"
git -C "$source_dir" rev-parse --verify HEAD >/dev/null || fail "$source_dir is no git checkout"
git clone -q --no-hardlinks "$source_dir" "$home/sysdeck"
git -C "$home/sysdeck" checkout -q --detach "$(git -C "$source_dir" rev-parse HEAD)"
CCACHE_BASEDIR=$home/sysdeck cmake -S "$home/sysdeck" -B "$home/sysdeck/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYSDECK_BUILD_BENCH=OFF ${SYSDECK_CMAKE_ARGS:-} >/dev/null
CCACHE_BASEDIR=$home/sysdeck cmake --build "$home/sysdeck/build" --target "${programs[@]}" >/dev/null
(cd "$home/sysdeck" &&
    run_programs "$home/sysdeck/build/tests" env HOME="$home" PATH="$PATH" TMPDIR=/tmp)

if [ "$(id -u)" = 0 ]; then
    echo "-- 3. as a plain user (nobody), the checkout in its own 0700 home folder"
    chown -R 65534:65534 "$home"
    mkdir -m 700 "$home/tmp"
    chown 65534:65534 "$home/tmp"
    (cd "$home/sysdeck" &&
        run_programs "$home/sysdeck/build/tests" setpriv --reuid=65534 --regid=65534 \
            --clear-groups env -i HOME="$home" TMPDIR="$home/tmp" PATH="$plain_path")
fi
echo "PASS: the test programs pass the three ways"
