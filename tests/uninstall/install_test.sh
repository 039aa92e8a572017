#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Ostrel from the build tree into a temporary prefix whose name holds blanks, quotes, a ";"
# and a bracket, checks the install log and the menu entries, removes the installation again through
# the installed Uninstall program and checks that exactly the installation went away. Then: a log that
# points outside the installation removes nothing there, Uninstall without a remover ends silently, a
# relative prefix lands below the current folder and goes away whole with the folder the install
# made, and an install staged with DESTDIR lands under DESTDIR with a log that names the paths of the target system.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The user's own files live in a temporary home, so the test never sees the real one.
export HOME="$tmp/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_DATA_HOME/Ostrel" "$XDG_CONFIG_HOME/Ostrel" "$XDG_CONFIG_HOME/autostart" "$HOME/Desktop" \
    "$tmp/outside" "$tmp/work" "$tmp/root/pre \"fix\" '1';[2"
echo plans >"$XDG_DATA_HOME/Ostrel/kelvane.mdb"
printf '[Data]\n' >"$XDG_CONFIG_HOME/Ostrel/Ostrel.conf"
printf '[Desktop Entry]\nType=Application\nName=Ostrel\nExec=ostrel\n' >"$HOME/Desktop/Ostrel.desktop"
cp "$HOME/Desktop/Ostrel.desktop" "$XDG_CONFIG_HOME/autostart/Ostrel.desktop"
echo keep >"$tmp/outside/victim"

prefix="$tmp/root/pre \"fix\" '1';[2"
folder="$prefix/lib/ostrel"
log="$folder/ST6UNST.LOG"

# Every path below $tmp except the prefix and the test's own work folder, with size, time and mode.
snapshot() {
    find "$tmp" \( -path "$prefix" -o -path "$tmp/work" \) -prune -o -printf '%p %y %s %T@ %m\n' | sort
}

# Waits up to ten seconds for a path to disappear; true when it did.
wait_gone() {
    for _ in $(seq 100); do
        [ -e "$1" ] || [ -L "$1" ] || return 0
        sleep 0.1
    done
    return 1
}

install_into() {
    cmake --install "$build" --prefix "$1" >"$tmp/work/install.out" 2>&1 || {
        cat "$tmp/work/install.out" >&2
        fail "cmake --install into $1"
    }
}

before=$(snapshot)
install_into "$prefix"
[ -f "$log" ] || fail "no install log $log"
cp "$log" "$tmp/work/installed.log"

