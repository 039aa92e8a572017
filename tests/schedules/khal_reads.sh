#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Imports an iCalendar file into a khal calendar kept in DIR (made on first
# use, so that a second import meets the first one's events) and prints what
# khal then holds: every occurrence over DAYS days from FROM (yyyy-mm-dd), as
# "at START END SUMMARY" in ZONE's time, and each stored event's UID and
# SEQUENCE as "event UID SEQUENCE".
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 DIR FILE FROM DAYS ZONE" >&2; exit 2; }
dir=$1 file=$2 from=$3 days=$4 zone=$5
mkdir -p "$dir/calendar" "$dir/home"
config=$dir/khal.conf
if [ ! -f "$config" ]; then
    cat >"$config" <<CONF
[calendars]
[[plan]]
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
khal -c "$config" import --batch -a plan "$file"
khal -c "$config" list -a plan --day-format "" --format "at {start} {end} {title}" "$from" "${days}d" \
    >"$dir/list"
grep -v '^[[:space:]]*$' "$dir/list" || true
for event in "$dir"/calendar/*.ics; do
    [ -e "$event" ] || continue
    uid=$(tr -d '\r' <"$event" | sed -n 's/^UID://p' | head -n 1)
    sequence=$(tr -d '\r' <"$event" | sed -n 's/^SEQUENCE://p' | head -n 1)
    echo "event $uid ${sequence:-0}"
done
