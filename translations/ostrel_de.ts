<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>ostrel::CalendarFeed</name>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>der Ordner %1 existiert nicht</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>der Ordner %1 oder die Datei darf nicht beschrieben werden (%2)</translation>
        </message>
        <message>
            <source>The calendar feed could not be written to %1: %2.</source>
            <translation>Der Kalender-Feed konnte nicht in %1 geschrieben werden: %2.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::MDIForm1</name>
        <message>
            <source>Agenda</source>
            <translation>Terminplaner</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>User Home</source>
            <translation>Benutzerseite</translation>
        </message>
        <message>
            <source>&amp;User Select</source>
            <translation>Benutzer &amp;wählen</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zeitplan</translation>
        </message>
        <message>
            <source>Export calendar…</source>
            <translation>Kalender exportieren…</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Inhalt</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Verknüpfungen</translation>
        </message>
        <message>
            <source>Create Shortcuts</source>
            <translation>Verknüpfungen anlegen</translation>
        </message>
        <message>
            <source>Remove Shortcuts</source>
            <translation>Verknüpfungen entfernen</translation>
        </message>
        <message>
            <source>Database password…</source>
            <translation>Datenbankpasswort…</translation>
        </message>
        <message>
            <source>Restore from backup…</source>
            <translation>Aus Sicherung wiederherstellen…</translation>
        </message>
        <message>
            <source>Calendar feed…</source>
            <translation>Kalender-Feed…</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Sicherungen eines Plans auf einem Datenbankserver werden mit den Werkzeugen des Servers (pg_dump) angelegt und zurückgespielt, nicht von Ostrel.</translation>
        </message>
        <message>
            <source>Main toolbar</source>
            <translation>Hauptwerkzeugleiste</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Benutzer</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Saving Time</source>
            <translation>Zeit sparen</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Ungültiger Benutzer.</translation>
        </message>
        <message>
            <source>Are you sure you want to quit?</source>
            <translation>Wirklich beenden?</translation>
        </message>
        <message>
            <source>Publish to calendar…</source>
            <translation>In Kalender veröffentlichen…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderScreen</name>
        <message>
            <source>This screen comes with a later version of Ostrel.</source>
            <translation>Diese Ansicht kommt mit einer späteren Version von Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderWindow</name>
        <message>
            <source>This window comes with a later version of Ostrel.</source>
            <translation>Dieses Fenster kommt mit einer späteren Version von Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::app</name>
        <message>
            <source>The change could not be written; nothing was changed.</source>
            <translation>Die Änderung konnte nicht gespeichert werden; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Nothing was changed. Please try again.</source>
            <translation>Es wurde nichts geändert. Bitte noch einmal versuchen.</translation>
        </message>
        <message>
            <source>An unknown error ended Ostrel.</source>
            <translation>Ein unbekannter Fehler hat Ostrel beendet.</translation>
        </message>
        <message>
            <source>Ostrel cannot make its data folder %1.</source>
            <translation>Ostrel kann seinen Datenordner %1 nicht anlegen.</translation>
        </message>
        <message>
            <source>Ostrel is already running with the database in %1.
Only one Ostrel can use a database at a time.</source>
            <translation>Ostrel läuft bereits mit der Datenbank in %1.
Eine Datenbank kann immer nur von einem Ostrel benutzt werden.</translation>
        </message>
        <message>
            <source>Ostrel cannot write in its data folder %1: permission denied.
Choose a folder you may write in (Data/Folder in the settings).</source>
            <translation>Ostrel kann nicht in seinen Datenordner %1 schreiben: Zugriff verweigert.
Wählen Sie einen Ordner mit Schreibrecht (Data/Folder in den Einstellungen).</translation>
        </message>
        <message>
            <source>Ostrel cannot write its lock file in its data folder %1. The disk may be full.</source>
            <translation>Ostrel kann seine Sperrdatei im Datenordner %1 nicht schreiben. Vielleicht ist der Datenträger voll.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::commandline</name>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Unerwartetes Argument „%1“.</translation>
        </message>
        <message>
            <source>Usage: ostrel [SWITCH]
Plan projects, time frames and reminders. Without a switch Ostrel opens its windows.

  -h, --help                       show this help and end
  -v, --version                    show the versions of Ostrel and of its database
                                   libraries and end
      --copy-to CONNECTION         copy the plan of the data folder into an empty
                                   database on a PostgreSQL server
      --copy-from CONNECTION FILE  copy the plan on a server into the new database
                                   file FILE

Qt's own switches (-platform, -style, -session, ...) are taken as Qt documents them.
Exit status: 0 when done, 1 when a copy or the start failed, 2 for a wrong command line.
See ostrel(1) for the files Ostrel uses and its settings.
</source>
            <translation>Aufruf: ostrel [SCHALTER]
Projekte, Zeitfenster und Erinnerungen planen. Ohne Schalter öffnet Ostrel
seine Fenster.

  -h, --help                       diese Hilfe zeigen und beenden
  -v, --version                    die Versionen von Ostrel und seiner
                                   Datenbankbibliotheken zeigen und beenden
      --copy-to VERBINDUNG         den Plan des Datenordners in eine leere
                                   Datenbank eines PostgreSQL-Servers kopieren
      --copy-from VERBINDUNG DATEI
                                   den Plan auf einem Server in die neue
                                   Datenbankdatei DATEI kopieren

Qts eigene Schalter (-platform, -style, -session, ...) gelten, wie Qt sie
beschreibt.
Rückgabewert: 0 wenn fertig, 1 wenn eine Kopie oder der Start scheiterte,
2 bei falschem Aufruf.
Siehe ostrel(1) zu den Dateien, die Ostrel verwendet, und zu seinen
Einstellungen.
</translation>
        </message>
        <message>
            <source>usage: ostrel --copy-to CONNECTION
       ostrel --copy-from CONNECTION FILE
</source>
            <translation>Aufruf: ostrel --copy-to VERBINDUNG
        ostrel --copy-from VERBINDUNG DATEI
