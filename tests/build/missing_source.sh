#!/usr/bin/env bash
# A build that misses one of its sources stops at the configure and names the file,
# instead of leaving a target (the program, a test program) out of the build. The tree's
# CMake files and sources are copied to a temporary folder and configured whole, with the
# parts this build has; then one source after another is taken away and the copy
# configured again.
# Usage: missing_source.sh SOURCE_DIR CMAKE GENERATOR BUILD_UI BUILD_BENCH (ON or OFF)
set -euo pipefail
source_dir=$1 cmake=$2 generator=$3 build_ui=$4 build_bench=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$tmp/tree
mkdir "$tree"
for part in CMakeLists.txt cmake core platform translations ui data tests bench; do
    cp -r "$source_dir/$part" "$tree/"
done
configure() {
    "$cmake" -S "$tree" -B "$tmp/build" -G "$generator" -DSYSDECK_BUILD_TESTS=ON \
        -DSYSDECK_BUILD_UI="$build_ui" -DSYSDECK_BUILD_BENCH="$build_bench" > "$tmp/log" 2>&1
}

# The whole copy configures, so a failure below is the missing file's.
configure || { cat "$tmp/log"; fail "the whole copy does not configure"; }

# One source of each folder's build, the program's own entry first.
sources=(core/files/file_list.cpp tests/core/launch/launch_test.cpp tests/support/files.cpp)
[ "$build_ui" = ON ] && sources=(ui/main.cpp platform/ListView.h tests/ui/workspace.cpp "${sources[@]}")
[ "$build_bench" = ON ] && sources+=(bench/settings.cpp)
for missing in "${sources[@]}"; do
    mv "$tree/$missing" "$tmp/aside"
    if configure; then
        fail "the configure succeeded without $missing"
    fi
    grep -q "Cannot find source file" "$tmp/log" && grep -qF "$(basename "$missing")" "$tmp/log" ||
        { cat "$tmp/log"; fail "the configure without $missing does not name it"; }
    mv "$tmp/aside" "$tree/$missing"
done
configure || { cat "$tmp/log"; fail "the copy no longer configures with every file back"; }
echo "PASS: a missing source stops the configure, naming the file"
