#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Follows an iCalendar file as a khal user subscribed to it would: vdirsyncer
# copies the file's events into a khal calendar kept in DIR (made on first
# use, so that a later run brings the changes of the file over the events of
# the first), then prints every occurrence khal holds over DAYS days from FROM
# (yyyy-mm-dd) as "at START END SUMMARY" in ZONE's time, sorted.
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 DIR FILE FROM DAYS ZONE" >&2; exit 2; }
dir=$1 file=$2 from=$3 days=$4 zone=$5
mkdir -p "$dir/calendar" "$dir/home" "$dir/status"
if [ ! -f "$dir/vdirsyncer.conf" ]; then
    cat >"$dir/vdirsyncer.conf" <<CONF
[general]
status_path = "$dir/status/"

[pair feed]
a = "feed_file"
b = "feed_calendar"
collections = null
conflict_resolution = "a wins"

[storage feed_file]
type = "singlefile"
path = "$file"
read_only = true

[storage feed_calendar]
type = "filesystem"
path = "$dir/calendar/"
fileext = ".ics"
CONF
    cat >"$dir/khal.conf" <<CONF
[calendars]
[[feed]]
path = $dir/calendar
type = calendar
[locale]
local_timezone = $zone
default_timezone = $zone
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[sqlite]
path = $dir/khal.db
CONF
fi
# Nothing of the user's own set-up is read or written.
export TZ=$zone HOME=$dir/home XDG_CONFIG_HOME=$dir/home XDG_DATA_HOME=$dir/home XDG_CACHE_HOME=$dir/home
vdirsyncer -c "$dir/vdirsyncer.conf" discover feed >"$dir/discover.log" 2>&1 || { cat "$dir/discover.log" >&2; exit 1; }
vdirsyncer -c "$dir/vdirsyncer.conf" sync feed >"$dir/sync.log" 2>&1 || { cat "$dir/sync.log" >&2; exit 1; }
khal -c "$dir/khal.conf" list -a feed --day-format "" --format "at {start} {end} {title}" "$from" "${days}d" \
    | grep -v '^[[:space:]]*$' | sort || true
