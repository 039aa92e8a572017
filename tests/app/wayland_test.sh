#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ostrel natively on Wayland: starts a headless Weston at 1366x768 in a private runtime folder, runs
# the session test on it, then the program itself to its start-up dialog, and a second start of it
# that brings the first forward. Weston is stopped by its pid.
# Usage: wayland_test.sh SESSION_TEST PROGRAM
set -euo pipefail
session_test=$1
program=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-wayland-XXXXXX")
weston_pid=""
first_pid=""
stop() {
    local pid
    for pid in $first_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap stop EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$tmp/weston.log" ] && tail -20 "$tmp/weston.log" >&2
    exit 1
}

runtime="$tmp/runtime"
mkdir -m 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
socket=wayland-ostrel
weston --backend=headless-backend.so --width=1366 --height=768 --socket="$socket" --idle-time=0 \
    >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston made no socket"
unset DISPLAY
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland

timeout -k 5 60 "$session_test" || fail "the session test"

# The program itself, on its own settings and data folder.
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/share"
mkdir -p "$XDG_CONFIG_HOME/Ostrel"
printf '[Data]\nFolder=%s\n' "$tmp/data" >"$XDG_CONFIG_HOME/Ostrel/Ostrel.conf"
OSTREL_EXIT_AT_DIALOG=1 timeout -k 5 30 "$program" >"$tmp/dialog.out" 2>&1 ||
    { cat "$tmp/dialog.out" >&2; fail "the start-up dialog did not paint"; }

"$program" >"$tmp/first.out" 2>&1 &
first_pid=$!
for _ in $(seq 100); do
    compgen -G "$runtime/ostrel-*.sock" >/dev/null && break
    kill -0 "$first_pid" 2>/dev/null || { cat "$tmp/first.out" >&2; fail "the first start ended"; }
    sleep 0.1
done
compgen -G "$runtime/ostrel-*.sock" >/dev/null || fail "the first start does not listen"
timeout -k 5 20 "$program" >"$tmp/second.out" 2>&1 || { cat "$tmp/second.out" >&2; fail "the second start"; }
kill -0 "$first_pid" 2>/dev/null || fail "the first start ended with the second"
echo "wayland: session, start-up dialog and second start passed"
