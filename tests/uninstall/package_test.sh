#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree with cpack into a scratch folder and checks its name,
# its file list, its dependencies, its menu entry and manual page, and runs lintian on it: any error or
# warning fails (informational notes are shown and pass).
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-package-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.out" 2>&1 || {
    cat "$tmp/cpack.out" >&2
    fail "cpack"
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$tmp/out/ostrel_${version}_$(dpkg --print-architecture).deb"
[ -n "$version" ] && [ -f "$deb" ] || fail "no package $deb: $(ls "$tmp/out")"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | sort >"$tmp/files"
for path in /usr/bin/ostrel /usr/lib/ostrel/ostrel /usr/share/applications/org.ostrel.Ostrel.desktop \
    /usr/share/icons/hicolor/16x16/apps/ostrel.png /usr/share/icons/hicolor/32x32/apps/ostrel.png \
    /usr/share/icons/hicolor/48x48/apps/ostrel.png /usr/share/icons/hicolor/128x128/apps/ostrel.png \
    /usr/share/icons/hicolor/256x256/apps/ostrel.png /usr/share/icons/hicolor/scalable/apps/ostrel.svg \
    /usr/share/metainfo/org.ostrel.Ostrel.metainfo.xml /usr/share/man/man1/ostrel.1.gz \
    /usr/share/doc/ostrel/copyright /usr/share/doc/ostrel/changelog.gz /usr/share/ostrel/help/index.html \
    /usr/lib/ostrel/modules/ostrel-pg.so /usr/lib/ostrel/modules/ostrel-curl.so \
    /usr/lib/ostrel/modules/ostrel-secret.so; do
    grep -qxF "$path" "$tmp/files" || fail "the package lacks $path"
done
# The package manager removes a package: no install log, no remover, no "Uninstall Ostrel" entry.
for name in ST6UNST.LOG ST6UNST.EXE Uninstall Uninstall.1.gz ostrel-uninstall.desktop; do
    grep -q "/$name\$" "$tmp/files" && fail "the package holds $name"
done
grep -v '^/usr' "$tmp/files" && fail "the package installs outside /usr"

[ "$(dpkg-deb -f "$deb" Package)" = ostrel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
# libpq5 for the server module, which the program loads only to reach a server; libcurl4 and libsecret-1-0
# for the modules of calendar publishing.
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libpq5 libcurl4 libsecret-1-0 libsqlite3-0 libsodium23 \
    qt6-qpa-plugins qt6-wayland; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$library\b" || fail "Depends lacks $library: $depends"
done
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I"

# The unpacked menu entry is valid and starts the packaged program; the program's libraries resolve.
dpkg-deb -x "$deb" "$tmp/root"
entry="$tmp/root/usr/share/applications/org.ostrel.Ostrel.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qxF 'Exec="/usr/lib/ostrel/ostrel"' "$entry" || fail "the menu entry starts something else"
grep -qxF 'Icon=ostrel' "$entry" || fail "the menu entry names no icon"
[ "$(readlink "$tmp/root/usr/bin/ostrel")" = "../lib/ostrel/ostrel" ] || fail "/usr/bin/ostrel"
ldd "$tmp/root/usr/lib/ostrel/ostrel" | grep -q 'not found' && fail "unresolved libraries"
for module in ostrel-pg ostrel-curl ostrel-secret; do
    ldd "$tmp/root/usr/lib/ostrel/modules/$module.so" | grep -q 'not found' && fail "unresolved libraries of $module"
    [ "$(stat -c %a "$tmp/root/usr/lib/ostrel/modules/$module.so")" = 644 ] || fail "the mode of $module"
done
# The program itself starts without the server's libraries and without Qt's network library.
ldd "$tmp/root/usr/lib/ostrel/ostrel" | grep -E 'libpq|libssl|libkrb5|libldap|libQt6Network|libcurl|libsecret' &&
    fail "the program links what only the modules need"
# The installed program answers --version without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/lib/ostrel/ostrel" --version | head -n 1 |
    grep -qxF "Ostrel $version" || fail "the packaged program does not answer --version"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/lib/ostrel/ostrel" --version |
    grep -qE '^libpq [0-9]+\.[0-9]+' || fail "the packaged program does not find its server module"
# The manual page as man shows it, at the width of a terminal: no warning.
MANWIDTH=80 man --warnings -l "$tmp/root/usr/share/man/man1/ostrel.1.gz" 2>&1 >/dev/null | tee "$tmp/man.out"
[ -s "$tmp/man.out" ] && fail "man warns about ostrel(1)"

# lintian, as a distribution runs it; its notes (I:) are shown, an error or a warning fails.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$tmp/lintian.out" 2>&1 || status=$?
cat "$tmp/lintian.out"
grep -qE '^[EW]: ' "$tmp/lintian.out" && fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
echo "package $(basename "$deb"): ok"
