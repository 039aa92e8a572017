<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ostrel::MDIForm1</name>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of a plan on a database server are made and restored with the server&apos;s own tools (pg_dump), not by Ostrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::app</name>
    <message>
        <source>The change could not be written; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error ended Ostrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel cannot make its data folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel is already running with the database in %1.
Only one Ostrel can use a database at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel cannot write in its data folder %1: permission denied.
Choose a folder you may write in (Data/Folder in the settings).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel cannot write its lock file in its data folder %1. The disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmMenu</name>
    <message>
        <source>TrayIcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmReminder</name>
    <message>
        <source>REMINDER </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrent(Weekly Reminder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrent(Monthly Reminder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrent(Annual Reminder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Single/Recurrent Reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Single/Recurrent Reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To delete select reminder here and click delete above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LATE TASK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View past due tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Week and Day schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month/Day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmSelection</name>
    <message>
        <source>Select Your Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmShortcut</name>
    <message>
        <source>Shortcut Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmTimeframe</name>
    <message>
        <source>TIME FRAMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hrs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single time frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrent time frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select week by week number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start hour AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End hour AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VALIDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add single/recurrent time frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Single/Recurrent Time-Frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add Single Time-Frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly time frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Project/Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available: white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available: light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Project/Activity: dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TASK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task breakdown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Reminders to your schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Week and Day schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use ALT key for multiple selections (adding time frames only).
Shift+click, or dragging down a column, selects several hours too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmcolorpicker</name>
    <message>
        <source>SET COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project/Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or drag to pick a colour; the arrow keys move the pick point, with Shift in larger steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmdailyschedule</name>
    <message>
        <source>DAILY SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Print the daily schedule report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the daily schedule report as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick &quot;Background graphics&quot; in your browser&apos;s print dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on &quot;no&quot; to check off finished tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit task&apos;s done click in corresponding check-box  of done  column.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmexportcalendar</name>
    <message>
        <source>EXPORT CALENDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many weeks of tasks, from today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weeks of tasks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tasks laid into the coming weeks and every reminder, with its alarm, as an iCalendar file (.ics) that calendar programs import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the file and write the calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmhelp</name>
    <message>
        <source>Ostrel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or F3: the next place; Shift+Enter or Shift+F3: the one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went on from the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went on from the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmlatetask</name>
    <message>
        <source>LATE TASKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit task&apos;s done click in corresponding check-box  of done  column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Print the daily schedule report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the late tasks report as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enable printing of background colors in your browser for print-outs. Tick &quot;Background graphics&quot; in your browser&apos;s print dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro. Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmpassword</name>
    <message>
        <source>Database password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password &amp;again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the current password, then the new one twice. Leave the new one empty to remove the lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no password. Enter one twice to lock it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmrem</name>
    <message>
        <source>REMINDER MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmrestore</name>
    <message>
        <source>Restore from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups of the database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of a plan on a database server are made and restored with the server&apos;s own tools (pg_dump), not by Ostrel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel has made no backup of the database yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a backup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmschedule</name>
    <message>
        <source>SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single time frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrent time frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View corresponding week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the selected week as a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Reminders to your schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week No. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on column to view corresponding day&apos;s schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick &quot;Background graphics&quot; in your browser&apos;s print dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmtask</name>
    <message>
        <source>TASK BREAKDOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent tasks here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;*&lt;/span&gt; Double-click on the icon to expand the outline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Subtask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hrs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Edit Subtask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit, select item in Subtask list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtask List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task&apos;s order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set task order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete subtask     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRAMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign time frames to project or activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Week and Day schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmuserhome</name>
    <message>
        <source> HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select. Double click to enter modifications below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project/Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Activity/Projects name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select end date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add Activity/Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign color to selected project or activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;FRAMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign time frames to project or activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TASK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task breakdown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;REMINDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Reminders to your schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SCHEDULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Week and Day schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LATE TASKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View past due tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete project or activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               Are you sure ?
All the related information will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Project or Activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the Project or Activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dice!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::frmuserselect</name>
    <message>
        <source>USER SELECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No users yet: type a name under Add User and press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;USER HOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the home page in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come visit !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ostrel::pdf</name>
    <message>
        <source>The PDF file could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file was saved as %1, but no program could open it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
