#!/usr/bin/env bash
# The installed tree stands on its own: `cmake --install` of the program into a temporary
# prefix, then the program from there prints its version, loads its own libraries from there
# (not from the build folder), starts with the offscreen platform and finds its assets, and the
# menu entry validates.
#
#   check-install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
tmp=$(realpath "$(mktemp -d)")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" --component kavrin > /dev/null
program=$tmp/usr/bin/kavrin
[ -x "$program" ] || fail "no program at $program"

answer=$("$program" --version)
[ "$answer" = "kavrin $version" ] || fail "--version said '$answer', not 'kavrin $version'"

for library in libapp.so libengine.so libprinting.so; do
    found=$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')
    [ -n "$found" ] && found=$(realpath "$found")
    case "$found" in
        "$tmp"/usr/lib/*/kavrin/"$library" | "$tmp"/usr/lib/kavrin/"$library") ;;
        *) fail "$library is loaded from '$found', not from the installed tree" ;;
    esac
done
if readelf -d "$program" | grep -q "$build"; then
    fail "the installed program still names the build folder in its run path"
fi

# A start on its own data folders, pointed at a backend that is not there: nothing leaves
# this machine.
mkdir -p "$tmp/home"
status=0
HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
    XDG_RUNTIME_DIR=$tmp/home TMPDIR=$tmp QT_QPA_PLATFORM=offscreen KAVRIN_BACKEND_URL=http://127.0.0.1:9 \
    LANGUAGE= LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 \
    timeout -s INT 3 "$program" > "$tmp/log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$tmp/log" >&2; fail "the program ended early (status $status)"; }
grep -q "kavrin.host: Kavrin $version started" "$tmp/log" || { cat "$tmp/log" >&2; fail "no start line"; }
# A German system gets the German texts, compiled into the installed library.
grep -q "kavrin.app: Speaking de (de_DE)" "$tmp/log" || { cat "$tmp/log" >&2; fail "not in the system's language"; }
if grep -q "Missing assets" "$tmp/log"; then
    cat "$tmp/log" >&2
    fail "the installed program misses its assets"
fi

desktop=$tmp/usr/share/applications/app.kavrin.Kavrin.desktop
[ -f "$desktop" ] || fail "no menu entry"
[ -f "$tmp/usr/share/icons/hicolor/256x256/apps/kavrin.png" ] || fail "no icon"
[ -f "$tmp/usr/share/metainfo/app.kavrin.Kavrin.metainfo.xml" ] || fail "no metainfo"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "the menu entry does not validate"
fi
echo "The installed tree of kavrin $version works on its own"
