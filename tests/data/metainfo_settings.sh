#!/usr/bin/env bash
# The AppStream metadata as data/metainfo.cmake writes it for installing: without package
# settings it is the file in data/ byte for byte and names no web address at all; with a
# homepage and a screenshot address (holding "&", which XML must escape) it carries both
# and still passes the validator. Each passes `appstreamcli validate --pedantic` with no
# note but the one on the program's id, which the desktop entry and the icon share and
# which stays as it is.
#
#   metainfo_settings.sh CMAKE SOURCE-DIR
set -euo pipefail
cmake=${1:?usage: metainfo_settings.sh CMAKE SOURCE-DIR}
source_dir=${2:?usage: metainfo_settings.sh CMAKE SOURCE-DIR}
command -v appstreamcli >/dev/null || { echo "FAIL: appstreamcli is not installed (scripts/install-deps installs it)"; exit 1; }
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

source_file=$(ls "$source_dir"/data/*.metainfo.xml)
name=$(basename "$source_file")
write() { "$cmake" -DIN="$source_file" -DOUT="$tmp/$1/$name" "${@:2}" -P "$source_dir/data/metainfo.cmake"; }
pedantic_notes() {
    local out
    out=$(appstreamcli validate --pedantic --no-net "$1") || fail "$1 is not valid: $out"
    grep -E '^[EWIP]: ' <<<"$out" | grep -v ' cid-contains-uppercase-letter ' || true
}

write plain
cmp -s "$source_file" "$tmp/plain/$name" || fail "without settings the written metainfo differs from data/$name"
grep -n 'https\?://' "$source_file" && fail "data/$name names a web address"
notes=$(pedantic_notes "$tmp/plain/$name")
[ -z "$notes" ] || fail "data/$name has validator notes: $notes"

homepage='https://example.org/sysdeck?from=metainfo&lang=en'
screenshot='https://example.org/shots/sysdeck.png?size=large&v=2'
write given -DHOMEPAGE="$homepage" -DSCREENSHOT="$screenshot"
grep -qF '<url type="homepage">https://example.org/sysdeck?from=metainfo&amp;lang=en</url>' "$tmp/given/$name" ||
    fail "the homepage is not in the written metainfo: $(cat "$tmp/given/$name")"
grep -qF '<image>https://example.org/shots/sysdeck.png?size=large&amp;v=2</image>' "$tmp/given/$name" ||
    fail "the screenshot is not in the written metainfo: $(cat "$tmp/given/$name")"
notes=$(pedantic_notes "$tmp/given/$name")
[ -z "$notes" ] || fail "the metainfo with a homepage and a screenshot has validator notes: $notes"
echo "PASS: the installed metainfo without settings is data/$name; with them it is valid and carries both"
