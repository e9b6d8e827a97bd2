#!/usr/bin/env bash
# The desktop entry and the AppStream metadata in DATA-DIR pass their validators, and
# agree with each other on the desktop entry's name.
#
#   validate_desktop_files.sh DATA-DIR
set -euo pipefail
data=${1:?usage: validate_desktop_files.sh DATA-DIR}
for tool in desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
entry=$(ls "$data"/*.desktop)
metainfo=$(ls "$data"/*.metainfo.xml)
desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
id=$(basename "$metainfo" .metainfo.xml)
grep -q "<id>$id</id>" "$metainfo" || { echo "FAIL: $metainfo does not carry the id $id"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
    { echo "FAIL: $metainfo does not launch $(basename "$entry")"; exit 1; }
echo "PASS: $(basename "$entry") and $(basename "$metainfo") are valid"