</translation>
        </message>
        <message>
            <source>Copying table %1 of %2: %3 rows</source>
            <translation>Kopiere Tabelle %1 von %2: %3 Zeilen</translation>
        </message>
        <message>
            <source>Copied %1 rows in %2 tables to %3.</source>
            <translation>%1 Zeilen in %2 Tabellen nach %3 kopiert.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::core</name>
        <message>
            <source>The connection to the database server %1 broke: %2</source>
            <translation>Die Verbindung zum Datenbankserver %1 ist abgebrochen: %2</translation>
        </message>
        <message>
            <source>Ostrel could not send a request to the database server %1: %2</source>
            <translation>Ostrel konnte keine Anfrage an den Datenbankserver %1 senden: %2</translation>
        </message>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>der Ordner %1 existiert nicht</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>der Ordner %1 oder die Datei darf nicht beschrieben werden (%2)</translation>
        </message>
        <message>
            <source>Kelvane</source>
            <translation>Kelvane</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>Sind Sie sicher?</translation>
        </message>
        <message>
            <source>A frame's times must be written like "09 AM" or "12 PM".</source>
            <translation>Die Zeiten eines Zeitfensters werden wie „09 AM“ oder „12 PM“ geschrieben.</translation>
        </message>
        <message>
            <source>Can not break-down further.</source>
            <translation>Keine weitere Gliederung möglich.</translation>
        </message>
        <message>
            <source>Does not qualify for Final Task.</source>
            <translation>Kann keine Endaufgabe sein.</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Endaufgabe.</translation>
        </message>
        <message>
            <source>Final task.</source>
            <translation>Endaufgabe.</translation>
        </message>
        <message>
            <source>Following Name already exists.</source>
            <translation>Dieser Name ist schon vorhanden.</translation>
        </message>
        <message>
            <source>Following user name is already exist.</source>
            <translation>Dieser Benutzername ist schon vorhanden.</translation>
        </message>
        <message>
            <source>Invalid Date.  End Date should be later or equal to Start Date.</source>
            <translation>Ungültiges Datum. Das Enddatum muss gleich oder nach dem Anfangsdatum liegen.</translation>
        </message>
        <message>
            <source>Invalid Duration.: End Time should be later or equal to Start Time.</source>
            <translation>Ungültige Dauer: Die Endzeit muss gleich oder nach der Anfangszeit liegen.</translation>
        </message>
        <message>
            <source>Invalid Year Range.  Please enter between 1753-9999.</source>
            <translation>Ungültiges Jahr. Bitte ein Jahr von 1753 bis 9999 eingeben.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh.</source>
            <translation>Ungültige Eingabe. Bitte hh eingeben.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter yyyy.</source>
            <translation>Ungültige Eingabe. Bitte jjjj eingeben.</translation>
        </message>
        <message>
            <source>Invalid hour.  Please enter less than 1000.</source>
            <translation>Ungültige Stundenzahl. Bitte weniger als 1000 eingeben.</translation>
        </message>
        <message>
            <source>Invalid minute.  Please enter less than 60.</source>
            <translation>Ungültige Minutenzahl. Bitte weniger als 60 eingeben.</translation>
        </message>
        <message>
            <source>Please add Time Frames or postpone End Date.</source>
            <translation>Bitte Zeitfenster hinzufügen oder das Enddatum verschieben.</translation>
        </message>
        <message>
            <source>Please enter Project or Activity.</source>
            <translation>Bitte Projekt oder Tätigkeit eingeben.</translation>
        </message>
        <message>
            <source>Please enter Reminder.</source>
            <translation>Bitte Erinnerung eingeben.</translation>
        </message>
        <message>
            <source>Please enter User.</source>
            <translation>Bitte Benutzer eingeben.</translation>
        </message>
        <message>
            <source>Please enter date within project scope.</source>
            <translation>Bitte ein Datum innerhalb des Projektzeitraums eingeben.</translation>
        </message>
        <message>
            <source>Please enter the Project or Activity.</source>
            <translation>Bitte das Projekt oder die Tätigkeit eingeben.</translation>
        </message>
        <message>
            <source>Please enter the new password.</source>
            <translation>Bitte das neue Passwort eingeben.</translation>
        </message>
        <message>
            <source>Please enter valid order.</source>
            <translation>Bitte eine gültige Nummer eingeben.</translation>
        </message>
        <message>
            <source>Please insert Subtask name.</source>
            <translation>Bitte den Namen der Unteraufgabe eingeben.</translation>
        </message>
        <message>
            <source>Please select AM/PM.</source>
            <translation>Bitte AM/PM wählen.</translation>
        </message>
        <message>
            <source>Please select date.</source>
            <translation>Bitte ein Datum wählen.</translation>
        </message>
        <message>
            <source>Please select the Reminder from the list.</source>
            <translation>Bitte die Erinnerung in der Liste wählen.</translation>
        </message>
        <message>
            <source>Please select the month day.</source>
            <translation>Bitte den Tag im Monat wählen.</translation>
        </message>
        <message>
            <source>Restore one of Ostrel's backups of the database now?</source>
            <translation>Jetzt eine der Sicherungen der Datenbank von Ostrel wiederherstellen?</translation>
        </message>
        <message>
            <source>Select item in subtask list.</source>
            <translation>Bitte einen Eintrag der Unteraufgabenliste wählen.</translation>
        </message>
        <message>
            <source>The current password is not right.</source>
            <translation>Das aktuelle Passwort stimmt nicht.</translation>
        </message>
        <message>
            <source>The day of a weekly frame must be 1 (Sunday) to 7.</source>
            <translation>Der Tag eines wöchentlichen Zeitfensters muss 1 (Sonntag) bis 7 sein.</translation>
        </message>
        <message>
            <source>The new password and its repetition differ.</source>
            <translation>Das neue Passwort und seine Wiederholung sind verschieden.</translation>
        </message>
        <message>
            <source>The new password could not be written to the settings; nothing was changed.</source>
            <translation>Das neue Passwort konnte nicht in die Einstellungen geschrieben werden; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The plan is on a database server: its backups are made and restored with the server's own tools (pg_dump), not by Ostrel.
Nothing was changed.</source>
            <translation>Der Plan liegt auf einem Datenbankserver: Seine Sicherungen werden mit den Werkzeugen des Servers (pg_dump) angelegt und zurückgespielt, nicht von Ostrel.
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The task tree of this project is damaged: some tasks are stored twice or are their own parent. They are left out of the outline, the ranks and the time needed.</source>
            <translation>Der Aufgabenbaum dieses Projekts ist beschädigt: Einige Aufgaben sind doppelt gespeichert oder ihre eigene übergeordnete Aufgabe. Sie fehlen in der Gliederung, der Reihenfolge und im Zeitbedarf.</translation>
        </message>
        <message>
            <source>White or gray time frames cannot be deleted.<byte value="xd" />
Please read help file (CTRL-F1) for more details.</source>
            <translation>Weiße oder graue Zeitfenster können nicht gelöscht werden.
Mehr dazu in der Hilfe (Strg+F1).</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh :mm.</source>
            <translation>Ungültige Eingabe. Bitte hh:mm eingeben.</translation>
        </message>
        <message>
            <source>The database has no password now.</source>
            <translation>Die Datenbank hat jetzt kein Passwort mehr.</translation>
        </message>
        <message>
            <source>The database is locked with the new password now.</source>
            <translation>Die Datenbank ist jetzt mit dem neuen Passwort gesperrt.</translation>
        </message>
        <message>
            <source>Following time already exists.</source>
            <translation>Diese Zeit ist schon vorhanden.</translation>
        </message>
        <message>
            <source>Following Time Frame already exists.</source>
            <translation>Dieses Zeitfenster ist schon vorhanden.</translation>
        </message>
        <message>
            <source>The name</source>
            <translation>Der Name</translation>
        </message>
        <message>
            <source>Nothing was deleted.</source>
            <translation>Es wurde nichts gelöscht.</translation>
        </message>
        <message>
            <source>The reminder</source>
            <translation>Die Erinnerung</translation>
        </message>
        <message>
            <source>The notes</source>
            <translation>Die Notizen</translation>
        </message>
        <message>
            <source>The calendar could not be written to %1: %2.</source>
            <translation>Der Kalender konnte nicht nach %1 geschrieben werden: %2.</translation>
        </message>
        <message>
            <source>The calendar was written to %1: %2 and %3.</source>
            <translation>Der Kalender wurde nach %1 geschrieben: %2 und %3.</translation>
        </message>
        <message>
            <source>%1 task</source>
            <translation>%1 Aufgabe</translation>
        </message>
        <message>
            <source>%1 tasks</source>
            <translation>%1 Aufgaben</translation>
        </message>
        <message>
            <source>%1 reminder</source>
            <translation>%1 Erinnerung</translation>
        </message>
        <message>
            <source>%1 reminders</source>
            <translation>%1 Erinnerungen</translation>
        </message>
        <message>
            <source>The report could not be written to %1: %2.</source>
            <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2.</translation>
        </message>
        <message>
            <source>The report was written to %1, but no program could be found to open it.</source>
            <translation>Der Bericht wurde nach %1 geschrieben, aber es wurde kein Programm gefunden, das ihn öffnen kann.</translation>
        </message>
        <message>
            <source>The password Ostrel uses is Database/Password in the settings file %1.</source>
            <translation>Ostrel verwendet das Passwort Database/Password aus der Einstellungsdatei %1.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database on the server:
%1
Check that the server runs and lets you in, or change Data/Server in the settings file %2. Nothing was changed.</source>
            <translation>Ostrel kann die Datenbank auf dem Server nicht öffnen:
%1
Prüfen Sie, ob der Server läuft und Sie hineinlässt, oder ändern Sie Data/Server in der Einstellungsdatei %2. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1:
%2</source>
            <translation>Ostrel kann die Datenbank %1 nicht öffnen:
