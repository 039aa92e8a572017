#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What another CalDAV client sees of a calendar, through python3-caldav.

  caldav_reads.py make   PRINCIPAL USER PASSWORD NAME         makes a calendar, prints its address
  caldav_reads.py events CALENDAR USER PASSWORD              one line per event: UID, start, length, summary
  caldav_reads.py add    CALENDAR USER PASSWORD UID SUMMARY  adds an event of the user's own

The environment's OSTREL_CA names the authority of a server with a test certificate.
"""
import os
import sys

import caldav


def client(url, user, password):
    verify = os.environ.get("OSTREL_CA") or True
    return caldav.DAVClient(url, username=user, password=password, ssl_verify_cert=verify)


def main(argv):
    command, url, user, password = argv[1:5]
    if command == "make":
        principal = client(url, user, password).principal()
        calendar = principal.make_calendar(name=argv[5], cal_id=argv[5])
        print(calendar.url)
        return 0
    calendar = caldav.Calendar(client=client(url, user, password), url=url)
    if command == "events":
        # A calendar-query REPORT for every VEVENT of the calendar.
        lines = []
        for event in calendar.search(event=True):
            vevent = event.vobject_instance.vevent
            start = vevent.dtstart.value
            length = vevent.duration.value if hasattr(vevent, "duration") else ""
            lines.append("%s|%s|%s|%s" % (vevent.uid.value, start.strftime("%Y-%m-%d %H:%M"), length,
                                          vevent.summary.value))
        for line in sorted(lines):
            print(line)
        return 0
    if command == "add":
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Own//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:20261201T090000Z\r\nDTSTART:20261221T090000Z\r\nDURATION:PT1H\r\nSUMMARY:%s\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n" % (argv[5], argv[6]))
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
