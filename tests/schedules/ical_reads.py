#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an iCalendar file with python3-icalendar or python3-vobject (the
first argument) and prints, as khal_reads.sh does, every occurrence over DAYS
days from FROM as "at START END SUMMARY" in ZONE's time, and each event's UID
and SEQUENCE as "event UID SEQUENCE".

usage: ical_reads.py icalendar|vobject FILE FROM DAYS ZONE"""

import datetime
import sys
import zoneinfo

import dateutil.rrule


def occurrences_icalendar(text, begin, end):
    import icalendar

    calendar = icalendar.Calendar.from_ical(text)
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        length = event.decoded("DURATION") if "DURATION" in event else datetime.timedelta(0)
        yield "event", str(event["UID"]), int(event.get("SEQUENCE", 0))
        if "RRULE" not in event:
            starts = [start]
        else:
            # The rule runs on the wall clock of the start's zone.
            rule = dateutil.rrule.rrulestr(
                event["RRULE"].to_ical().decode(), dtstart=start.replace(tzinfo=None)
            )
            local = lambda t: start.tzinfo.localize(t) if hasattr(start.tzinfo, "localize") else t.replace(tzinfo=start.tzinfo)
            starts = [local(t) for t in rule.between(begin.replace(tzinfo=None) - datetime.timedelta(days=1),
                                                     end.replace(tzinfo=None) + datetime.timedelta(days=1), inc=True)]
        for first in starts:
            yield "at", first, first + length, str(event["SUMMARY"])


def occurrences_vobject(text, begin, end):
    import vobject

    for calendar in vobject.readComponents(text):
        for event in calendar.vevent_list:
            start = event.dtstart.value
            length = event.duration.value if hasattr(event, "duration") else datetime.timedelta(0)
            sequence = int(event.sequence.value) if hasattr(event, "sequence") else 0
            yield "event", event.uid.value, sequence
            rules = event.getrruleset(addRDate=True)
            starts = [start] if rules is None else rules.between(begin - datetime.timedelta(days=1),
                                                                  end + datetime.timedelta(days=1), inc=True)
            for first in starts:
                yield "at", first, first + length, event.summary.value


def main():
    reader, file, first, days, zone = sys.argv[1:]
    zone = zoneinfo.ZoneInfo(zone)
    begin = datetime.datetime.strptime(first, "%Y-%m-%d").replace(tzinfo=zone)
    end = begin + datetime.timedelta(days=int(days))
    with open(file, encoding="utf-8", newline="") as f:
        text = f.read()
    read = {"icalendar": occurrences_icalendar, "vobject": occurrences_vobject}[reader]
    wall = lambda t: t.astimezone(zone).strftime("%Y-%m-%d %H:%M")
    for item in read(text, begin, end):
        if item[0] == "event":
            print("event %s %d" % item[1:])
        elif begin <= item[1].astimezone(zone) < end:
            print("at %s %s %s" % (wall(item[1]), wall(item[2]), item[3]))


main()