%2</translation>
        </message>
        <message>
            <source>Ostrel cannot make the shortcut %1: %2.</source>
            <translation>Ostrel kann die Verknüpfung %1 nicht anlegen: %2.</translation>
        </message>
        <message>
            <source>Ostrel cannot remove the shortcut %1: %2.</source>
            <translation>Ostrel kann die Verknüpfung %1 nicht entfernen: %2.</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>der Datenträger ist voll</translation>
        </message>
        <message>
            <source> Make room on the disk and try again.</source>
            <translation> Schaffen Sie Platz auf dem Datenträger und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The backup of %1 was not restored: %2.
Nothing was changed.%3</source>
            <translation>Die Sicherung vom %1 wurde nicht wiederhergestellt: %2.
Es wurde nichts geändert.%3</translation>
        </message>
        <message>
            <source>Ostrel could not make today's backup of the database in %1: %2.
Ostrel goes on without it.%3</source>
            <translation>Ostrel konnte die heutige Sicherung der Datenbank in %1 nicht anlegen: %2.
Ostrel arbeitet ohne sie weiter.%3</translation>
        </message>
        <message>
            <source>Restore the backup of %1?
The database as it is now is kept as a backup first.</source>
            <translation>Die Sicherung vom %1 wiederherstellen?
Die Datenbank wird zuvor in ihrem jetzigen Stand als Sicherung aufbewahrt.</translation>
        </message>
        <message>
            <source>The backup of %1 is locked with another password than the database has now. Ostrel restores only a backup with the database's password or with none.
Nothing was changed. To restore it, first set the database password to the one it was locked with.</source>
            <translation>Die Sicherung vom %1 ist mit einem anderen Passwort gesperrt als die Datenbank jetzt. Ostrel stellt nur eine Sicherung mit dem Passwort der Datenbank oder ohne Passwort wieder her.
Es wurde nichts geändert. Um sie wiederherzustellen, setzen Sie zuerst das Datenbankpasswort auf das, mit dem sie gesperrt wurde.</translation>
        </message>
        <message>
            <source>it was made by a newer version of Ostrel</source>
            <translation>sie stammt von einer neueren Version von Ostrel</translation>
        </message>
        <message>
            <source>it is damaged or it is not an Ostrel database</source>
            <translation>sie ist beschädigt oder keine Datenbank von Ostrel</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored: %2.
Nothing was changed. Please choose another.</source>
            <translation>Die Sicherung vom %1 kann nicht wiederhergestellt werden: %2.
Es wurde nichts geändert. Bitte eine andere wählen.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored. The database as it was is kept as the backup of %2.</source>
            <translation>Die Sicherung vom %1 wurde wiederhergestellt. Die bisherige Datenbank ist als Sicherung vom %2 aufbewahrt.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored.</source>
            <translation>Die Sicherung vom %1 wurde wiederhergestellt.</translation>
        </message>
        <message>
            <source>This entry was changed or removed on another machine. The screen shows it as it is now.</source>
            <translation>Dieser Eintrag wurde auf einem anderen Rechner geändert oder entfernt. Die Anzeige zeigt ihn jetzt so, wie er ist.</translation>
        </message>
        <message>
            <source>Ostrel cannot copy the plan from %1 into %2: the column %3 of the table %4 holds a value that is not a whole number.
Nothing was copied.</source>
            <translation>Ostrel kann den Plan nicht von %1 nach %2 kopieren: Die Spalte %3 der Tabelle %4 enthält einen Wert, der keine ganze Zahl ist.
Es wurde nichts kopiert.</translation>
        </message>
        <message>
            <source>Ostrel copies a plan only into an empty database, and %1 already holds one (the table %2 has rows).
Nothing was changed.</source>
            <translation>Ostrel kopiert einen Plan nur in eine leere Datenbank, und %1 enthält schon einen (die Tabelle %2 hat Zeilen).
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Ostrel could not copy the plan from %1 into %2: %3
Nothing was copied.</source>
            <translation>Ostrel konnte den Plan nicht von %1 nach %2 kopieren: %3
Es wurde nichts kopiert.</translation>
        </message>
        <message>
            <source>The copy into %1 was undone: the table %2 has %3 rows in %4 but %5 in the copy.
Nothing was copied.</source>
            <translation>Die Kopie nach %1 wurde rückgängig gemacht: Die Tabelle %2 hat %3 Zeilen in %4, aber %5 in der Kopie.
Es wurde nichts kopiert.</translation>
        </message>
        <message>
            <source>Ostrel cannot name the copy %1: %2.
Nothing was copied.</source>
            <translation>Ostrel kann der Kopie nicht den Namen %1 geben: %2.
Es wurde nichts kopiert.</translation>
        </message>
        <message>
            <source>There is no plan to copy: the database %1 holds no Ostrel tables.
Nothing was changed.</source>
            <translation>Es gibt keinen Plan zum Kopieren: Die Datenbank %1 enthält keine Tabellen von Ostrel.
Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>There is no plan to copy: %1 does not exist.</source>
            <translation>Es gibt keinen Plan zum Kopieren: %1 existiert nicht.</translation>
        </message>
        <message>
            <source>Ostrel cannot use the database %1: it is damaged or it is not an Ostrel database (%2).
Ostrel has not changed it. Restore a backup of it: Ostrel keeps a copy of each day's database in %3.</source>
            <translation>Ostrel kann die Datenbank %1 nicht verwenden: Sie ist beschädigt oder keine Datenbank von Ostrel (%2).
Ostrel hat sie nicht verändert. Stellen Sie eine Sicherung wieder her: Ostrel bewahrt von jedem Tag eine Kopie der Datenbank in %3 auf.</translation>
        </message>
        <message>
            <source>The database %1 was written by a newer version of Ostrel (%2); this version reads up to %3.
Ostrel has not changed it. Use the newer Ostrel, or restore a backup made before.</source>
            <translation>Die Datenbank %1 wurde von einer neueren Version von Ostrel geschrieben (%2); diese Version liest bis %3.
Ostrel hat sie nicht verändert. Verwenden Sie das neuere Ostrel oder stellen Sie eine ältere Sicherung wieder her.</translation>
        </message>
        <message>
            <source>it holds another program's tables</source>
            <translation>sie enthält die Tabellen eines anderen Programms</translation>
        </message>
        <message>
            <source>the database server %1 holds no Ostrel tables and they could not be made (%2); ask its administrator to let this user create tables</source>
            <translation>der Datenbankserver %1 enthält keine Tabellen von Ostrel, und sie konnten nicht angelegt werden (%2); bitten Sie seinen Administrator, diesem Benutzer das Anlegen von Tabellen zu erlauben</translation>
        </message>
        <message>
            <source>the database %1 on the server is not an Ostrel database: give an empty database or one Ostrel made</source>
            <translation>die Datenbank %1 auf dem Server ist keine Datenbank von Ostrel: Geben Sie eine leere Datenbank an oder eine, die Ostrel angelegt hat</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1: wrong database password.
Ostrel has not changed it.</source>
            <translation>Ostrel kann die Datenbank %1 nicht öffnen: falsches Datenbankpasswort.
Ostrel hat sie nicht verändert.</translation>
        </message>
        <message>
            <source>The table %1 has used up its key numbers: no row can be added.</source>
            <translation>Die Tabelle %1 hat ihre Schlüsselnummern aufgebraucht: Es kann keine Zeile hinzugefügt werden.</translation>
        </message>
        <message>
            <source>The file %1 is locked with another password.</source>
            <translation>Die Datei %1 ist mit einem anderen Passwort gesperrt.</translation>
        </message>
        <message>
            <source>%1 may be at most %2 characters long.</source>
            <translation>%1: höchstens %2 Zeichen erlaubt.</translation>
        </message>
        <message>
            <source>"%1" is not a date from 1753/01/01 to 9999/12/31 written yyyy/mm/dd.</source>
            <translation>„%1“ ist kein Datum von 1753/01/01 bis 9999/12/31 in der Form jjjj/mm/tt.</translation>
        </message>
        <message>
            <source>The password was not changed.</source>
            <translation>Das Passwort wurde nicht geändert.</translation>
        </message>
        <message>
            <source>cannot connect to the database server %1: %2</source>
            <translation>keine Verbindung zum Datenbankserver %1: %2</translation>
        </message>
        <message>
            <source>the database server %1 runs PostgreSQL %2; Ostrel needs version 15 or later</source>
            <translation>auf dem Datenbankserver %1 läuft PostgreSQL %2; Ostrel braucht Version 15 oder neuer</translation>
        </message>
        <message>
            <source>Ostrel cannot reach the database server %1: %2</source>
            <translation>Ostrel erreicht den Datenbankserver %1 nicht: %2</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored; the server did not store it</source>
            <translation>Die Verbindung zum Datenbankserver %1 brach ab, während eine Änderung gespeichert wurde; der Server hat sie nicht gespeichert</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored, and Ostrel cannot tell whether the server stored it: look before you make the change again</source>
            <translation>Die Verbindung zum Datenbankserver %1 brach ab, während eine Änderung gespeichert wurde, und Ostrel kann nicht sagen, ob der Server sie gespeichert hat: Sehen Sie nach, bevor Sie die Änderung noch einmal vornehmen</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the server only reads (a standby, or read-only by its settings).
