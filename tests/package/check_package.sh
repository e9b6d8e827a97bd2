#!/usr/bin/env bash
# Checks the Debian package that scripts/package made: unpacked into a throw-away folder
# with dpkg-deb -x, its program answers --version and ends with status 1 without a
# display; it holds a stripped program, the desktop files (valid) and the manual page;
# Depends names the Qt libraries; the copyright file gives the licence; lintian finds
# no error and no warning.
#
#   check_package.sh PACKAGE.deb
set -euo pipefail
deb=${1:?usage: check_package.sh PACKAGE.deb}
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$deb" ] || fail "no package $deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/sysdeck

version=$("$program" --version)
[ "$version" = "Sysdeck 0.4.1" ] || fail "the packaged program's --version says \"$version\""
status=0
(cd "$unpacked" && env -i HOME="$unpacked" PATH=/usr/bin:/bin "$program" 2>/dev/null) || status=$?
[ "$status" = 1 ] || fail "the packaged program ended with status $status without a display, not 1"

described=$(file "$program")
[[ $described == *", stripped"* ]] || fail "the packaged program is not stripped: $described"
for path in usr/share/applications/com.vantrel.Sysdeck.desktop \
            usr/share/icons/hicolor/scalable/apps/com.vantrel.Sysdeck.svg \
            usr/share/metainfo/com.vantrel.Sysdeck.metainfo.xml \
            usr/share/man/man1/sysdeck.1.gz usr/share/doc/sysdeck/copyright; do
    [ -f "$unpacked/$path" ] || fail "the package lacks /$path"
done
grep -qx 'License: MIT' "$unpacked/usr/share/doc/sysdeck/copyright" ||
    fail "/usr/share/doc/sysdeck/copyright does not give the MIT licence"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml >/dev/null

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ $depends == *"$library "* ]] || fail "Depends does not name $library: $depends"
done

lintian --fail-on error,warning "$deb"
echo "PASS: $(basename "$deb") unpacks, runs and passes lintian"
