#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program's part of the build tree into a scratch folder as the package lays it out
# (prefix /usr) and checks the desktop entry and the AppStream metadata with the desktop's own
# validators, without the network: anything but a pedantic note fails. The newest release of the
# metadata, of the changelog and of the manual page is this version, and man shows both manual pages
# without a warning.
# Usage: metadata_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-metadata-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

root="$tmp/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --component Program >"$tmp/install.out" 2>&1 || {
    cat "$tmp/install.out" >&2
    fail "cmake --install"
}
metainfo="$root/usr/share/metainfo/org.ostrel.Ostrel.metainfo.xml"
entry="$root/usr/share/applications/org.ostrel.Ostrel.desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"
[ -f "$entry" ] || fail "no desktop entry $entry"

# desktop-file-validate prints hints too; it must print nothing.
desktop-file-validate "$entry" >"$tmp/entry.out" 2>&1 || true
[ -s "$tmp/entry.out" ] && fail "desktop-file-validate: $(cat "$tmp/entry.out")"
for key in Keywords StartupWMClass; do
    grep -q "^$key=." "$entry" || fail "the desktop entry has no $key"
done

# --strict fails on errors, warnings and informational notes; pedantic ones are shown and pass.
validate() {
    local what=$1
    shift
    appstreamcli "$what" --no-net --strict --pedantic "$@" >"$tmp/as.out" 2>&1 || {
        cat "$tmp/as.out" >&2
        fail "appstreamcli $what"
    }
    grep -E '^[EWI]: ' "$tmp/as.out" && fail "appstreamcli $what reports more than pedantic notes"
    cat "$tmp/as.out"
}
validate validate "$metainfo"
# The tree: the metadata, the desktop entry it launches and its icons, as installed together.
validate validate-tree "$root"

newest=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)
[ "${newest% *}" = "$version" ] || fail "the metadata's newest release is ${newest% *}, not $version"
changelog="$root/usr/share/doc/ostrel/changelog.gz"
[ "$(zcat "$changelog" | head -n 1)" = "ostrel ($version) unstable; urgency=medium" ] ||
    fail "the changelog's newest entry is not $version: $(zcat "$changelog" | head -n 1)"
# The changelog's entry and the release in the metadata are of the same day.
day=$(zcat "$changelog" | sed -n 's/^ -- .*  \(.*\)$/\1/p' | head -n 1)
[ "$(date -u -d "$day" +%F)" = "${newest#* }" ] || fail "the changelog says $day, the metadata ${newest#* }"
zcat "$root/usr/share/man/man1/ostrel.1.gz" | grep -q "^\.TH OSTREL 1 \"${newest#* }\" \"Ostrel $version\"" ||
    fail "the manual page is not of ${newest#* } and $version"
# Both manual pages as man shows them at the width of a terminal: not one warning.
for page in "$build/documents/ostrel.1.gz" "$build/documents/Uninstall.1.gz"; do
    MANWIDTH=80 man --warnings -l "$page" 2>"$tmp/man.err" >"$tmp/man.out" || fail "man -l $page"
    [ -s "$tmp/man.err" ] && fail "man warns about $page: $(cat "$tmp/man.err")"
    grep -q . "$tmp/man.out" || fail "man shows nothing of $page"
done
echo "desktop entry and metadata: ok"