Ostrel has not started working on it. Connect to the server that takes changes.</source>
            <translation>Ostrel kann nicht in die Datenbank %1 schreiben: Der Server liest nur (ein Standby-Server oder durch seine Einstellungen schreibgeschützt).
Ostrel hat nicht mit ihr zu arbeiten begonnen. Verbinden Sie sich mit dem Server, der Änderungen annimmt.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the role %2 may not change the tables %3.
Ostrel has not started working on it. Ask the server's administrator to grant the role SELECT, INSERT, UPDATE and DELETE on them.</source>
            <translation>Ostrel kann nicht in die Datenbank %1 schreiben: Die Rolle %2 darf die Tabellen %3 nicht ändern.
Ostrel hat nicht mit ihr zu arbeiten begonnen. Bitten Sie den Administrator des Servers, der Rolle SELECT, INSERT, UPDATE und DELETE auf ihnen zu gewähren.</translation>
        </message>
        <message>
            <source>the database %1 holds two different rows in the table %2 with the number %3 (%4); remove one of them, then start Ostrel again</source>
            <translation>die Datenbank %1 enthält in der Tabelle %2 zwei verschiedene Zeilen mit der Nummer %3 (%4); entfernen Sie eine davon und starten Sie Ostrel dann neu</translation>
        </message>
        <message>
            <source>The database %1 had no password. It is now locked with the password in the settings.</source>
            <translation>Die Datenbank %1 hatte kein Passwort. Sie ist jetzt mit dem Passwort aus den Einstellungen gesperrt.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: %2.
Ostrel has not started working on it. Make the file and its folder writable for you.</source>
            <translation>Ostrel kann nicht in die Datenbank %1 schreiben: %2.
Ostrel hat nicht mit ihr zu arbeiten begonnen. Machen Sie die Datei und ihren Ordner für sich beschreibbar.</translation>
        </message>
        <message>
            <source>Ostrel cannot make the database %1: its folder %2 is read-only.
Make the folder writable for you.</source>
            <translation>Ostrel kann die Datenbank %1 nicht anlegen: Ihr Ordner %2 ist schreibgeschützt.
Machen Sie den Ordner für sich beschreibbar.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>die Datei ist schreibgeschützt</translation>
        </message>
        <message>
            <source>its folder %1 is read-only</source>
            <translation>ihr Ordner %1 ist schreibgeschützt</translation>
        </message>
        <message>
            <source>The change could not be written; nothing was changed.

%1</source>
            <translation>Die Änderung konnte nicht geschrieben werden; es wurde nichts geändert.

%1</translation>
        </message>
        <message>
            <source>The subtask name</source>
            <translation>Der Name der Unteraufgabe</translation>
        </message>
        <message>
            <source> Activity=%1</source>
            <translation> Tätigkeit=%1</translation>
        </message>
        <message>
            <source> Project=%1</source>
            <translation> Projekt=%1</translation>
        </message>
        <message>
            <source> Time=%1 - %2</source>
            <translation> Zeit=%1 - %2</translation>
        </message>
        <message>
            <source> Date=%1</source>
            <translation> Datum=%1</translation>
        </message>
        <message>
            <source> Day=%1</source>
            <translation> Tag=%1</translation>
        </message>
        <message>
            <source>The time frame was not stored; nothing was changed.</source>
            <translation>Das Zeitfenster wurde nicht gespeichert; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 und %2</translation>
        </message>
        <message>
            <source>The time frame for %1 was not stored.</source>
            <translation>Das Zeitfenster für %1 wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>The time frames for %1 were not stored.</source>
            <translation>Die Zeitfenster für %1 wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source> Please try again.</source>
            <translation> Bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>The time frame was not deleted; nothing was changed.</source>
            <translation>Das Zeitfenster wurde nicht gelöscht; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The user name</source>
            <translation>Der Benutzername</translation>
        </message>
        <message>
            <source>The setting Data/Folder in %1 must name the data folder by its full path, or by one beginning with ~/; %2.
Please correct it and start Ostrel again.</source>
            <translation>Die Einstellung Data/Folder in %1 muss den Datenordner mit seinem vollständigen Pfad angeben oder mit einem, der mit ~/ beginnt; %2.
