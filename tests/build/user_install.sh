#!/usr/bin/env bash
# The README's per-user install and uninstall, in a throw-away HOME: `cmake --install
# BUILD --prefix ~/.local` puts a stripped program in ~/.local/bin with its desktop files,
# and the README's uninstall line (the one that removes ~/.local/bin/sysdeck) removes every
# file the install made and nothing else: the per-user folder with the user's systems
# stays.
#
#   user_install.sh CMAKE BUILD-DIR SOURCE-DIR
set -euo pipefail
cmake=${1:?usage: user_install.sh CMAKE BUILD-DIR SOURCE-DIR}
build=${2:?usage: user_install.sh CMAKE BUILD-DIR SOURCE-DIR}
source_dir=${3:?usage: user_install.sh CMAKE BUILD-DIR SOURCE-DIR}
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
home=$tmp/home
mkdir -p "$home/.local/share/sysdeck/settings"
echo "the user's systems" >"$home/.local/share/sysdeck/settings/systems.cfg"

"$cmake" --install "$build" --prefix "$home/.local" >"$tmp/log" 2>&1 || { cat "$tmp/log"; fail "the install failed"; }
described=$(file "$home/.local/bin/sysdeck")
[[ $described == *", stripped"* ]] || fail "the installed program is not stripped: $described"
for path in share/applications/com.vantrel.Sysdeck.desktop share/man/man1/sysdeck.1.gz; do
    [ -f "$home/.local/$path" ] || fail "the install made no ~/.local/$path"
done

readme_line=$(grep -E '^    rm .*~/\.local/bin/sysdeck' "$source_dir/README.md") ||
    fail "the README has no uninstall line"
HOME=$home bash -c "$readme_line" || fail "the README's uninstall line failed: $readme_line"
left=$(cd "$home/.local" && find . -type f | sort)
[ "$left" = "./share/sysdeck/settings/systems.cfg" ] ||
    fail "after the README's uninstall line ~/.local holds other files than the user's systems: $left"
[ "$(cat "$home/.local/share/sysdeck/settings/systems.cfg")" = "the user's systems" ] ||
    fail "the uninstall line changed the user's systems"
echo "PASS: the per-user install is stripped and the README's line uninstalls it"