# The log: every line an existing path inside the prefix, the log itself among them, and everything
# the install made below the (new) prefix listed.
[ "$(head -n 1 "$log")" = "$log" ] || fail "the log does not begin with itself"
while IFS= read -r line; do
    case "$line" in "$prefix"/*) ;; *) fail "log line outside the prefix: $line" ;; esac
    [ -e "$line" ] || [ -L "$line" ] || fail "listed but not installed: $line"
done <"$log"
diff <(find "$prefix" -mindepth 1 | sort) <(sort "$log") || fail "the log and the installed files differ"
for path in bin/ostrel lib/ostrel/ostrel lib/ostrel/Uninstall lib/ostrel/ST6UNST.EXE lib/ostrel/modules/ostrel-pg.so \
    lib/ostrel/modules/ostrel-curl.so lib/ostrel/modules/ostrel-secret.so \
    share/applications/org.ostrel.Ostrel.desktop share/applications/ostrel-uninstall.desktop \
    share/icons/hicolor/16x16/apps/ostrel.png share/icons/hicolor/48x48/apps/ostrel.png \
    share/icons/hicolor/256x256/apps/ostrel.png share/icons/hicolor/scalable/apps/ostrel.svg \
    share/metainfo/org.ostrel.Ostrel.metainfo.xml share/man/man1/ostrel.1.gz share/man/man1/Uninstall.1.gz \
    share/doc/ostrel/copyright share/doc/ostrel/changelog.gz share/ostrel/help/index.html; do
    grep -qxF "$prefix/$path" "$log" || fail "not installed: $path"
done
for program in ostrel Uninstall ST6UNST.EXE; do
    [ -x "$folder/$program" ] || fail "not executable: $folder/$program"
done
[ "$(readlink "$prefix/bin/ostrel")" = "../lib/ostrel/ostrel" ] || fail "bin/ostrel does not link to the program"
# The installed program finds its server module beside itself, whatever the prefix, also when
# started through bin/.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/ostrel" --version | grep -qE '^libpq [0-9]+\.[0-9]+' ||
    fail "the installed program does not find its server module"

# Installing again over it lists the same paths, the folders the first install made included.
install_into "$prefix"
diff <(sort "$tmp/work/installed.log") <(sort "$log") || fail "a second install lists other paths"

# The menu entries are valid and start the installed programs.
entries="$prefix/share/applications"
desktop-file-validate "$entries/org.ostrel.Ostrel.desktop" "$entries/ostrel-uninstall.desktop" || fail "desktop-file-validate"
# Inside the entry's quotes a quote is written \", and the backslash itself doubled.
exec_folder="$tmp/root/pre \\\\\"fix\\\\\" '1';[2/lib/ostrel"
grep -qxF "Exec=\"$exec_folder/ostrel\"" "$entries/org.ostrel.Ostrel.desktop" || fail "Ostrel's menu entry starts something else"
grep -qxF "Exec=\"$exec_folder/Uninstall\"" "$entries/ostrel-uninstall.desktop" ||
    fail "the Uninstall entry starts something else"
grep -qxF "Name=Uninstall Ostrel" "$entries/ostrel-uninstall.desktop" || fail "the Uninstall entry's name"
for entry in org.ostrel.Ostrel.desktop ostrel-uninstall.desktop; do
    grep -qxF "Icon=ostrel" "$entries/$entry" || fail "$entry names no icon"
done

# Uninstall from the installed program folder, started from elsewhere: it returns at once and the
# remover, running on its own, takes the installation away.
(cd / && "$folder/Uninstall") >"$tmp/work/uninstall.out" 2>&1 || fail "Uninstall ended with an error"
wait_gone "$log" || fail "the remover did not remove the log within 10 s"
for _ in $(seq 100); do
    [ -z "$(find "$prefix" -mindepth 1 -print -quit)" ] && break
    sleep 0.1
done
while IFS= read -r line; do
    [ -e "$line" ] || [ -L "$line" ] && fail "still there after Uninstall: $line"
done <"$tmp/work/installed.log"
[ -d "$prefix" ] || fail "the prefix folder itself was removed"
[ -s "$tmp/work/uninstall.out" ] && fail "Uninstall or the remover said something: $(cat "$tmp/work/uninstall.out")"
[ "$(snapshot)" = "$before" ] || {
    diff <(echo "$before") <(snapshot) >&2 || true
    fail "something outside the prefix changed"
}

# A log with a relative line and a line through a symbolic link out of the prefix removes neither.
install_into "$prefix"
ln -s "$tmp/outside" "$prefix/share/link"
printf '%s\n' "$log" "../../outside/victim" "$prefix/share/link/victim" >"$log"
before=$(snapshot)
"$folder/Uninstall" >"$tmp/work/uninstall.out" 2>&1
wait_gone "$log" || fail "the remover did not remove the hostile log within 10 s"
for _ in $(seq 50); do
    [ "$(grep -c skipped "$tmp/work/uninstall.out")" -ge 2 ] && break
    sleep 0.1
done
[ -f "$tmp/outside/victim" ] || fail "the remover reached outside the prefix"
[ -L "$prefix/share/link" ] && [ -x "$folder/ostrel" ] || fail "the remover removed what the log did not list"
grep -qF 'skipped "../../outside/victim"' "$tmp/work/uninstall.out" || fail "no word about the relative line"
grep -qF "skipped \"$prefix/share/link/victim\"" "$tmp/work/uninstall.out" || fail "no word about the link"
[ "$(snapshot)" = "$before" ] || fail "something outside the prefix changed"
rm -rf "$prefix"

# A relative prefix is taken from the folder the install runs in: the menu entries and the log name
# absolute paths, and Uninstall finds and removes the installation by them, the prefix folder too,
# which the install made.
mkdir -p "$tmp/work/here"
(cd "$tmp/work/here" && install_into "rel/new pre")
relative="$tmp/work/here/rel/new pre"
relative_log="$relative/lib/ostrel/ST6UNST.LOG"
[ -f "$relative_log" ] || fail "no install log under the relative prefix"
grep -qxF "Exec=\"$relative/lib/ostrel/ostrel\"" "$relative/share/applications/org.ostrel.Ostrel.desktop" ||
    fail "the menu entry of a relative prefix: $(grep Exec "$relative/share/applications/org.ostrel.Ostrel.desktop")"
grep -qxF "Exec=\"$relative/lib/ostrel/Uninstall\"" "$relative/share/applications/ostrel-uninstall.desktop" ||
    fail "the Uninstall entry of a relative prefix"
grep -vxF "$relative" "$relative_log" | grep -qvF "$relative/" && fail "a log line not below the absolute prefix"
[ "$(tail -n 1 "$relative_log")" = "$relative" ] || fail "the log does not end with the prefix the install made"
# Installed again, the prefix is still the install's own.
cp "$relative_log" "$tmp/work/relative.log"
(cd "$tmp/work/here" && install_into "rel/new pre")
diff "$tmp/work/relative.log" "$relative_log" || fail "a second install into a prefix it made lists other paths"
"$relative/lib/ostrel/Uninstall"
wait_gone "$relative_log" || fail "Uninstall did not remove an installation with a relative prefix"
wait_gone "$relative" || fail "Uninstall left the prefix folder the install made"

# Without a remover beside it, Uninstall ends silently.
bare="$tmp/work/no remover"
mkdir -p "$bare"
cp "$build/Uninstall" "$bare/"
"$bare/Uninstall" >"$tmp/work/bare.out" 2>&1 || fail "Uninstall without a remover ended with an error"
[ -s "$tmp/work/bare.out" ] && fail "Uninstall without a remover said something"

# A prefix with a line end in its name: the menu entries write it \n, the log too, and Uninstall
# still takes everything away.
newline="$tmp/work/new
line"
install_into "$newline"
desktop-file-validate "$newline/share/applications/"*.desktop || fail "desktop-file-validate (line end)"
grep -qxF "Exec=\"$tmp/work/new\\nline/lib/ostrel/ostrel\"" "$newline/share/applications/org.ostrel.Ostrel.desktop" ||
    fail "the menu entry of a prefix with a line end"
[ "$(head -n 1 "$newline/lib/ostrel/ST6UNST.LOG")" = "$tmp/work/new\\nline/lib/ostrel/ST6UNST.LOG" ] ||
    fail "the log of a prefix with a line end"
"$newline/lib/ostrel/Uninstall"
wait_gone "$newline" || fail "Uninstall left an installation whose prefix has a line end"

# Staged with DESTDIR: the files land under DESTDIR, nothing at the target; the log and the menu entries
# name the target's paths; the remover run on the staged log removes nothing.
# A target folder with characters that menu entries must escape.
target="$tmp/target \$1 100%"
stage="$tmp/work/stage"
DESTDIR="$stage" install_into "$target"
[ -e "$target" ] && fail "a staged install wrote to the target folder"
staged_log="$stage$target/lib/ostrel/ST6UNST.LOG"
[ -f "$staged_log" ] || fail "no staged log"
grep -qxF "$target/lib/ostrel/ST6UNST.LOG" "$staged_log" || fail "the staged log does not name the target's log"
while IFS= read -r line; do
    case "$line" in "$target" | "$target"/*) ;; *) fail "staged log line outside the target: $line" ;; esac
    [ -e "$stage$line" ] || [ -L "$stage$line" ] || fail "listed but not staged: $line"
done <"$staged_log"
grep -qxF "Exec=\"$tmp/target \\\\\$1 100%%/lib/ostrel/ostrel\"" "$stage$target/share/applications/org.ostrel.Ostrel.desktop" ||
    fail "the staged menu entry does not name the target's program"
desktop-file-validate "$stage$target/share/applications/"*.desktop || fail "desktop-file-validate (staged)"
staged=$(find "$stage" | sort)
if "$stage$target/lib/ostrel/ST6UNST.EXE" -n "$staged_log" 2>"$tmp/work/staged.err"; then
    fail "the remover accepted a staged log"
fi
grep -qF "nothing was removed" "$tmp/work/staged.err" || fail "the remover did not say why"
[ "$(find "$stage" | sort)" = "$staged" ] || fail "the remover changed a staged install"
echo "install, uninstall and staging: ok"