Bitte korrigieren Sie sie und starten Sie Ostrel erneut.</translation>
        </message>
        <message>
            <source>it is empty</source>
            <translation>sie ist leer</translation>
        </message>
        <message>
            <source>the home folder is not known</source>
            <translation>der persönliche Ordner ist nicht bekannt</translation>
        </message>
        <message>
            <source>it is "%1"</source>
            <translation>sie lautet „%1“</translation>
        </message>
        <message>
            <source>cannot create %1: %2</source>
            <translation>%1 kann nicht angelegt werden: %2</translation>
        </message>
        <message>
            <source>the copy %1 did not pass its check: %2</source>
            <translation>die Kopie %1 hat die Prüfung nicht bestanden: %2</translation>
        </message>
        <message>
            <source>cannot name the copy %1: %2</source>
            <translation>der Kopie kann nicht der Name %1 gegeben werden: %2</translation>
        </message>
        <message>
            <source>cannot create the database file %1: %2</source>
            <translation>die Datenbankdatei %1 kann nicht angelegt werden: %2</translation>
        </message>
        <message>
            <source>Please enter the week number.</source>
            <translation>Bitte die Kalenderwoche eingeben.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::flags</name>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>J</translation>
        </message>
        <message>
            <source>N</source>
            <translation>N</translation>
        </message>
    </context>
    <context>
        <name>ostrel::forecast</name>
        <message>
            <source>1 more hour</source>
            <translation>1 Stunde mehr</translation>
        </message>
        <message>
            <source>%1 more hours</source>
            <translation>%1 Stunden mehr</translation>
        </message>
        <message>
            <source>; about %1 a week would finish on time</source>
            <translation>; mit etwa %1 pro Woche wäre es rechtzeitig fertig</translation>
        </message>
        <message>
            <source>; about %1 before the end date would finish on time</source>
            <translation>; mit etwa %1 bis zum Enddatum wäre es rechtzeitig fertig</translation>
        </message>
        <message>
            <source>1 late task</source>
            <translation>1 überfällige Aufgabe</translation>
        </message>
        <message>
            <source>%1 late tasks</source>
            <translation>%1 überfällige Aufgaben</translation>
        </message>
        <message>
            <source>; %1</source>
            <translation>; %1</translation>
        </message>
        <message>
            <source>nothing left to do</source>
            <translation>nichts mehr zu tun</translation>
        </message>
        <message>
            <source>the project has no time frames</source>
            <translation>das Projekt hat keine Zeitfenster</translation>
        </message>
        <message>
            <source>the time frames run out before the work is done</source>
            <translation>die Zeitfenster enden vor der Arbeit</translation>
        </message>
        <message>
            <source>%1 — on time</source>
            <translation>%1 — rechtzeitig</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 Tag</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 Tage</translation>
        </message>
        <message>
            <source>1 week</source>
            <translation>1 Woche</translation>
        </message>
        <message>
            <source>%1 weeks</source>
            <translation>%1 Wochen</translation>
        </message>
        <message>
            <source>%1 after the end date</source>
            <translation>%1 nach dem Enddatum</translation>
        </message>
        <message>
            <source>, which has passed</source>
            <translation>, das schon vorbei ist</translation>
        </message>
        <message>
            <source>the end date has passed</source>
            <translation>das Enddatum ist vorbei</translation>
        </message>
        <message>
            <source>%1 — %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Forecast finish: %1</source>
            <translation>Voraussichtlich fertig: %1</translation>
        </message>
        <message>
            <source>late: was due %1</source>
            <translation>überfällig: war fällig %1</translation>
        </message>
        <message>
            <source>late: ends %1</source>
            <translation>überfällig: endet %1</translation>
        </message>
        <message>
            <source>ends %1</source>
            <translation>endet %1</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmMenu</name>
        <message>
            <source>TrayIcon</source>
            <translation>Symbol im Benachrichtigungsfeld</translation>
        </message>
        <message>
            <source>Ostrel</source>
            <translation>Ostrel</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmReminder</name>
        <message>
            <source>REMINDER </source>
            <translation>ERINNERUNG </translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Einmalig</translation>
        </message>
        <message>
            <source>Single Reminder</source>
            <translation>Einmalige Erinnerung</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Daily Reminder</source>
            <translation>Tägliche Erinnerung</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Recurrent(Weekly Reminder)</source>
            <translation>Wiederkehrend (wöchentlich)</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Recurrent(Monthly Reminder)</source>
            <translation>Wiederkehrend (monatlich)</translation>
        </message>
        <message>
            <source>Annual</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>Recurrent(Annual Reminder)</source>
            <translation>Wiederkehrend (jährlich)</translation>
        </message>
        <message>
            <source>New Reminder.</source>
            <translation>Neue Erinnerung.</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>New Notes</source>
            <translation>Neue Notizen</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>End Date</source>
            <translation>Enddatum</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Day of Month</source>
            <translation>Tag im Monat</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>AM/PM wählen</translation>
        </message>
        <message>
            <source>AM or PM</source>
            <translation>AM oder PM</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add new Single/Recurrent Reminder.</source>
            <translation>Neue einmalige oder wiederkehrende Erinnerung anlegen.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;LÖSCHEN</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Reminder.</source>
            <translation>Einmalige oder wiederkehrende Erinnerung löschen.</translation>
        </message>
        <message>
            <source>To delete select reminder here and click delete above.</source>
            <translation>Zum Löschen hier die Erinnerung wählen und oben auf Löschen klicken.</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Erinnerungen</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;START</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Seite des Benutzers.</translation>
        </message>
        <message>
            <source>&amp;LATE TASK</source>
            <translation>Ü&amp;BERFÄLLIG</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Überfällige Aufgaben anzeigen.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;ZEITPLAN</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Wochen- und Tagespläne anzeigen.</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Datum wählen.</translation>
        </message>
        <message>
            <source>Start Date</source>
            <translation>Anfangsdatum</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Month/Day</source>
            <translation>Monat/Tag</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmSelection</name>
        <message>
            <source>Select Your Option</source>
            <translation>Bitte wählen</translation>
        </message>
        <message>
            <source>Ostrel Selection:</source>
            <translation>Ostrel-Auswahl:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmShortcut</name>
        <message>
            <source>Shortcut Option</source>
            <translation>Verknüpfungen</translation>
        </message>
        <message>
            <source>Create Shortcut</source>
            <translation>Verknüpfung anlegen</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Schreibtisch</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Autostart</translation>
        </message>
        <message>
            <source>Remove Shortcut</source>
            <translation>Verknüpfung entfernen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Set Default</source>
            <translation>Standard</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmTimeframe</name>
        <message>
            <source>TIME FRAMES</source>
            <translation>ZEITFENSTER</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Beginn:</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Zeitbedarf</translation>
        </message>
        <message>
            <source>Hrs.</source>
            <translation>Std.</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Verfügbar</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Einmalig</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Einmalige Zeitfenster</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Wiederkehrende Zeitfenster</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Datum wählen.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>KW</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Jahr.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Select week by week number.</source>
            <translation>Woche über die Kalenderwoche wählen.</translation>
        </message>
        <message>
            <source>Start hour</source>
            <translation>Anfangsstunde</translation>
        </message>
        <message>
            <source>End hour</source>
            <translation>Endstunde</translation>
        </message>
        <message>
            <source>Start hour AM/PM</source>
            <translation>Anfangsstunde AM/PM</translation>
        </message>
        <message>
            <source>End hour AM/PM</source>
            <translation>Endstunde AM/PM</translation>
        </message>
        <message>
            <source>&amp;VALIDATE</source>
            <translation>&amp;PRÜFEN</translation>
        </message>
        <message>
            <source>Add single/recurrent time frame.</source>
            <translation>Einmaliges oder wiederkehrendes Zeitfenster hinzufügen.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;LÖSCHEN</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Time-Frame.</source>
            <translation>Einmaliges oder wiederkehrendes Zeitfenster löschen.</translation>
        </message>
        <message>
            <source>To add Single Time-Frame.</source>
            <translation>Einmaliges Zeitfenster hinzufügen.</translation>
        </message>
        <message>
            <source>Weekly time frames</source>
            <translation>Wöchentliche Zeitfenster</translation>
        </message>
        <message>
            <source>Indicator</source>
            <translation>Legende</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>Current Project/Activity</source>
            <translation>Aktuelles Projekt/Tätigkeit</translation>
        </message>
        <message>
            <source>Available: white</source>
            <translation>Verfügbar: weiß</translation>
        </message>
        <message>
            <source>Not Available: light grey</source>
            <translation>Nicht verfügbar: hellgrau</translation>
        </message>
        <message>
            <source>Current Project/Activity: dark grey</source>
            <translation>Aktuelles Projekt/Tätigkeit: dunkelgrau</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;AUFGABEN</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Aufgaben gliedern.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;ERINNERUNG</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Erinnerungen in den Zeitplan aufnehmen.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;ZEITPLAN</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Wochen- und Tagespläne anzeigen.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;START</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Seite des Benutzers</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Tätigkeit</translation>
        </message>
        <message>
            <source>Current Project</source>
            <translation>Aktuelles Projekt</translation>
        </message>
        <message>
            <source>Current Activity</source>
            <translation>Aktuelle Tätigkeit</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>AM/PM wählen</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Use ALT key for multiple selections (adding time frames only).
Shift+click, or dragging down a column, selects several hours too.</source>
            <translation>Mit der Alt-Taste mehrere Felder wählen (nur beim Hinzufügen von Zeitfenstern).
