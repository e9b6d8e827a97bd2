#!/usr/bin/env bash
# Black-box test of the window's look under the desktop's themes, on a virtual X screen:
# with the toolkit's GTK platform theme (QT_QPA_PLATFORMTHEME=gtk3, as GNOME users set it)
# and a dark and a light GTK theme (Adwaita-dark and Adwaita, gnome-themes-extra), with a
# style named over the dark one, and with no platform theme at all. A screenshot of the form's labels on their panel must
# show text that stands out from the panel (a contrast of at least 4.5 to 1), and the
# panel must be dark under the dark theme and light under the light ones (a named style
# brings colours of its own).
#
#   desktop_themes.sh PATH-TO-SYSDECK PATH-TO-CLOSE-WINDOW-HELPER
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=virtual_screen.sh
source "$here/virtual_screen.sh" "$@"
require_tools python3
[ -d /usr/share/themes/Adwaita-dark ] ||
    { echo "FAIL: the Adwaita-dark GTK theme is not installed (scripts/install-deps installs it)"; exit 1; }
[ -n "$(find /usr/lib -path '*platformthemes/libqgtk3.so' -print -quit 2>/dev/null)" ] ||
    { echo "FAIL: the toolkit's GTK platform theme is not installed (scripts/install-deps installs it)"; exit 1; }

mkdir -p "$workspace/settings"
start_virtual_screen

# The panel's colour (the most common one) and the text's (the one that differs most from it
# in lightness, among those that make at least a stroke) in a picture of the form's labels,
# their contrast as the accessibility guidelines measure it, and the panel's lightness.
measure() {
    python3 -c '
import sys, re, collections
counts = collections.Counter()
for line in sys.stdin:
    m = re.search(r"\((\d+),(\d+),(\d+)", line.split(":", 1)[1] if ":" in line else "")
    if m and not line.startswith("#"):
        counts[tuple(int(v) for v in m.groups())] += 1
def luminance(c):
    def channel(v):
        v = v / 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
panel = counts.most_common(1)[0][0]
strokes = [c for c, n in counts.items() if n >= 8 and c != panel]
text = max(strokes, key=lambda c: abs(luminance(c) - luminance(panel))) if strokes else panel
light, dark = sorted((luminance(panel), luminance(text)), reverse=True)
print("%.2f %.3f panel=#%02x%02x%02x text=#%02x%02x%02x" % (((light + 0.05) / (dark + 0.05), luminance(panel)) + panel + text))
'
}

# THEME-NAME PANEL(dark|light) ENVIRONMENT...
check_theme() {
    local name=$1 panel=$2
    shift 2
    (cd "$workspace" && exec env "$@" "$program") >"$tmp/stdout" 2>"$tmp/stderr" &
    sysdeck_pid=$!
    window=$(visible_window '^Sysdeck 0\.4\.1$') || { count_failure "$name: no window appeared" "$tmp/stderr"; return; }
    # The labels' column of the form: right of the systems list, below the box's own label,
    # above "Save Settings", left of the fields.
    local picture=
    for _ in $(seq 50); do
        picture=$(x_client import -window "$window" -crop 76x190+104+45 -depth 8 txt:- 2>/dev/null | measure) && break
        sleep 0.2
    done
    read -r contrast lightness colours <<<"$picture"
    echo "$name: contrast $contrast, panel lightness $lightness ($colours)"
    python3 -c "import sys; sys.exit(0 if float('$contrast') >= 4.5 else 1)" ||
        count_failure "$name: the labels hardly stand out from their panel (contrast $contrast, $colours)" "$tmp/stderr"
    if [ "$panel" = any ]; then
        :
    elif [ "$panel" = dark ]; then
        python3 -c "import sys; sys.exit(0 if float('$lightness') < 0.1 else 1)" ||
            count_failure "$name: the panel is not dark under a dark theme ($colours)" "$tmp/stderr"
    else
        python3 -c "import sys; sys.exit(0 if float('$lightness') > 0.4 else 1)" ||
            count_failure "$name: the panel is not light under a light theme ($colours)" "$tmp/stderr"
    fi
    closing=yes
    "$close_window" "$window" || count_failure "$name: could not close the window"
    wait_for "sysdeck to end after its window was closed" ended "$sysdeck_pid"
    wait "$sysdeck_pid" 2>/dev/null || true
    sysdeck_pid=
    closing=no
}

config=$tmp/config
mkdir -p "$config"
check_theme "GTK, Adwaita-dark" dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CONFIG_HOME="$config" QT_STYLE_OVERRIDE=
check_theme "GTK, Adwaita" light QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita XDG_CONFIG_HOME="$config" QT_STYLE_OVERRIDE=
# A dark GTK theme chosen in the desktop's settings file rather than in the environment.
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=true\n' >"$config/gtk-3.0/settings.ini"
check_theme "GTK, dark in settings.ini" dark QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME="$config" QT_STYLE_OVERRIDE=
check_theme "no platform theme" light QT_QPA_PLATFORMTHEME= XDG_CONFIG_HOME="$config" QT_STYLE_OVERRIDE=
# A style named over the dark GTK theme: its own colours, text and panels alike.
check_theme "GTK, Adwaita-dark, QT_STYLE_OVERRIDE=windows" any QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CONFIG_HOME="$config" QT_STYLE_OVERRIDE=windows

end_checks "desktop themes"
echo "PASS: desktop themes (GTK dark and light, no theme: labels readable on panels of the theme)"
