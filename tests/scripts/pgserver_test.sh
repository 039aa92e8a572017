#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/pgserver and the folders runs leave behind: a folder left by a run
# killed at any moment is cleaned by the next start, which serves; a folder
# of an older run that holds only its log is cleaned too; a folder the script
# did not make is refused and left as it was.
#   pgserver_test.sh PATH/TO/scripts/pgserver
set -euo pipefail
pgserver=$1
bin=/usr/lib/postgresql/15/bin
base=$(mktemp -d /tmp/ostrel-pgt-XXXXXX)
chmod 0755 "$base"
dir=$base/s
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The servers of killed runs that no later run stopped, ended by their number.
cleanup() {
    local pid
    for pid in $(ps -eo pid=,args= | awk -v data="$dir/data" 'index($0, "-D " data) && /postgres/ {print $1}'); do
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$base"
}
trap cleanup EXIT

serves() {
    local conninfo
    conninfo=$(cat "$dir/conninfo") && "$bin/psql" "$conninfo" -tAc "SELECT 1" 2>/dev/null | grep -qx 1
}

start_serves() {
    local what=$1
    if ! "$pgserver" start "$dir" >/dev/null 2>"$base/err"; then
        fail "$what: start refused: $(cat "$base/err")"
        return
    fi
    serves || fail "$what: the server does not answer"
    "$pgserver" stop "$dir" || fail "$what: stop failed"
    [ ! -e "$dir" ] || fail "$what: stop left $dir"
}

# A folder of an older run killed during initdb: only its log.
mkdir -p "$dir"
echo "running bootstrap script ..." >"$dir/initdb.log"
start_serves "a folder holding only initdb.log"

# Runs killed at random moments, from making the folder to a running server;
# each next start cleans what the last one left.
for round in 1 2 3 4 5 6; do
    setsid "$pgserver" start "$dir" >/dev/null 2>&1 &
    runner=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    kill -9 -- "-$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    echo "round $round killed; left: $(ls -A "$dir" 2>/dev/null | tr '\n' ' ')"
    if [ "$round" -eq 3 ] || [ "$round" -eq 6 ]; then
        start_serves "after kill $round"
    fi
done

# Folders the script did not make stay as they are.
for shape in file data-with-files log-and-file; do
    rm -rf "$dir"
    mkdir -p "$dir"
    case $shape in
    file) echo keep >"$dir/notes.txt" ;;
    data-with-files) mkdir "$dir/data" && echo keep >"$dir/data/notes.txt" ;;
    log-and-file) echo log >"$dir/initdb.log" && echo keep >"$dir/notes.txt" ;;
    esac
    before=$(cd "$dir" && find . -type f -exec md5sum {} + | sort)
    for action in start stop; do
        if "$pgserver" "$action" "$dir" >/dev/null 2>"$base/err"; then
            fail "$shape: $action took a folder it did not make"
        elif ! grep -q "holds other files; give a new folder" "$base/err"; then
            fail "$shape: $action said: $(cat "$base/err")"
        fi
        after=$(cd "$dir" && find . -type f -exec md5sum {} + | sort)
        [ "$before" = "$after" ] || fail "$shape: $action changed the folder"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "pgserver: killed runs cleaned, foreign folders left alone"