Umschalt+Klick oder Ziehen in einer Spalte wählt ebenfalls mehrere Stunden.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcalendarfeed</name>
        <message>
            <source>Calendar feed</source>
            <translation>Kalender-Feed</translation>
        </message>
        <message>
            <source>CALENDAR FEED</source>
            <translation>KALENDER-FEED</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Benutzer:</translation>
        </message>
        <message>
            <source>The iCalendar file (.ics) that Ostrel keeps current; empty: no feed.</source>
            <translation>Die iCalendar-Datei (.ics), die Ostrel aktuell hält; leer: kein Feed.</translation>
        </message>
        <message>
            <source>&amp;File :</source>
            <translation>&amp;Datei:</translation>
        </message>
        <message>
            <source>&amp;Browse…</source>
            <translation>Durch&amp;suchen…</translation>
        </message>
        <message>
            <source>Choose the file of the feed.</source>
            <translation>Die Datei des Feeds wählen.</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Wie viele Wochen mit Aufgaben, ab heute.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Wochen mit Aufgaben:</translation>
        </message>
        <message>
            <source>Ostrel writes the tasks of the coming weeks and every reminder into this file at start and a second after each change of the plan. A calendar program that subscribes to the file, also through a synced folder, follows the plan.</source>
            <translation>Ostrel schreibt die Aufgaben der kommenden Wochen und alle Erinnerungen beim Start und eine Sekunde nach jeder Änderung des Plans in diese Datei. Ein Kalenderprogramm, das die Datei abonniert, auch über einen synchronisierten Ordner, folgt dem Plan.</translation>
        </message>
        <message>
            <source>&amp;Turn off</source>
            <translation>Auss&amp;chalten</translation>
        </message>
        <message>
            <source>Stop keeping a calendar feed.</source>
            <translation>Keinen Kalender-Feed mehr führen.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>iCalendar-Dateien (*.ics)</translation>
        </message>
        <message>
            <source>Please enter the whole path of the file, from &quot;/&quot; on.</source>
            <translation>Bitte den ganzen Pfad der Datei angeben, ab „/“.</translation>
        </message>
        <message>
            <source>The setting could not be written to %1.</source>
            <translation>Die Einstellung konnte nicht in %1 geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcolorpicker</name>
        <message>
            <source>SET COLOR</source>
            <translation>FARBE</translation>
        </message>
        <message>
            <source>Project/Activity</source>
            <translation>Projekt/Tätigkeit</translation>
        </message>
        <message>
            <source>Click or drag to pick a colour; the arrow keys move the pick point, with Shift in larger steps.</source>
            <translation>Klicken oder ziehen, um eine Farbe zu wählen; die Pfeiltasten bewegen den Punkt, mit Umschalt in größeren Schritten.</translation>
        </message>
        <message>
            <source>Colour spectrum</source>
            <translation>Farbspektrum</translation>
        </message>
        <message>
            <source>Colour %1: %2</source>
            <translation>Farbe %1: %2</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Stored colour</source>
            <translation>Bisher</translation>
        </message>
        <message>
            <source>Chosen colour</source>
            <translation>Neue Farbe</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmdailyschedule</name>
        <message>
            <source>DAILY SCHEDULE</source>
            <translation>TAGESPLAN</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Tag:</translation>
        </message>
        <message>
            <source>Daily schedule</source>
            <translation>Tagesplan</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;DRUCKEN</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Den Tagesplan drucken.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Als &amp;PDF</translation>
        </message>
        <message>
            <source>Save the daily schedule report as a PDF file.</source>
            <translation>Den Tagesplan als PDF-Datei speichern.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Damit die Farben im Ausdruck erscheinen, muss der Browser Hintergrundfarben drucken. Bitte im Druckdialog des Browsers „Hintergrundgrafiken“ ankreuzen.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Double click on "no" to check off finished tasks.</source>
            <translation>Doppelklick auf „Nein“ hakt erledigte Aufgaben ab.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Um „Erledigt“ einer Aufgabe zu ändern, das Kästchen in der Spalte „Erledigt“ anklicken.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmexportcalendar</name>
        <message>
            <source>EXPORT CALENDAR</source>
            <translation>KALENDER EXPORTIEREN</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Benutzer:</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Wie viele Wochen mit Aufgaben, ab heute.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Wochen mit Aufgaben:</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder, with its alarm, as an iCalendar file (.ics) that calendar programs import.</source>
            <translation>Die in die kommenden Wochen eingeplanten Aufgaben und alle Erinnerungen mit ihrem Alarm, als iCalendar-Datei (.ics), die Kalenderprogramme importieren.</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exportieren…</translation>
        </message>
        <message>
            <source>Choose the file and write the calendar.</source>
            <translation>Datei wählen und den Kalender schreiben.</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Export calendar</source>
            <translation>Kalender exportieren</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>iCalendar-Dateien (*.ics)</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmhelp</name>
        <message>
            <source>Ostrel Help</source>
            <translation>Ostrel-Hilfe</translation>
        </message>
        <message>
            <source>Guide toolbar</source>
            <translation>Werkzeugleiste der Anleitung</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vor</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>Weitersuchen</translation>
        </message>
        <message>
            <source>Find previous</source>
            <translation>Rückwärts suchen</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Hilfetext</translation>
        </message>
        <message>
            <source>Enter or F3: the next place; Shift+Enter or Shift+F3: the one before.</source>
            <translation>Eingabe oder F3: nächste Stelle; Umschalt+Eingabe oder Umschalt+F3: vorige.</translation>
        </message>
        <message>
            <source>F&amp;ind:</source>
            <translation>Su&amp;chen:</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Vorige</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Nächste</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Esc</source>
            <translation>Esc</translation>
        </message>
        <message>
            <source>Went on from the end</source>
            <translation>Vom Ende her fortgesetzt</translation>
        </message>
        <message>
            <source>Went on from the top</source>
            <translation>Vom Anfang her fortgesetzt</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>Nicht gefunden</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmlatetask</name>
        <message>
            <source>LATE TASKS</source>
            <translation>ÜBERFÄLLIGE AUFGABEN</translation>
        </message>
        <message>
            <source>Today :</source>
            <translation>Heute:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Tag:</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Um „Erledigt“ einer Aufgabe zu ändern, das Kästchen in der Spalte „Erledigt“ anklicken.</translation>
        </message>
        <message>
            <source>Late tasks</source>
            <translation>Überfällige Aufgaben</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;DRUCKEN</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Den Tagesplan drucken.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Als &amp;PDF</translation>
        </message>
        <message>
            <source>Save the late tasks report as a PDF file.</source>
            <translation>Die überfälligen Aufgaben als PDF-Datei speichern.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for print-outs. Tick "Background graphics" in your browser's print dialog.</source>
            <translation>Für farbige Ausdrucke muss der Browser Hintergrundfarben drucken. Im Druckdialog des Browsers „Hintergrundgrafiken“ ankreuzen.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Proj.-Farbe</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpassword</name>
        <message>
            <source>Database password</source>
            <translation>Datenbankpasswort</translation>
        </message>
        <message>
            <source>&amp;Current password:</source>
            <translation>A&amp;ktuelles Passwort:</translation>
        </message>
        <message>
            <source>&amp;New password:</source>
            <translation>&amp;Neues Passwort:</translation>
        </message>
        <message>
            <source>New password &amp;again:</source>
            <translation>Neues Passwort &amp;wiederholen:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Enter the current password, then the new one twice. Leave the new one empty to remove the lock.</source>
            <translation>Das aktuelle Passwort eingeben, dann zweimal das neue. Bleibt das neue leer, wird die Sperre aufgehoben.</translation>
        </message>
        <message>
            <source>The database has no password. Enter one twice to lock it.</source>
            <translation>Die Datenbank hat kein Passwort. Zum Sperren zweimal eines eingeben.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrem</name>
        <message>
            <source>REMINDER MESSAGE</source>
            <translation>ERINNERUNG</translation>
        </message>
        <message>
            <source>REMINDER</source>
            <translation>ERINNERUNG</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Tag:</translation>
        </message>
        <message>
            <source>Time :</source>
            <translation>Uhrzeit:</translation>
        </message>
        <message>
            <source>Reminders due</source>
            <translation>Fällige Erinnerungen</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Remind Me Later</source>
            <translation>Später erinnern</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrestore</name>
        <message>
            <source>Restore from backup</source>
            <translation>Aus Sicherung wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Backups of the database:</source>
            <translation>&amp;Sicherungen der Datenbank:</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Sicherungen eines Plans auf einem Datenbankserver werden mit den Werkzeugen des Servers (pg_dump) angelegt und zurückgespielt, nicht von Ostrel.</translation>
        </message>
        <message>
            <source>Ostrel has made no backup of the database yet.</source>
            <translation>Ostrel hat noch keine Sicherung der Datenbank angelegt.</translation>
        </message>
        <message>
            <source>Please select a backup.</source>
            <translation>Bitte eine Sicherung wählen.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmschedule</name>
        <message>
            <source>SCHEDULE</source>
            <translation>ZEITPLAN</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Einmalig</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Einmalige Zeitfenster</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Wiederkehrende Zeitfenster</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Datum wählen.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>KW</translation>
        </message>
        <message>
            <source>Week No.</source>
            <translation>KW</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Jahr.</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>View corresponding week</source>
            <translation>Diese Woche anzeigen</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;DRUCKEN</translation>
        </message>
        <message>
            <source>Print selected week</source>
            <translation>Gewählte Woche drucken</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Als &amp;PDF</translation>
        </message>
        <message>
            <source>Save the selected week as a PDF file.</source>
            <translation>Die gewählte Woche als PDF-Datei speichern.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;ERINNERUNG</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Erinnerungen in den Zeitplan aufnehmen.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;START</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Seite des Benutzers.</translation>
        </message>
        <message>
            <source>Year :</source>
            <translation>Jahr:</translation>
        </message>
        <message>
            <source>Week No. :</source>
            <translation>KW:</translation>
        </message>
        <message>
            <source>Double click on column to view corresponding day's schedule.</source>
            <translation>Doppelklick auf eine Spalte zeigt den Tagesplan dieses Tages.</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Woche</translation>
        </message>
        <message>
            <source>Activity Name</source>
            <translation>Tätigkeit</translation>
        </message>
        <message>
            <source>Activities</source>
            <translation>Tätigkeiten</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projekte</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Damit die Farben im Ausdruck erscheinen, muss der Browser Hintergrundfarben drucken. Bitte im Druckdialog des Browsers „Hintergrundgrafiken“ ankreuzen.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Sign</source>
            <translation>Zeichen</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmtask</name>
        <message>
            <source>TASK BREAKDOWN</source>
            <translation>AUFGABENGLIEDERUNG</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Beginn:</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Zeitbedarf</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Verfügbar</translation>
        </message>
        <message>
            <source>Select parent tasks here.</source>
            <translation>Hier die übergeordnete Aufgabe wählen.</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>GLIEDERUNG</translation>
        </message>
        <message>
            <source>&lt;span style="color:%1"&gt;*&lt;/span&gt; Double-click on the icon to expand the outline.</source>
            <translation>&lt;span style="color:%1"&gt;*&lt;/span&gt; Doppelklick auf das Symbol klappt die Gliederung auf.</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>New Subtask.</source>
            <translation>Neue Unteraufgabe.</translation>
        </message>
        <message>
            <source>New Subtask</source>
            <translation>Neue Unteraufgabe</translation>
        </message>
        <message>
            <source>Notes.</source>
            <translation>Notizen.</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Hour.</source>
            <translation>Stunden.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Minute.</source>
            <translation>Minuten.</translation>
        </message>
        <message>
            <source>Hrs.</source>
            <translation>Std.</translation>
        </message>
        <message>
            <source>Min.</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Endaufgabe</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Endaufgabe.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add/Edit Subtask.</source>
            <translation>Unteraufgabe hinzufügen/ändern.</translation>
        </message>
        <message>
            <source>To edit, select item in Subtask list.</source>
            <translation>Zum Ändern einen Eintrag der Unteraufgabenliste wählen.</translation>
        </message>
        <message>
            <source>Subtask List</source>
            <translation>Unteraufgaben</translation>
        </message>
        <message>
            <source>Task's order.</source>
            <translation>Reihenfolge der Aufgabe.</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Nr.</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Setzen</translation>
        </message>
        <message>
            <source>Set task order.</source>
            <translation>Reihenfolge der Aufgabe setzen.</translation>
        </message>
        <message>
            <source>/\</source>
            <translation>/\</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>\/</source>
            <translation>\/</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;LÖSCHEN</translation>
        </message>
        <message>
            <source>Delete subtask     </source>
            <translation>Unteraufgabe löschen</translation>
        </message>
        <message>
            <source>FRAMES</source>
            <translation>ZEITFENSTER</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Dem Projekt oder der Tätigkeit Zeitfenster zuweisen.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;ZEITPLAN</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Wochen- und Tagespläne anzeigen.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;START</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Seite des Benutzers.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserhome</name>
        <message>
            <source> HOME</source>
            <translation> START</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Tätigkeit</translation>
        </message>
        <message>
            <source>Click to select. Double click to enter modifications below.</source>
            <translation>Klicken zum Wählen. Doppelklick, um unten Änderungen einzugeben.</translation>
        </message>
        <message>
            <source>Projects and activities</source>
            <translation>Projekte und Tätigkeiten</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>Add Project/Activity</source>
            <translation>Projekt/Tätigkeit hinzufügen</translation>
        </message>
        <message>
            <source>New Activity/Projects name.</source>
            <translation>Name der neuen Tätigkeit bzw. des neuen Projekts.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Select start date.</source>
            <translation>Anfangsdatum wählen.</translation>
        </message>
        <message>
            <source>Start date</source>
            <translation>Anfangsdatum</translation>
        </message>
        <message>
            <source>Select end date.</source>
            <translation>Enddatum wählen.</translation>
        </message>
        <message>
            <source>End date</source>
            <translation>Enddatum</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>To add Activity/Project.</source>
            <translation>Tätigkeit/Projekt hinzufügen.</translation>
        </message>
        <message>
            <source>&amp;EDIT</source>
            <translation>Ä&amp;NDERN</translation>
        </message>
        <message>
            <source>Confirm changes</source>
            <translation>Änderungen übernehmen</translation>
        </message>
        <message>
            <source>SET COLOR</source>
            <translation>FARBE</translation>
        </message>
        <message>
            <source>Assign color to selected project or activity.</source>
            <translation>Dem gewählten Projekt oder der Tätigkeit eine Farbe geben.</translation>
        </message>
        <message>
            <source>&amp;FRAMES</source>
            <translation>ZEIT&amp;FENSTER</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Dem Projekt oder der Tätigkeit Zeitfenster zuweisen.</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;AUFGABEN</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Aufgaben gliedern.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;ERINNERUNG</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Erinnerungen in den Zeitplan aufnehmen.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;ZEITPLAN</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Wochen- und Tagespläne anzeigen.</translation>
        </message>
        <message>
            <source>&amp;LATE TASKS</source>
            <translation>Ü&amp;BERFÄLLIG</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Überfällige Aufgaben anzeigen.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;LÖSCHEN</translation>
        </message>
        <message>
            <source>Delete project or activity.</source>
            <translation>Projekt oder Tätigkeit löschen.</translation>
        </message>
        <message>
            <source>Productivity</source>
            <translation>Produktivität</translation>
        </message>
        <message>
            <source>               Are you sure ?
