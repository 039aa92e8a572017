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

# Folders of older runs, made before the mark: one killed during initdb holds
# only its log, one that was never stopped its cluster and connection string.
mkdir -p "$dir"
echo "running bootstrap script ..." >"$dir/initdb.log"
start_serves "a folder holding only initdb.log"
mkdir -p "$dir/data"
echo 15 >"$dir/data/PG_VERSION"
echo "host=$dir port=5432 user=ostrel dbname=postgres" >"$dir/conninfo"
touch "$dir/initdb.log" "$dir/server.log"
start_serves "a folder of an older run"

# Runs killed at random moments, from making the folder to a running server
# (each round waits for one stage of the start, then a random moment more);
# each next start cleans what the last one left.
round=0
for stage in "" data data/PG_VERSION server.log conninfo data/global; do
    round=$((round + 1))
    setsid "$pgserver" start "$dir" >/dev/null 2>&1 &
    runner=$!
    for _ in $(seq 600); do
        [ -z "$stage" ] || [ -e "$dir/$stage" ] || ! kill -0 "$runner" 2>/dev/null && break
        sleep 0.1
    done
    sleep "0.$((RANDOM % 10))"
    kill -9 -- "-$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    echo "round $round killed after ${stage:-the start}; left: $(ls -A "$dir" 2>/dev/null | tr '\n' ' ')"
    if [ $((round % 2)) -eq 0 ]; then
        start_serves "after kill $round"
    fi
done

# A run whose server was never stopped.
"$pgserver" start "$dir" >/dev/null || fail "start"
start_serves "a server left running"

# Folders the script did not make stay as they are.
for shape in file data-with-files log-and-file conninfo-and-file; do
    rm -rf "$dir"
    mkdir -p "$dir"
    case $shape in
    file) echo keep >"$dir/notes.txt" ;;
    data-with-files) mkdir "$dir/data" && echo keep >"$dir/data/notes.txt" ;;
    log-and-file) echo log >"$dir/initdb.log" && echo keep >"$dir/notes.txt" ;;
    conninfo-and-file) echo host=x >"$dir/conninfo" && echo keep >"$dir/notes.txt" ;;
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
