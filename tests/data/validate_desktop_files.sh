#!/usr/bin/env bash
# The desktop entry and the AppStream metadata in DATA-DIR pass their validators, and
# agree with each other on the desktop entry's name. With TRANSLATIONS-DIR, both speak
# every language that the program has a translation source (sysdeck_LANGUAGE.ts) for.
#
#   validate_desktop_files.sh DATA-DIR [TRANSLATIONS-DIR]
set -euo pipefail
data=${1:?usage: validate_desktop_files.sh DATA-DIR [TRANSLATIONS-DIR]}
translations=${2:-}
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
if [ -n "$translations" ]; then
    # As many translated paragraphs of the description as English ones.
    paragraphs=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo" | grep -c '^    <p>$')
    for source in "$translations"/sysdeck_*.ts; do
        language=$(basename "$source" .ts)
        language=${language#sysdeck_}
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$entry" ||
                { echo "FAIL: $(basename "$entry") has no $key[$language]"; exit 1; }
        done
        grep -q "^  <summary xml:lang=\"$language\">" "$metainfo" ||
            { echo "FAIL: $(basename "$metainfo") has no summary in $language"; exit 1; }
        translated=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo" |
                     grep -c "^    <p xml:lang=\"$language\">" || true)
        [ "$translated" = "$paragraphs" ] ||
            { echo "FAIL: $(basename "$metainfo") has $translated of $paragraphs paragraphs in $language"; exit 1; }
    done
fi
echo "PASS: $(basename "$entry") and $(basename "$metainfo") are valid"