All the related information will be deleted.</source>
            <translation>Sind Sie sicher?
Alle zugehörigen Angaben werden gelöscht.</translation>
        </message>
        <message>
            <source>Please select Project or Activity.</source>
            <translation>Bitte Projekt oder Tätigkeit wählen.</translation>
        </message>
        <message>
            <source>Please select the Project or Activity.</source>
            <translation>Bitte das Projekt oder die Tätigkeit wählen.</translation>
        </message>
        <message>
            <source>No dice!</source>
            <translation>Nichts zu machen!</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserselect</name>
        <message>
            <source>USER SELECTION</source>
            <translation>BENUTZERWAHL</translation>
        </message>
        <message>
            <source>Select user.</source>
            <translation>Benutzer wählen.</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Benutzer</translation>
        </message>
        <message>
            <source>Select a user</source>
            <translation>Einen Benutzer wählen</translation>
        </message>
        <message>
            <source>No users yet: type a name under Add User and press OK.</source>
            <translation>Noch keine Benutzer: unter „Benutzer hinzufügen“ einen Namen eingeben und OK drücken.</translation>
        </message>
        <message>
            <source>&amp;USER HOME</source>
            <translation>&amp;BENUTZERSEITE</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Seite des Benutzers</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;LÖSCHEN</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Benutzer löschen</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>Benutzer hinzufügen</translation>
        </message>
        <message>
            <source>New user name.</source>
            <translation>Name des neuen Benutzers.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add New User</source>
            <translation>Neuen Benutzer hinzufügen</translation>
        </message>
        <message>
            <source>Opens the home page in the web browser.</source>
            <translation>Öffnet die Homepage im Webbrowser.</translation>
        </message>
        <message>
            <source>Come visit !</source>
            <translation>Besuchen Sie uns!</translation>
        </message>
        <message>
            <source>Please select User.</source>
            <translation>Bitte Benutzer wählen.</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Ungültiger Benutzer.</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>Sind Sie sicher?</translation>
        </message>
    </context>
    <context>
        <name>ostrel::pdf</name>
        <message>
            <source>The PDF file could not be written to %1: %2.</source>
            <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden: %2.</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Als PDF speichern</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>The PDF file was saved as %1, but no program could open it.</source>
            <translation>Die PDF-Datei wurde als %1 gespeichert, aber kein Programm konnte sie öffnen.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::CalendarPublisher</name>
        <message>
            <source>Publish to calendar</source>
            <translation>In Kalender veröffentlichen</translation>
        </message>
        <message>
            <source>Password of %1 on the calendar server %2:</source>
            <translation>Passwort von %1 auf dem Kalenderserver %2:</translation>
        </message>
        <message>
            <source>Publishing to the calendar waits for its password: enter it under Options › Publish to calendar…</source>
            <translation>Die Veröffentlichung im Kalender wartet auf das Passwort: Geben Sie es unter Optionen › In Kalender veröffentlichen… ein.</translation>
        </message>
        <message>
            <source>Publishing has stopped, but not all of Ostrel&apos;s events could be removed from the calendar at %1 (%2); remove them with the calendar program.</source>
            <translation>Die Veröffentlichung ist beendet, aber nicht alle Termine von Ostrel konnten aus dem Kalender unter %1 entfernt werden (%2); entfernen Sie sie mit dem Kalenderprogramm.</translation>
        </message>
        <message>
            <source>The calendar server at %1 did not accept the user name and password. Enter them again under Options › Publish to calendar….</source>
            <translation>Der Kalenderserver unter %1 hat Benutzername und Passwort nicht angenommen. Geben Sie sie unter Optionen › In Kalender veröffentlichen… erneut ein.</translation>
        </message>
        <message>
            <source>No calendar for events was found at %1. Give the address of a calendar, or of your account on the server, under Options › Publish to calendar….</source>
            <translation>Unter %1 wurde kein Kalender für Termine gefunden. Geben Sie unter Optionen › In Kalender veröffentlichen… die Adresse eines Kalenders oder Ihres Kontos auf dem Server an.</translation>
        </message>
        <message>
            <source>The calendar&apos;s address %1 cannot be used: it must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>Die Adresse des Kalenders %1 kann nicht verwendet werden: Sie muss mit https:// beginnen (http:// nur für einen Server auf diesem Computer) und darf weder Benutzername noch Passwort enthalten.</translation>
        </message>
        <message>
            <source>Calendar published at %1; the server refused %2 events.</source>
            <translation>Kalender um %1 veröffentlicht; der Server hat %2 Termine abgelehnt.</translation>
        </message>
        <message>
            <source>Calendar published at %1.</source>
            <translation>Kalender um %1 veröffentlicht.</translation>
        </message>
        <message>
            <source>Calendar not reached (%1): %2 changes wait, next try at %3.</source>
            <translation>Kalender nicht erreicht (%1): %2 Änderungen warten, nächster Versuch um %3.</translation>
        </message>
        <message>
            <source>The calendar server refused the changes (%1): %2 changes wait, next try at %3.</source>
            <translation>Der Kalenderserver hat die Änderungen abgelehnt (%1): %2 Änderungen warten, nächster Versuch um %3.</translation>
        </message>
        <message>
            <source>Publishing stopped: the server did not accept the user name and password.</source>
            <translation>Veröffentlichung angehalten: Der Server hat Benutzername und Passwort nicht angenommen.</translation>
        </message>
        <message>
            <source>Publishing stopped: no calendar found.</source>
            <translation>Veröffentlichung angehalten: kein Kalender gefunden.</translation>
        </message>
        <message>
            <source>Publishing stopped: the address cannot be used.</source>
            <translation>Veröffentlichung angehalten: Die Adresse kann nicht verwendet werden.</translation>
        </message>
        <message>
            <source>Publishing to the calendar…</source>
            <translation>Veröffentlichung im Kalender…</translation>
        </message>
        <message>
            <source>Removing Ostrel&apos;s events from the calendar…</source>
            <translation>Die Termine von Ostrel werden aus dem Kalender entfernt…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpublishcalendar</name>
        <message>
            <source>Publish to calendar</source>
            <translation>In Kalender veröffentlichen</translation>
        </message>
        <message>
            <source>PUBLISH TO CALENDAR</source>
            <translation>IN KALENDER VERÖFFENTLICHEN</translation>
        </message>
        <message>
            <source>The address of a CalDAV calendar, or of your account on the server (Nextcloud, Radicale, Fastmail, iCloud …).</source>
            <translation>Die Adresse eines CalDAV-Kalenders oder Ihres Kontos auf dem Server (Nextcloud, Radicale, Fastmail, iCloud …).</translation>
        </message>
        <message>
            <source>Calendar &amp;address :</source>
            <translation>&amp;Adresse des Kalenders:</translation>
        </message>
        <message>
            <source>&amp;User name :</source>
            <translation>&amp;Benutzername:</translation>
        </message>
        <message>
            <source>&amp;Password :</source>
            <translation>&amp;Passwort:</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder are kept on the calendar as events, within a minute of each change. Your own events there are never changed. The password is kept in the desktop&apos;s secret store, or until Ostrel ends where there is none.</source>
            <translation>Die Aufgaben der kommenden Wochen und jede Erinnerung werden als Termine im Kalender gehalten, binnen einer Minute nach jeder Änderung. Ihre eigenen Termine dort werden nie verändert. Das Passwort wird im Schlüsselbund des Desktops aufbewahrt oder, wo es keinen gibt, bis Ostrel endet.</translation>
        </message>
        <message>
            <source>Publishing status</source>
            <translation>Stand der Veröffentlichung</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Stop publishing</source>
            <translation>Veröffentlichung b&amp;eenden</translation>
        </message>
        <message>
            <source>Remove Ostrel&apos;s events from the calendar and forget it.</source>
            <translation>Die Termine von Ostrel aus dem Kalender entfernen und den Kalender vergessen.</translation>
        </message>
        <message>
            <source>(kept)</source>
            <translation>(aufbewahrt)</translation>
        </message>
        <message>
            <source>The calendar&apos;s address must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>Die Adresse des Kalenders muss mit https:// beginnen (http:// nur für einen Server auf diesem Computer) und darf weder Benutzername noch Passwort enthalten.</translation>
        </message>
        <message>
            <source>Enter your user name on the calendar server.</source>
            <translation>Geben Sie Ihren Benutzernamen auf dem Kalenderserver ein.</translation>
        </message>
        <message>
            <source>Enter your password on the calendar server.</source>
            <translation>Geben Sie Ihr Passwort auf dem Kalenderserver ein.</translation>
        </message>
        <message>
            <source>Stop publishing? Ostrel&apos;s events are removed from the calendar; your own events there stay.</source>
            <translation>Veröffentlichung beenden? Die Termine von Ostrel werden aus dem Kalender entfernt; Ihre eigenen Termine dort bleiben.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::reports</name>
        <message>
            <source>Print Page?</source>
            <translation>Seite drucken?</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Date : </source>
            <translation>Datum: </translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Tag:</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Erledigt</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Aufgabe</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Daily Report</source>
            <translation>Tagesbericht</translation>
        </message>
        <message>
            <source>Daily Schedule</source>
            <translation>Tagesplan</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Erinnerung</translation>
        </message>
        <message>
            <source>Weekly Report</source>
            <translation>Wochenbericht</translation>
        </message>
        <message>
            <source>Weekly Schedule</source>
            <translation>Wochenplan</translation>
        </message>
        <message>
            <source>Year: </source>
            <translation>Jahr: </translation>
        </message>
        <message>
            <source>Week No.:</source>
            <translation>Woche Nr.:</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Tätigkeit</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>%1 %2 week %3</source>
            <translation>%1 %2, Woche %3</translation>
        </message>
        <message>
            <source>Late Tasks Report</source>
            <translation>Bericht der überfälligen Aufgaben</translation>
        </message>
        <message>
            <source>Late Tasks</source>
            <translation>Überfällige Aufgaben</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Projektfarbe</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
    </context>
</TS>
