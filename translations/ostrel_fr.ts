<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>ostrel::CalendarFeed</name>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>le dossier %1 n'existe pas</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>le dossier %1 ou le fichier n'est pas accessible en écriture (%2)</translation>
        </message>
        <message>
            <source>The calendar feed could not be written to %1: %2.</source>
            <translation>Le flux de calendrier n'a pas pu être écrit dans %1 : %2.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::MDIForm1</name>
        <message>
            <source>Agenda</source>
            <translation>Agenda</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>User Home</source>
            <translation>Accueil utilisateur</translation>
        </message>
        <message>
            <source>&amp;User Select</source>
            <translation>Choix de l'&amp;utilisateur</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tâche</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planning</translation>
        </message>
        <message>
            <source>Export calendar…</source>
            <translation>Exporter le calendrier…</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Sommaire</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Create Shortcuts</source>
            <translation>Créer les raccourcis</translation>
        </message>
        <message>
            <source>Remove Shortcuts</source>
            <translation>Supprimer les raccourcis</translation>
        </message>
        <message>
            <source>Database password…</source>
            <translation>Mot de passe de la base…</translation>
        </message>
        <message>
            <source>Restore from backup…</source>
            <translation>Restaurer une sauvegarde…</translation>
        </message>
        <message>
            <source>Calendar feed…</source>
            <translation>Flux de calendrier…</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Les sauvegardes d'un plan sur un serveur de bases de données se font et se restaurent avec les outils du serveur (pg_dump), pas avec Ostrel.</translation>
        </message>
        <message>
            <source>Main toolbar</source>
            <translation>Barre d'outils principale</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Utilisateur</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Saving Time</source>
            <translation>Gagner du temps</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Utilisateur non valide.</translation>
        </message>
        <message>
            <source>Are you sure you want to quit?</source>
            <translation>Voulez-vous vraiment quitter ?</translation>
        </message>
        <message>
            <source>Publish to calendar…</source>
            <translation>Publier dans un calendrier…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderScreen</name>
        <message>
            <source>This screen comes with a later version of Ostrel.</source>
            <translation>Cet écran arrivera dans une version ultérieure d'Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderWindow</name>
        <message>
            <source>This window comes with a later version of Ostrel.</source>
            <translation>Cette fenêtre arrivera dans une version ultérieure d'Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::app</name>
        <message>
            <source>The change could not be written; nothing was changed.</source>
            <translation>La modification n'a pas pu être enregistrée ; rien n'a été changé.</translation>
        </message>
        <message>
            <source>Nothing was changed. Please try again.</source>
            <translation>Rien n'a été changé. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>An unknown error ended Ostrel.</source>
            <translation>Une erreur inconnue a arrêté Ostrel.</translation>
        </message>
        <message>
            <source>Ostrel cannot make its data folder %1.</source>
            <translation>Ostrel ne peut pas créer son dossier de données %1.</translation>
        </message>
        <message>
            <source>Ostrel is already running with the database in %1.
Only one Ostrel can use a database at a time.</source>
            <translation>Ostrel est déjà ouvert avec la base de données de %1.
Une base de données ne peut servir qu'à un seul Ostrel à la fois.</translation>
        </message>
        <message>
            <source>Ostrel cannot write in its data folder %1: permission denied.
Choose a folder you may write in (Data/Folder in the settings).</source>
            <translation>Ostrel ne peut pas écrire dans son dossier de données %1 : permission refusée.
Choisissez un dossier où vous pouvez écrire (Data/Folder dans les réglages).</translation>
        </message>
        <message>
            <source>Ostrel cannot write its lock file in its data folder %1. The disk may be full.</source>
            <translation>Ostrel ne peut pas écrire son fichier de verrou dans son dossier de données %1. Le disque est peut-être plein.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::commandline</name>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argument inattendu « %1 ».</translation>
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
            <translation>Utilisation : ostrel [OPTION]
Planifier projets, plages horaires et rappels. Sans option, Ostrel ouvre ses
fenêtres.

  -h, --help                       afficher cette aide et quitter
  -v, --version                    afficher les versions d'Ostrel et de ses
                                   bibliothèques de bases de données et quitter
      --copy-to CONNEXION          copier le plan du dossier de données dans une
                                   base vide sur un serveur PostgreSQL
      --copy-from CONNEXION FICHIER
                                   copier le plan d'un serveur dans le nouveau
                                   fichier de base de données FICHIER

Les options propres à Qt (-platform, -style, -session, ...) s'emploient comme
Qt les décrit.
Code de sortie : 0 si terminé, 1 si une copie ou le démarrage a échoué,
2 pour une ligne de commande erronée.
Voir ostrel(1) pour les fichiers qu'utilise Ostrel et ses réglages.
</translation>
        </message>
        <message>
            <source>usage: ostrel --copy-to CONNECTION
       ostrel --copy-from CONNECTION FILE
</source>
            <translation>utilisation : ostrel --copy-to CONNEXION
               ostrel --copy-from CONNEXION FICHIER
</translation>
        </message>
        <message>
            <source>Copying table %1 of %2: %3 rows</source>
            <translation>Copie de la table %1 sur %2 : %3 lignes</translation>
        </message>
        <message>
            <source>Copied %1 rows in %2 tables to %3.</source>
            <translation>%1 lignes de %2 tables copiées vers %3.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::core</name>
        <message>
            <source>The connection to the database server %1 broke: %2</source>
            <translation>La connexion au serveur de bases de données %1 a été interrompue : %2</translation>
        </message>
        <message>
            <source>Ostrel could not send a request to the database server %1: %2</source>
            <translation>Ostrel n&apos;a pas pu envoyer de requête au serveur de bases de données %1 : %2</translation>
        </message>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>le dossier %1 n'existe pas</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>le dossier %1 ou le fichier n'est pas accessible en écriture (%2)</translation>
        </message>
        <message>
            <source>Kelvane</source>
            <translation>Kelvane</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>Êtes-vous sûr ?</translation>
        </message>
        <message>
            <source>A frame's times must be written like "09 AM" or "12 PM".</source>
            <translation>Les heures d'une plage s'écrivent comme « 09 AM » ou « 12 PM ».</translation>
        </message>
        <message>
            <source>Can not break-down further.</source>
            <translation>Impossible de décomposer davantage.</translation>
        </message>
        <message>
            <source>Does not qualify for Final Task.</source>
            <translation>Ne peut pas être une tâche finale.</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Tâche finale.</translation>
        </message>
        <message>
            <source>Final task.</source>
            <translation>Tâche finale.</translation>
        </message>
        <message>
            <source>Following Name already exists.</source>
            <translation>Ce nom existe déjà.</translation>
        </message>
        <message>
            <source>Following user name is already exist.</source>
            <translation>Ce nom d'utilisateur existe déjà.</translation>
        </message>
        <message>
            <source>Invalid Date.  End Date should be later or equal to Start Date.</source>
            <translation>Date non valide. La date de fin doit être égale ou postérieure à la date de début.</translation>
        </message>
        <message>
            <source>Invalid Duration.: End Time should be later or equal to Start Time.</source>
            <translation>Durée non valide : l'heure de fin doit être égale ou postérieure à l'heure de début.</translation>
        </message>
        <message>
            <source>Invalid Year Range.  Please enter between 1753-9999.</source>
            <translation>Année non valide. Saisissez une année entre 1753 et 9999.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh.</source>
            <translation>Saisie non valide. Saisissez hh.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter yyyy.</source>
            <translation>Saisie non valide. Saisissez aaaa.</translation>
        </message>
        <message>
            <source>Invalid hour.  Please enter less than 1000.</source>
            <translation>Heures non valides. Saisissez moins de 1000.</translation>
        </message>
        <message>
            <source>Invalid minute.  Please enter less than 60.</source>
            <translation>Minutes non valides. Saisissez moins de 60.</translation>
        </message>
        <message>
            <source>Please add Time Frames or postpone End Date.</source>
            <translation>Ajoutez des plages horaires ou repoussez la date de fin.</translation>
        </message>
        <message>
            <source>Please enter Project or Activity.</source>
            <translation>Saisissez un projet ou une activité.</translation>
        </message>
        <message>
            <source>Please enter Reminder.</source>
            <translation>Saisissez le rappel.</translation>
        </message>
        <message>
            <source>Please enter User.</source>
            <translation>Saisissez l'utilisateur.</translation>
        </message>
        <message>
            <source>Please enter date within project scope.</source>
            <translation>Saisissez une date comprise dans la durée du projet.</translation>
        </message>
        <message>
            <source>Please enter the Project or Activity.</source>
            <translation>Saisissez le projet ou l'activité.</translation>
        </message>
        <message>
            <source>Please enter the new password.</source>
            <translation>Saisissez le nouveau mot de passe.</translation>
        </message>
        <message>
            <source>Please enter valid order.</source>
            <translation>Saisissez un ordre valide.</translation>
        </message>
        <message>
            <source>Please insert Subtask name.</source>
            <translation>Saisissez le nom de la sous-tâche.</translation>
        </message>
        <message>
            <source>Please select AM/PM.</source>
            <translation>Choisissez AM/PM.</translation>
        </message>
        <message>
            <source>Please select date.</source>
            <translation>Choisissez une date.</translation>
        </message>
        <message>
            <source>Please select the Reminder from the list.</source>
            <translation>Choisissez le rappel dans la liste.</translation>
        </message>
        <message>
            <source>Please select the month day.</source>
            <translation>Choisissez le jour du mois.</translation>
        </message>
        <message>
            <source>Restore one of Ostrel's backups of the database now?</source>
            <translation>Restaurer maintenant une des sauvegardes de la base faites par Ostrel ?</translation>
        </message>
        <message>
            <source>Select item in subtask list.</source>
            <translation>Choisissez une ligne de la liste des sous-tâches.</translation>
        </message>
        <message>
            <source>The current password is not right.</source>
            <translation>Le mot de passe actuel n'est pas le bon.</translation>
        </message>
        <message>
            <source>The day of a weekly frame must be 1 (Sunday) to 7.</source>
            <translation>Le jour d'une plage hebdomadaire doit aller de 1 (dimanche) à 7.</translation>
        </message>
        <message>
            <source>The new password and its repetition differ.</source>
            <translation>Le nouveau mot de passe et sa confirmation diffèrent.</translation>
        </message>
        <message>
            <source>The new password could not be written to the settings; nothing was changed.</source>
            <translation>Le nouveau mot de passe n'a pas pu être écrit dans les réglages ; rien n'a été changé.</translation>
        </message>
        <message>
            <source>The plan is on a database server: its backups are made and restored with the server's own tools (pg_dump), not by Ostrel.
Nothing was changed.</source>
            <translation>Le plan est sur un serveur de bases de données : ses sauvegardes se font et se restaurent avec les outils du serveur (pg_dump), pas avec Ostrel.
Rien n'a été changé.</translation>
        </message>
        <message>
            <source>The task tree of this project is damaged: some tasks are stored twice or are their own parent. They are left out of the outline, the ranks and the time needed.</source>
            <translation>L'arbre des tâches de ce projet est endommagé : certaines tâches sont enregistrées deux fois ou sont leur propre parent. Elles sont omises du plan, des rangs et du temps requis.</translation>
        </message>
        <message>
            <source>White or gray time frames cannot be deleted.<byte value="xd" />
Please read help file (CTRL-F1) for more details.</source>
            <translation>Les plages blanches ou grises ne peuvent pas être supprimées.
Voir l'aide (Ctrl+F1) pour plus de détails.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh :mm.</source>
            <translation>Saisie non valide. Saisissez hh:mm.</translation>
        </message>
        <message>
            <source>The database has no password now.</source>
            <translation>La base de données n'a plus de mot de passe.</translation>
        </message>
        <message>
            <source>The database is locked with the new password now.</source>
            <translation>La base de données est maintenant verrouillée par le nouveau mot de passe.</translation>
        </message>
        <message>
            <source>Following time already exists.</source>
            <translation>Cette heure existe déjà.</translation>
        </message>
        <message>
            <source>Following Time Frame already exists.</source>
            <translation>Cette plage horaire existe déjà.</translation>
        </message>
        <message>
            <source>The name</source>
            <translation>Le nom</translation>
        </message>
        <message>
            <source>Nothing was deleted.</source>
            <translation>Rien n'a été supprimé.</translation>
        </message>
        <message>
            <source>The reminder</source>
            <translation>Le rappel</translation>
        </message>
        <message>
            <source>The notes</source>
            <translation>Les notes</translation>
        </message>
        <message>
            <source>The calendar could not be written to %1: %2.</source>
            <translation>Le calendrier n'a pas pu être écrit dans %1 : %2.</translation>
        </message>
        <message>
            <source>The calendar was written to %1: %2 and %3.</source>
            <translation>Le calendrier a été écrit dans %1 : %2 et %3.</translation>
        </message>
        <message>
            <source>%1 task</source>
            <translation>%1 tâche</translation>
        </message>
        <message>
            <source>%1 tasks</source>
            <translation>%1 tâches</translation>
        </message>
        <message>
            <source>%1 reminder</source>
            <translation>%1 rappel</translation>
        </message>
        <message>
            <source>%1 reminders</source>
            <translation>%1 rappels</translation>
        </message>
        <message>
            <source>The report could not be written to %1: %2.</source>
            <translation>Le rapport n'a pas pu être écrit dans %1 : %2.</translation>
        </message>
        <message>
            <source>The report was written to %1, but no program could be found to open it.</source>
            <translation>Le rapport a été écrit dans %1, mais aucun programme n'a été trouvé pour l'ouvrir.</translation>
        </message>
        <message>
            <source>The password Ostrel uses is Database/Password in the settings file %1.</source>
            <translation>Le mot de passe qu'utilise Ostrel est Database/Password dans le fichier de réglages %1.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database on the server:
%1
Check that the server runs and lets you in, or change Data/Server in the settings file %2. Nothing was changed.</source>
            <translation>Ostrel ne peut pas ouvrir la base de données sur le serveur :
%1
Vérifiez que le serveur fonctionne et vous laisse entrer, ou modifiez Data/Server dans le fichier de réglages %2. Rien n'a été modifié.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1:
%2</source>
            <translation>Ostrel ne peut pas ouvrir la base de données %1 :
%2</translation>
        </message>
        <message>
            <source>Ostrel cannot make the shortcut %1: %2.</source>
            <translation>Ostrel ne peut pas créer le raccourci %1 : %2.</translation>
        </message>
        <message>
            <source>Ostrel cannot remove the shortcut %1: %2.</source>
            <translation>Ostrel ne peut pas supprimer le raccourci %1 : %2.</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>le disque est plein</translation>
        </message>
        <message>
            <source> Make room on the disk and try again.</source>
            <translation> Libérez de la place sur le disque et réessayez.</translation>
        </message>
        <message>
            <source>The backup of %1 was not restored: %2.
Nothing was changed.%3</source>
            <translation>La sauvegarde du %1 n'a pas été restaurée : %2.
Rien n'a été modifié.%3</translation>
        </message>
        <message>
            <source>Ostrel could not make today's backup of the database in %1: %2.
Ostrel goes on without it.%3</source>
            <translation>Ostrel n'a pas pu faire la sauvegarde du jour de la base de données dans %1 : %2.
Ostrel continue sans elle.%3</translation>
        </message>
        <message>
            <source>Restore the backup of %1?
The database as it is now is kept as a backup first.</source>
            <translation>Restaurer la sauvegarde du %1 ?
La base de données dans son état actuel est d'abord gardée comme sauvegarde.</translation>
        </message>
        <message>
            <source>The backup of %1 is locked with another password than the database has now. Ostrel restores only a backup with the database's password or with none.
Nothing was changed. To restore it, first set the database password to the one it was locked with.</source>
            <translation>La sauvegarde du %1 est verrouillée par un autre mot de passe que celui de la base de données actuelle. Ostrel ne restaure qu'une sauvegarde qui a le mot de passe de la base ou aucun.
Rien n'a été modifié. Pour la restaurer, donnez d'abord à la base le mot de passe qui la verrouillait.</translation>
        </message>
        <message>
            <source>it was made by a newer version of Ostrel</source>
            <translation>elle a été faite par une version plus récente d'Ostrel</translation>
        </message>
        <message>
            <source>it is damaged or it is not an Ostrel database</source>
            <translation>elle est endommagée ou n'est pas une base de données d'Ostrel</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored: %2.
Nothing was changed. Please choose another.</source>
            <translation>La sauvegarde du %1 ne peut pas être restaurée : %2.
Rien n'a été modifié. Choisissez-en une autre.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored. The database as it was is kept as the backup of %2.</source>
            <translation>La sauvegarde du %1 a été restaurée. La base de données telle qu'elle était est gardée comme sauvegarde du %2.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored.</source>
            <translation>La sauvegarde du %1 a été restaurée.</translation>
        </message>
        <message>
            <source>This entry was changed or removed on another machine. The screen shows it as it is now.</source>
            <translation>Cette entrée a été modifiée ou supprimée sur une autre machine. L'écran la montre telle qu'elle est maintenant.</translation>
        </message>
        <message>
            <source>Ostrel cannot copy the plan from %1 into %2: the column %3 of the table %4 holds a value that is not a whole number.
Nothing was copied.</source>
            <translation>Ostrel ne peut pas copier le plan de %1 vers %2 : la colonne %3 de la table %4 contient une valeur qui n'est pas un nombre entier.
Rien n'a été copié.</translation>
        </message>
        <message>
            <source>Ostrel copies a plan only into an empty database, and %1 already holds one (the table %2 has rows).
Nothing was changed.</source>
            <translation>Ostrel ne copie un plan que dans une base de données vide, et %1 en contient déjà un (la table %2 a des lignes).
Rien n'a été modifié.</translation>
        </message>
        <message>
            <source>Ostrel could not copy the plan from %1 into %2: %3
Nothing was copied.</source>
            <translation>Ostrel n'a pas pu copier le plan de %1 vers %2 : %3
Rien n'a été copié.</translation>
        </message>
        <message>
            <source>The copy into %1 was undone: the table %2 has %3 rows in %4 but %5 in the copy.
Nothing was copied.</source>
            <translation>La copie vers %1 a été annulée : la table %2 a %3 lignes dans %4 mais %5 dans la copie.
Rien n'a été copié.</translation>
        </message>
        <message>
            <source>Ostrel cannot name the copy %1: %2.
Nothing was copied.</source>
            <translation>Ostrel ne peut pas nommer la copie %1 : %2.
Rien n'a été copié.</translation>
        </message>
        <message>
            <source>There is no plan to copy: the database %1 holds no Ostrel tables.
Nothing was changed.</source>
            <translation>Il n'y a aucun plan à copier : la base de données %1 ne contient aucune table d'Ostrel.
Rien n'a été modifié.</translation>
        </message>
        <message>
            <source>There is no plan to copy: %1 does not exist.</source>
            <translation>Il n'y a aucun plan à copier : %1 n'existe pas.</translation>
        </message>
        <message>
            <source>Ostrel cannot use the database %1: it is damaged or it is not an Ostrel database (%2).
Ostrel has not changed it. Restore a backup of it: Ostrel keeps a copy of each day's database in %3.</source>
            <translation>Ostrel ne peut pas utiliser la base de données %1 : elle est endommagée ou n'est pas une base de données d'Ostrel (%2).
Ostrel ne l'a pas modifiée. Restaurez-en une sauvegarde : Ostrel garde une copie de la base de chaque jour dans %3.</translation>
        </message>
        <message>
            <source>The database %1 was written by a newer version of Ostrel (%2); this version reads up to %3.
Ostrel has not changed it. Use the newer Ostrel, or restore a backup made before.</source>
            <translation>La base de données %1 a été écrite par une version plus récente d'Ostrel (%2) ; cette version lit jusqu'à %3.
Ostrel ne l'a pas modifiée. Utilisez l'Ostrel plus récent, ou restaurez une sauvegarde antérieure.</translation>
        </message>
        <message>
            <source>it holds another program's tables</source>
            <translation>elle contient les tables d'un autre programme</translation>
        </message>
        <message>
            <source>the database server %1 holds no Ostrel tables and they could not be made (%2); ask its administrator to let this user create tables</source>
            <translation>le serveur de bases de données %1 ne contient aucune table d'Ostrel et elles n'ont pas pu être créées (%2) ; demandez à son administrateur de permettre à cet utilisateur de créer des tables</translation>
        </message>
        <message>
            <source>the database %1 on the server is not an Ostrel database: give an empty database or one Ostrel made</source>
            <translation>la base de données %1 sur le serveur n'est pas une base d'Ostrel : indiquez une base vide ou une base créée par Ostrel</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1: wrong database password.
Ostrel has not changed it.</source>
            <translation>Ostrel ne peut pas ouvrir la base de données %1 : mot de passe de la base incorrect.
Ostrel ne l'a pas modifiée.</translation>
        </message>
        <message>
            <source>The table %1 has used up its key numbers: no row can be added.</source>
            <translation>La table %1 a épuisé ses numéros de clé : aucune ligne ne peut être ajoutée.</translation>
        </message>
        <message>
            <source>The file %1 is locked with another password.</source>
            <translation>Le fichier %1 est verrouillé par un autre mot de passe.</translation>
        </message>
        <message>
            <source>%1 may be at most %2 characters long.</source>
            <translation>%1 : %2 caractères au maximum.</translation>
        </message>
        <message>
            <source>"%1" is not a date from 1753/01/01 to 9999/12/31 written yyyy/mm/dd.</source>
            <translation>« %1 » n'est pas une date du 1753/01/01 au 9999/12/31 écrite aaaa/mm/jj.</translation>
        </message>
        <message>
            <source>The password was not changed.</source>
            <translation>Le mot de passe n'a pas été modifié.</translation>
        </message>
        <message>
            <source>cannot connect to the database server %1: %2</source>
            <translation>connexion impossible au serveur de bases de données %1 : %2</translation>
        </message>
        <message>
            <source>the database server %1 runs PostgreSQL %2; Ostrel needs version 15 or later</source>
            <translation>le serveur de bases de données %1 fait tourner PostgreSQL %2 ; Ostrel demande la version 15 ou plus récente</translation>
        </message>
        <message>
            <source>Ostrel cannot reach the database server %1: %2</source>
            <translation>Ostrel ne peut pas joindre le serveur de bases de données %1 : %2</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored; the server did not store it</source>
            <translation>La connexion au serveur de bases de données %1 a été coupée pendant l'enregistrement d'une modification ; le serveur ne l'a pas enregistrée</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored, and Ostrel cannot tell whether the server stored it: look before you make the change again</source>
            <translation>La connexion au serveur de bases de données %1 a été coupée pendant l'enregistrement d'une modification, et Ostrel ne peut pas dire si le serveur l'a enregistrée : vérifiez avant de refaire la modification</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the server only reads (a standby, or read-only by its settings).
Ostrel has not started working on it. Connect to the server that takes changes.</source>
            <translation>Ostrel ne peut pas écrire dans la base de données %1 : le serveur est en lecture seule (un serveur de secours, ou par ses réglages).
Ostrel n'a pas commencé à l'utiliser. Connectez-vous au serveur qui accepte les modifications.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the role %2 may not change the tables %3.
Ostrel has not started working on it. Ask the server's administrator to grant the role SELECT, INSERT, UPDATE and DELETE on them.</source>
            <translation>Ostrel ne peut pas écrire dans la base de données %1 : le rôle %2 n'a pas le droit de modifier les tables %3.
Ostrel n'a pas commencé à l'utiliser. Demandez à l'administrateur du serveur d'accorder au rôle SELECT, INSERT, UPDATE et DELETE sur ces tables.</translation>
        </message>
        <message>
            <source>the database %1 holds two different rows in the table %2 with the number %3 (%4); remove one of them, then start Ostrel again</source>
            <translation>la base de données %1 contient deux lignes différentes dans la table %2 avec le numéro %3 (%4) ; supprimez-en une, puis relancez Ostrel</translation>
        </message>
        <message>
            <source>The database %1 had no password. It is now locked with the password in the settings.</source>
            <translation>La base de données %1 n'avait pas de mot de passe. Elle est maintenant verrouillée par le mot de passe des réglages.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: %2.
Ostrel has not started working on it. Make the file and its folder writable for you.</source>
            <translation>Ostrel ne peut pas écrire dans la base de données %1 : %2.
Ostrel n'a pas commencé à l'utiliser. Rendez le fichier et son dossier accessibles en écriture pour vous.</translation>
        </message>
        <message>
            <source>Ostrel cannot make the database %1: its folder %2 is read-only.
Make the folder writable for you.</source>
            <translation>Ostrel ne peut pas créer la base de données %1 : son dossier %2 est en lecture seule.
Rendez le dossier accessible en écriture pour vous.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>le fichier est en lecture seule</translation>
        </message>
        <message>
            <source>its folder %1 is read-only</source>
            <translation>son dossier %1 est en lecture seule</translation>
        </message>
        <message>
            <source>The change could not be written; nothing was changed.

%1</source>
            <translation>La modification n'a pas pu être écrite ; rien n'a été modifié.

%1</translation>
        </message>
        <message>
            <source>The subtask name</source>
            <translation>Le nom de la sous-tâche</translation>
        </message>
        <message>
            <source> Activity=%1</source>
            <translation> Activité=%1</translation>
        </message>
        <message>
            <source> Project=%1</source>
            <translation> Projet=%1</translation>
        </message>
        <message>
            <source> Time=%1 - %2</source>
            <translation> Heure=%1 - %2</translation>
        </message>
        <message>
            <source> Date=%1</source>
            <translation> Date=%1</translation>
        </message>
        <message>
            <source> Day=%1</source>
            <translation> Jour=%1</translation>
        </message>
        <message>
            <source>The time frame was not stored; nothing was changed.</source>
            <translation>La plage horaire n'a pas été enregistrée ; rien n'a été modifié.</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 et %2</translation>
        </message>
        <message>
            <source>The time frame for %1 was not stored.</source>
            <translation>La plage horaire n'a pas été enregistrée : %1.</translation>
        </message>
        <message>
            <source>The time frames for %1 were not stored.</source>
            <translation>Les plages horaires n'ont pas été enregistrées : %1.</translation>
        </message>
        <message>
            <source> Please try again.</source>
            <translation> Veuillez réessayer.</translation>
        </message>
        <message>
            <source>The time frame was not deleted; nothing was changed.</source>
            <translation>La plage horaire n'a pas été supprimée ; rien n'a été modifié.</translation>
        </message>
        <message>
            <source>The user name</source>
            <translation>Le nom d'utilisateur</translation>
        </message>
        <message>
            <source>The setting Data/Folder in %1 must name the data folder by its full path, or by one beginning with ~/; %2.
Please correct it and start Ostrel again.</source>
            <translation>Le réglage Data/Folder de %1 doit nommer le dossier de données par son chemin complet, ou par un chemin commençant par ~/ ; %2.
Corrigez-le et relancez Ostrel.</translation>
        </message>
        <message>
            <source>it is empty</source>
            <translation>il est vide</translation>
        </message>
        <message>
            <source>the home folder is not known</source>
            <translation>le dossier personnel n'est pas connu</translation>
        </message>
        <message>
            <source>it is "%1"</source>
            <translation>il vaut « %1 »</translation>
        </message>
        <message>
            <source>cannot create %1: %2</source>
            <translation>impossible de créer %1 : %2</translation>
        </message>
        <message>
            <source>the copy %1 did not pass its check: %2</source>
            <translation>la copie %1 n'a pas passé la vérification : %2</translation>
        </message>
        <message>
            <source>cannot name the copy %1: %2</source>
            <translation>impossible de nommer la copie %1 : %2</translation>
        </message>
        <message>
            <source>cannot create the database file %1: %2</source>
            <translation>impossible de créer le fichier de base de données %1 : %2</translation>
        </message>
        <message>
            <source>Please enter the week number.</source>
            <translation>Saisissez le numéro de la semaine.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::flags</name>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>O</translation>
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
            <translation>1 heure de plus</translation>
        </message>
        <message>
            <source>%1 more hours</source>
            <translation>%1 heures de plus</translation>
        </message>
        <message>
            <source>; about %1 a week would finish on time</source>
            <translation> ; avec environ %1 par semaine, ce serait fini à temps</translation>
        </message>
        <message>
            <source>; about %1 before the end date would finish on time</source>
            <translation> ; avec environ %1 avant la date de fin, ce serait fini à temps</translation>
        </message>
        <message>
            <source>1 late task</source>
            <translation>1 tâche en retard</translation>
        </message>
        <message>
            <source>%1 late tasks</source>
            <translation>%1 tâches en retard</translation>
        </message>
        <message>
            <source>; %1</source>
            <translation> ; %1</translation>
        </message>
        <message>
            <source>nothing left to do</source>
            <translation>plus rien à faire</translation>
        </message>
        <message>
            <source>the project has no time frames</source>
            <translation>le projet n'a pas de plage horaire</translation>
        </message>
        <message>
            <source>the time frames run out before the work is done</source>
            <translation>les plages horaires s'achèvent avant la fin du travail</translation>
        </message>
        <message>
            <source>%1 — on time</source>
            <translation>%1 — dans les temps</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 jour</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 jours</translation>
        </message>
        <message>
            <source>1 week</source>
            <translation>1 semaine</translation>
        </message>
        <message>
            <source>%1 weeks</source>
            <translation>%1 semaines</translation>
        </message>
        <message>
            <source>%1 after the end date</source>
            <translation>%1 après la date de fin</translation>
        </message>
        <message>
            <source>, which has passed</source>
            <translation>, qui est dépassée</translation>
        </message>
        <message>
            <source>the end date has passed</source>
            <translation>la date de fin est dépassée</translation>
        </message>
        <message>
            <source>%1 — %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Forecast finish: %1</source>
            <translation>Fin prévue : %1</translation>
        </message>
        <message>
            <source>late: was due %1</source>
            <translation>en retard : était due le %1</translation>
        </message>
        <message>
            <source>late: ends %1</source>
            <translation>en retard : finit le %1</translation>
        </message>
        <message>
            <source>ends %1</source>
            <translation>finit le %1</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmMenu</name>
        <message>
            <source>TrayIcon</source>
            <translation>Icône de la zone de notification</translation>
        </message>
        <message>
            <source>Ostrel</source>
            <translation>Ostrel</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmReminder</name>
        <message>
            <source>REMINDER </source>
            <translation>RAPPEL </translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Unique</translation>
        </message>
        <message>
            <source>Single Reminder</source>
            <translation>Rappel unique</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Quotidien</translation>
        </message>
        <message>
            <source>Daily Reminder</source>
            <translation>Rappel quotidien</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Hebdomadaire</translation>
        </message>
        <message>
            <source>Recurrent(Weekly Reminder)</source>
            <translation>Récurrent (hebdomadaire)</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Mensuel</translation>
        </message>
        <message>
            <source>Recurrent(Monthly Reminder)</source>
            <translation>Récurrent (mensuel)</translation>
        </message>
        <message>
            <source>Annual</source>
            <translation>Annuel</translation>
        </message>
        <message>
            <source>Recurrent(Annual Reminder)</source>
            <translation>Récurrent (annuel)</translation>
        </message>
        <message>
            <source>New Reminder.</source>
            <translation>Nouveau rappel.</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>New Notes</source>
            <translation>Nouvelles notes</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>End Date</source>
            <translation>Date de fin</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Jours</translation>
        </message>
        <message>
            <source>Day of Month</source>
            <translation>Jour du mois</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>Choisir AM/PM</translation>
        </message>
        <message>
            <source>AM or PM</source>
            <translation>AM ou PM</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add new Single/Recurrent Reminder.</source>
            <translation>Ajouter un rappel unique ou récurrent.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;SUPPRIMER</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Reminder.</source>
            <translation>Supprimer un rappel unique ou récurrent.</translation>
        </message>
        <message>
            <source>To delete select reminder here and click delete above.</source>
            <translation>Pour supprimer, choisissez le rappel ici puis cliquez sur Supprimer.</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Rappels</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;ACCUEIL</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Page d'accueil de l'utilisateur.</translation>
        </message>
        <message>
            <source>&amp;LATE TASK</source>
            <translation>R&amp;ETARDS</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Voir les tâches en retard.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;PLANNING</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Voir les plannings de la semaine et du jour.</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Choisir la date.</translation>
        </message>
        <message>
            <source>Start Date</source>
            <translation>Date de début</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Jour</translation>
        </message>
        <message>
            <source>Month/Day</source>
            <translation>Mois/Jour</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmSelection</name>
        <message>
            <source>Select Your Option</source>
            <translation>Choisissez</translation>
        </message>
        <message>
            <source>Ostrel Selection:</source>
            <translation>Choix Ostrel :</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmShortcut</name>
        <message>
            <source>Shortcut Option</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Create Shortcut</source>
            <translation>Créer un raccourci</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>Remove Shortcut</source>
            <translation>Supprimer le raccourci</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Set Default</source>
            <translation>Par défaut</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmTimeframe</name>
        <message>
            <source>TIME FRAMES</source>
            <translation>PLAGES HORAIRES</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Début :</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Fin :</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Temps requis</translation>
        </message>
        <message>
            <source>Hrs.</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Unique</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Plages horaires uniques</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Hebdomadaire</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Plages horaires récurrentes</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Choisir la date.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>N° sem.</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Année.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Select week by week number.</source>
            <translation>Choisir la semaine par son numéro.</translation>
        </message>
        <message>
            <source>Start hour</source>
            <translation>Heure de début</translation>
        </message>
        <message>
            <source>End hour</source>
            <translation>Heure de fin</translation>
        </message>
        <message>
            <source>Start hour AM/PM</source>
            <translation>Heure de début AM/PM</translation>
        </message>
        <message>
            <source>End hour AM/PM</source>
            <translation>Heure de fin AM/PM</translation>
        </message>
        <message>
            <source>&amp;VALIDATE</source>
            <translation>&amp;VALIDER</translation>
        </message>
        <message>
            <source>Add single/recurrent time frame.</source>
            <translation>Ajouter une plage horaire unique ou récurrente.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;SUPPRIMER</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Time-Frame.</source>
            <translation>Supprimer une plage horaire unique ou récurrente.</translation>
        </message>
        <message>
            <source>To add Single Time-Frame.</source>
            <translation>Ajouter une plage horaire unique.</translation>
        </message>
        <message>
            <source>Weekly time frames</source>
            <translation>Plages horaires hebdomadaires</translation>
        </message>
        <message>
            <source>Indicator</source>
            <translation>Légende</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>Indisponible</translation>
        </message>
        <message>
            <source>Current Project/Activity</source>
            <translation>Projet/activité en cours</translation>
        </message>
        <message>
            <source>Available: white</source>
            <translation>Disponible : blanc</translation>
        </message>
        <message>
            <source>Not Available: light grey</source>
            <translation>Indisponible : gris clair</translation>
        </message>
        <message>
            <source>Current Project/Activity: dark grey</source>
            <translation>Projet/activité en cours : gris foncé</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;TÂCHES</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Décomposer en tâches.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RAPPEL</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Ajouter des rappels à votre planning.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;PLANNING</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Voir les plannings de la semaine et du jour.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;ACCUEIL</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Page d'accueil de l'utilisateur</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Activité</translation>
        </message>
        <message>
            <source>Current Project</source>
            <translation>Projet en cours</translation>
        </message>
        <message>
            <source>Current Activity</source>
            <translation>Activité en cours</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>Choisir AM/PM</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Use ALT key for multiple selections (adding time frames only).
Shift+click, or dragging down a column, selects several hours too.</source>
            <translation>Touche Alt pour une sélection multiple (ajout de plages horaires seulement).
Maj+clic, ou glisser le long d'une colonne, sélectionne aussi plusieurs heures.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcalendarfeed</name>
        <message>
            <source>Calendar feed</source>
            <translation>Flux de calendrier</translation>
        </message>
        <message>
            <source>CALENDAR FEED</source>
            <translation>FLUX DE CALENDRIER</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Utilisateur :</translation>
        </message>
        <message>
            <source>The iCalendar file (.ics) that Ostrel keeps current; empty: no feed.</source>
            <translation>Le fichier iCalendar (.ics) qu'Ostrel tient à jour ; vide : pas de flux.</translation>
        </message>
        <message>
            <source>&amp;File :</source>
            <translation>&amp;Fichier :</translation>
        </message>
        <message>
            <source>&amp;Browse…</source>
            <translation>&amp;Parcourir…</translation>
        </message>
        <message>
            <source>Choose the file of the feed.</source>
            <translation>Choisir le fichier du flux.</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Combien de semaines de tâches, à partir d'aujourd'hui.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Semaines de tâches :</translation>
        </message>
        <message>
            <source>Ostrel writes the tasks of the coming weeks and every reminder into this file at start and a second after each change of the plan. A calendar program that subscribes to the file, also through a synced folder, follows the plan.</source>
            <translation>Ostrel écrit les tâches des semaines à venir et tous les rappels dans ce fichier au démarrage et une seconde après chaque modification du plan. Un agenda abonné au fichier, y compris par un dossier synchronisé, suit le plan.</translation>
        </message>
        <message>
            <source>&amp;Turn off</source>
            <translation>&amp;Désactiver</translation>
        </message>
        <message>
            <source>Stop keeping a calendar feed.</source>
            <translation>Ne plus tenir de flux de calendrier.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Fichiers iCalendar (*.ics)</translation>
        </message>
        <message>
            <source>Please enter the whole path of the file, from &quot;/&quot; on.</source>
            <translation>Veuillez saisir le chemin complet du fichier, depuis « / ».</translation>
        </message>
        <message>
            <source>The setting could not be written to %1.</source>
            <translation>Le réglage n'a pas pu être écrit dans %1.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcolorpicker</name>
        <message>
            <source>SET COLOR</source>
            <translation>COULEUR</translation>
        </message>
        <message>
            <source>Project/Activity</source>
            <translation>Projet/activité</translation>
        </message>
        <message>
            <source>Click or drag to pick a colour; the arrow keys move the pick point, with Shift in larger steps.</source>
            <translation>Cliquez ou glissez pour choisir une couleur ; les flèches déplacent le point, avec Maj par grands pas.</translation>
        </message>
        <message>
            <source>Colour spectrum</source>
            <translation>Spectre des couleurs</translation>
        </message>
        <message>
            <source>Colour %1: %2</source>
            <translation>Couleur %1 : %2</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Stored colour</source>
            <translation>Actuelle</translation>
        </message>
        <message>
            <source>Chosen colour</source>
            <translation>Nouvelle couleur</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmdailyschedule</name>
        <message>
            <source>DAILY SCHEDULE</source>
            <translation>PLANNING DU JOUR</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Jour :</translation>
        </message>
        <message>
            <source>Daily schedule</source>
            <translation>Planning du jour</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fait</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMER</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Imprimer le planning du jour.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>En P&amp;DF</translation>
        </message>
        <message>
            <source>Save the daily schedule report as a PDF file.</source>
            <translation>Enregistrer le planning du jour en fichier PDF.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Pour que les couleurs apparaissent à l'impression, le navigateur doit imprimer les couleurs d'arrière-plan. Cochez « Graphiques d'arrière-plan » dans sa fenêtre d'impression.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Double click on "no" to check off finished tasks.</source>
            <translation>Double-cliquez sur « Non » pour cocher les tâches terminées.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tâche</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Pour modifier l'état d'une tâche, cliquez sa case dans la colonne « Fait ».</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmexportcalendar</name>
        <message>
            <source>EXPORT CALENDAR</source>
            <translation>EXPORTER LE CALENDRIER</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Utilisateur :</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Combien de semaines de tâches, à partir d'aujourd'hui.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Semaines de tâches :</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder, with its alarm, as an iCalendar file (.ics) that calendar programs import.</source>
            <translation>Les tâches placées dans les semaines à venir et tous les rappels, avec leur alarme, dans un fichier iCalendar (.ics) que les agendas importent.</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exporter…</translation>
        </message>
        <message>
            <source>Choose the file and write the calendar.</source>
            <translation>Choisir le fichier et écrire le calendrier.</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Export calendar</source>
            <translation>Exporter le calendrier</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Fichiers iCalendar (*.ics)</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmhelp</name>
        <message>
            <source>Ostrel Help</source>
            <translation>Aide d'Ostrel</translation>
        </message>
        <message>
            <source>Guide toolbar</source>
            <translation>Barre d'outils du guide</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Find previous</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Texte d'aide</translation>
        </message>
        <message>
            <source>Enter or F3: the next place; Shift+Enter or Shift+F3: the one before.</source>
            <translation>Entrée ou F3 : l'endroit suivant ; Maj+Entrée ou Maj+F3 : le précédent.</translation>
        </message>
        <message>
            <source>F&amp;ind:</source>
            <translation>Rec&amp;hercher :</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Précédent</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Esc</source>
            <translation>Échap</translation>
        </message>
        <message>
            <source>Went on from the end</source>
            <translation>Reprise depuis la fin</translation>
        </message>
        <message>
            <source>Went on from the top</source>
            <translation>Reprise depuis le début</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>Introuvable</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmlatetask</name>
        <message>
            <source>LATE TASKS</source>
            <translation>TÂCHES EN RETARD</translation>
        </message>
        <message>
            <source>Today :</source>
            <translation>Aujourd'hui :</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Jour :</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Pour modifier l'état d'une tâche, cliquez sa case dans la colonne « Fait ».</translation>
        </message>
        <message>
            <source>Late tasks</source>
            <translation>Tâches en retard</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fait</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMER</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Imprimer le planning du jour.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>En P&amp;DF</translation>
        </message>
        <message>
            <source>Save the late tasks report as a PDF file.</source>
            <translation>Enregistrer les tâches en retard en fichier PDF.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for print-outs. Tick "Background graphics" in your browser's print dialog.</source>
            <translation>Pour imprimer les couleurs, le navigateur doit imprimer l'arrière-plan. Cochez « Graphiques d'arrière-plan » dans sa fenêtre d'impression.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Coul. proj.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tâche</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpassword</name>
        <message>
            <source>Database password</source>
            <translation>Mot de passe de la base</translation>
        </message>
        <message>
            <source>&amp;Current password:</source>
            <translation>Mot de passe ac&amp;tuel :</translation>
        </message>
        <message>
            <source>&amp;New password:</source>
            <translation>&amp;Nouveau mot de passe :</translation>
        </message>
        <message>
            <source>New password &amp;again:</source>
            <translation>&amp;Confirmer le mot de passe :</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Enter the current password, then the new one twice. Leave the new one empty to remove the lock.</source>
            <translation>Saisissez le mot de passe actuel, puis deux fois le nouveau. Laissez le nouveau vide pour lever le verrou.</translation>
        </message>
        <message>
            <source>The database has no password. Enter one twice to lock it.</source>
            <translation>La base de données n'a pas de mot de passe. Saisissez-en un deux fois pour la verrouiller.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrem</name>
        <message>
            <source>REMINDER MESSAGE</source>
            <translation>MESSAGE DE RAPPEL</translation>
        </message>
        <message>
            <source>REMINDER</source>
            <translation>RAPPEL</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Jour :</translation>
        </message>
        <message>
            <source>Time :</source>
            <translation>Heure :</translation>
        </message>
        <message>
            <source>Reminders due</source>
            <translation>Rappels échus</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Remind Me Later</source>
            <translation>Me le rappeler plus tard</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrestore</name>
        <message>
            <source>Restore from backup</source>
            <translation>Restaurer une sauvegarde</translation>
        </message>
        <message>
            <source>&amp;Backups of the database:</source>
            <translation>&amp;Sauvegardes de la base :</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Restaurer</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Les sauvegardes d'un plan sur un serveur de bases de données se font et se restaurent avec les outils du serveur (pg_dump), pas avec Ostrel.</translation>
        </message>
        <message>
            <source>Ostrel has made no backup of the database yet.</source>
            <translation>Ostrel n'a encore fait aucune sauvegarde de la base.</translation>
        </message>
        <message>
            <source>Please select a backup.</source>
            <translation>Veuillez choisir une sauvegarde.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmschedule</name>
        <message>
            <source>SCHEDULE</source>
            <translation>PLANNING</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Unique</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Plages horaires uniques</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Hebdomadaire</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Plages horaires récurrentes</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Choisir la date.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>N° sem.</translation>
        </message>
        <message>
            <source>Week No.</source>
            <translation>N° sem.</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Année.</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Année</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>View corresponding week</source>
            <translation>Voir cette semaine</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMER</translation>
        </message>
        <message>
            <source>Print selected week</source>
            <translation>Imprimer la semaine choisie</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>En P&amp;DF</translation>
        </message>
        <message>
            <source>Save the selected week as a PDF file.</source>
            <translation>Enregistrer la semaine choisie en fichier PDF.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RAPPEL</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Ajouter des rappels à votre planning.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;ACCUEIL</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Page d'accueil de l'utilisateur.</translation>
        </message>
        <message>
            <source>Year :</source>
            <translation>Année :</translation>
        </message>
        <message>
            <source>Week No. :</source>
            <translation>N° sem. :</translation>
        </message>
        <message>
            <source>Double click on column to view corresponding day's schedule.</source>
            <translation>Double-cliquez une colonne pour voir le planning de ce jour.</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semaine</translation>
        </message>
        <message>
            <source>Activity Name</source>
            <translation>Activité</translation>
        </message>
        <message>
            <source>Activities</source>
            <translation>Activités</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projets</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Pour que les couleurs apparaissent à l'impression, le navigateur doit imprimer les couleurs d'arrière-plan. Cochez « Graphiques d'arrière-plan » dans sa fenêtre d'impression.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Sign</source>
            <translation>Signe</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmtask</name>
        <message>
            <source>TASK BREAKDOWN</source>
            <translation>DÉCOMPOSITION DES TÂCHES</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Début :</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Fin :</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Temps requis</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Select parent tasks here.</source>
            <translation>Choisissez ici la tâche parente.</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>PLAN</translation>
        </message>
        <message>
            <source>&lt;span style="color:%1"&gt;*&lt;/span&gt; Double-click on the icon to expand the outline.</source>
            <translation>&lt;span style="color:%1"&gt;*&lt;/span&gt; Double-cliquez sur l'icône pour déplier le plan.</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tâche</translation>
        </message>
        <message>
            <source>New Subtask.</source>
            <translation>Nouvelle sous-tâche.</translation>
        </message>
        <message>
            <source>New Subtask</source>
            <translation>Nouvelle sous-tâche</translation>
        </message>
        <message>
            <source>Notes.</source>
            <translation>Notes.</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Hour.</source>
            <translation>Heures.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Minute.</source>
            <translation>Minutes.</translation>
        </message>
        <message>
            <source>Hrs.</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Min.</source>
            <translation>min</translation>
        </message>
        <message>
            <source>Final</source>
            <translation>Finale</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Tâche finale.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fait</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add/Edit Subtask.</source>
            <translation>Ajouter ou modifier une sous-tâche.</translation>
        </message>
        <message>
            <source>To edit, select item in Subtask list.</source>
            <translation>Pour modifier, choisissez une ligne de la liste des sous-tâches.</translation>
        </message>
        <message>
            <source>Subtask List</source>
            <translation>Sous-tâches</translation>
        </message>
        <message>
            <source>Task's order.</source>
            <translation>Ordre de la tâche.</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Ordre</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Fixer</translation>
        </message>
        <message>
            <source>Set task order.</source>
            <translation>Fixer l'ordre de la tâche.</translation>
        </message>
        <message>
            <source>/\</source>
            <translation>/\</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>\/</source>
            <translation>\/</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;SUPPRIMER</translation>
        </message>
        <message>
            <source>Delete subtask     </source>
            <translation>Supprimer la sous-tâche</translation>
        </message>
        <message>
            <source>FRAMES</source>
            <translation>PLAGES</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Attribuer des plages horaires au projet ou à l'activité.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;PLANNING</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Voir les plannings de la semaine et du jour.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;ACCUEIL</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Page d'accueil de l'utilisateur.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserhome</name>
        <message>
            <source> HOME</source>
            <translation> ACCUEIL</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Activité</translation>
        </message>
        <message>
            <source>Click to select. Double click to enter modifications below.</source>
            <translation>Cliquez pour choisir. Double-cliquez pour modifier ci-dessous.</translation>
        </message>
        <message>
            <source>Projects and activities</source>
            <translation>Projets et activités</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Add Project/Activity</source>
            <translation>Ajouter un projet/une activité</translation>
        </message>
        <message>
            <source>New Activity/Projects name.</source>
            <translation>Nom de la nouvelle activité ou du nouveau projet.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Select start date.</source>
            <translation>Choisir la date de début.</translation>
        </message>
        <message>
            <source>Start date</source>
            <translation>Date de début</translation>
        </message>
        <message>
            <source>Select end date.</source>
            <translation>Choisir la date de fin.</translation>
        </message>
        <message>
            <source>End date</source>
            <translation>Date de fin</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>To add Activity/Project.</source>
            <translation>Ajouter l'activité ou le projet.</translation>
        </message>
        <message>
            <source>&amp;EDIT</source>
            <translation>&amp;MODIFIER</translation>
        </message>
        <message>
            <source>Confirm changes</source>
            <translation>Valider les modifications</translation>
        </message>
        <message>
            <source>SET COLOR</source>
            <translation>COULEUR</translation>
        </message>
        <message>
            <source>Assign color to selected project or activity.</source>
            <translation>Attribuer une couleur au projet ou à l'activité choisi.</translation>
        </message>
        <message>
            <source>&amp;FRAMES</source>
            <translation>P&amp;LAGES</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Attribuer des plages horaires au projet ou à l'activité.</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;TÂCHES</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Décomposer en tâches.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RAPPEL</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Ajouter des rappels à votre planning.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;PLANNING</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Voir les plannings de la semaine et du jour.</translation>
        </message>
        <message>
            <source>&amp;LATE TASKS</source>
            <translation>R&amp;ETARDS</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Voir les tâches en retard.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;SUPPRIMER</translation>
        </message>
        <message>
            <source>Delete project or activity.</source>
            <translation>Supprimer le projet ou l'activité.</translation>
        </message>
        <message>
            <source>Productivity</source>
            <translation>Productivité</translation>
        </message>
        <message>
            <source>               Are you sure ?
All the related information will be deleted.</source>
            <translation>Êtes-vous sûr ?
Toutes les informations liées seront supprimées.</translation>
        </message>
        <message>
            <source>Please select Project or Activity.</source>
            <translation>Veuillez choisir Projet ou Activité.</translation>
        </message>
        <message>
            <source>Please select the Project or Activity.</source>
            <translation>Veuillez choisir le projet ou l'activité.</translation>
        </message>
        <message>
            <source>No dice!</source>
            <translation>Rien à faire !</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserselect</name>
        <message>
            <source>USER SELECTION</source>
            <translation>CHOIX DE L'UTILISATEUR</translation>
        </message>
        <message>
            <source>Select user.</source>
            <translation>Choisir l'utilisateur.</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Utilisateur</translation>
        </message>
        <message>
            <source>Select a user</source>
            <translation>Choisissez un utilisateur</translation>
        </message>
        <message>
            <source>No users yet: type a name under Add User and press OK.</source>
            <translation>Pas encore d'utilisateur : saisissez un nom sous « Ajouter un utilisateur » et appuyez sur OK.</translation>
        </message>
        <message>
            <source>&amp;USER HOME</source>
            <translation>&amp;ACCUEIL</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Page d'accueil de l'utilisateur</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;SUPPRIMER</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Supprimer l'utilisateur</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>Ajouter un utilisateur</translation>
        </message>
        <message>
            <source>New user name.</source>
            <translation>Nom du nouvel utilisateur.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add New User</source>
            <translation>Ajouter un nouvel utilisateur</translation>
        </message>
        <message>
            <source>Opens the home page in the web browser.</source>
            <translation>Ouvre la page d'accueil dans le navigateur.</translation>
        </message>
        <message>
            <source>Come visit !</source>
            <translation>Venez nous voir !</translation>
        </message>
        <message>
            <source>Please select User.</source>
            <translation>Veuillez choisir l'utilisateur.</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Utilisateur non valide.</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>Êtes-vous sûr ?</translation>
        </message>
    </context>
    <context>
        <name>ostrel::pdf</name>
        <message>
            <source>The PDF file could not be written to %1: %2.</source>
            <translation>Le fichier PDF n'a pas pu être écrit dans %1 : %2.</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Enregistrer en PDF</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Fichiers PDF (*.pdf)</translation>
        </message>
        <message>
            <source>The PDF file was saved as %1, but no program could open it.</source>
            <translation>Le fichier PDF a été enregistré sous %1, mais aucun programme n'a pu l'ouvrir.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::CalendarPublisher</name>
        <message>
            <source>Publish to calendar</source>
            <translation>Publier dans un calendrier</translation>
        </message>
        <message>
            <source>Password of %1 on the calendar server %2:</source>
            <translation>Mot de passe de %1 sur le serveur de calendrier %2 :</translation>
        </message>
        <message>
            <source>Publishing to the calendar waits for its password: enter it under Options › Publish to calendar…</source>
            <translation>La publication dans le calendrier attend son mot de passe : saisissez-le sous Options › Publier dans un calendrier…</translation>
        </message>
        <message>
            <source>Publishing has stopped, but not all of Ostrel&apos;s events could be removed from the calendar at %1 (%2); remove them with the calendar program.</source>
            <translation>La publication est arrêtée, mais les événements d&apos;Ostrel n&apos;ont pas tous pu être retirés du calendrier à l&apos;adresse %1 (%2) ; retirez-les avec le programme de calendrier.</translation>
        </message>
        <message>
            <source>The calendar server at %1 did not accept the user name and password. Enter them again under Options › Publish to calendar….</source>
            <translation>Le serveur de calendrier à l&apos;adresse %1 n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe. Saisissez-les à nouveau sous Options › Publier dans un calendrier….</translation>
        </message>
        <message>
            <source>No calendar for events was found at %1. Give the address of a calendar, or of your account on the server, under Options › Publish to calendar….</source>
            <translation>Aucun calendrier d&apos;événements n&apos;a été trouvé à l&apos;adresse %1. Indiquez l&apos;adresse d&apos;un calendrier, ou de votre compte sur le serveur, sous Options › Publier dans un calendrier….</translation>
        </message>
        <message>
            <source>The calendar&apos;s address %1 cannot be used: it must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>L&apos;adresse du calendrier %1 ne peut pas être utilisée : elle doit commencer par https:// (http:// seulement pour un serveur sur cet ordinateur) et ne contenir ni nom d&apos;utilisateur ni mot de passe.</translation>
        </message>
        <message>
            <source>Calendar published at %1; the server refused %2 events.</source>
            <translation>Calendrier publié à %1 ; le serveur a refusé %2 événements.</translation>
        </message>
        <message>
            <source>Calendar published at %1.</source>
            <translation>Calendrier publié à %1.</translation>
        </message>
        <message>
            <source>Calendar not reached (%1): %2 changes wait, next try at %3.</source>
            <translation>Calendrier non joint (%1) : %2 modifications en attente, prochain essai à %3.</translation>
        </message>
        <message>
            <source>The calendar server refused the changes (%1): %2 changes wait, next try at %3.</source>
            <translation>Le serveur de calendrier a refusé les modifications (%1) : %2 modifications en attente, prochain essai à %3.</translation>
        </message>
        <message>
            <source>Publishing stopped: the server did not accept the user name and password.</source>
            <translation>Publication arrêtée : le serveur n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe.</translation>
        </message>
        <message>
            <source>Publishing stopped: no calendar found.</source>
            <translation>Publication arrêtée : aucun calendrier trouvé.</translation>
        </message>
        <message>
            <source>Publishing stopped: the address cannot be used.</source>
            <translation>Publication arrêtée : l&apos;adresse ne peut pas être utilisée.</translation>
        </message>
        <message>
            <source>Publishing to the calendar…</source>
            <translation>Publication dans le calendrier…</translation>
        </message>
        <message>
            <source>Removing Ostrel&apos;s events from the calendar…</source>
            <translation>Retrait des événements d&apos;Ostrel du calendrier…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpublishcalendar</name>
        <message>
            <source>Publish to calendar</source>
            <translation>Publier dans un calendrier</translation>
        </message>
        <message>
            <source>PUBLISH TO CALENDAR</source>
            <translation>PUBLIER DANS UN CALENDRIER</translation>
        </message>
        <message>
            <source>The address of a CalDAV calendar, or of your account on the server (Nextcloud, Radicale, Fastmail, iCloud …).</source>
            <translation>L&apos;adresse d&apos;un calendrier CalDAV, ou de votre compte sur le serveur (Nextcloud, Radicale, Fastmail, iCloud …).</translation>
        </message>
        <message>
            <source>Calendar &amp;address :</source>
            <translation>Adresse du &amp;calendrier :</translation>
        </message>
        <message>
            <source>&amp;User name :</source>
            <translation>Nom d&apos;&amp;utilisateur :</translation>
        </message>
        <message>
            <source>&amp;Password :</source>
            <translation>Mot de &amp;passe :</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder are kept on the calendar as events, within a minute of each change. Your own events there are never changed. The password is kept in the desktop&apos;s secret store, or until Ostrel ends where there is none.</source>
            <translation>Les tâches placées dans les semaines à venir et chaque rappel sont tenus dans le calendrier comme événements, dans la minute qui suit chaque modification. Vos propres événements n&apos;y sont jamais modifiés. Le mot de passe est gardé dans le trousseau du bureau ou, à défaut, jusqu&apos;à la fin d&apos;Ostrel.</translation>
        </message>
        <message>
            <source>Publishing status</source>
            <translation>État de la publication</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>&amp;Stop publishing</source>
            <translation>A&amp;rrêter la publication</translation>
        </message>
        <message>
            <source>Remove Ostrel&apos;s events from the calendar and forget it.</source>
            <translation>Retirer les événements d&apos;Ostrel du calendrier et l&apos;oublier.</translation>
        </message>
        <message>
            <source>(kept)</source>
            <translation>(gardé)</translation>
        </message>
        <message>
            <source>The calendar&apos;s address must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>L&apos;adresse du calendrier doit commencer par https:// (http:// seulement pour un serveur sur cet ordinateur) et ne contenir ni nom d&apos;utilisateur ni mot de passe.</translation>
        </message>
        <message>
            <source>Enter your user name on the calendar server.</source>
            <translation>Saisissez votre nom d&apos;utilisateur sur le serveur de calendrier.</translation>
        </message>
        <message>
            <source>Enter your password on the calendar server.</source>
            <translation>Saisissez votre mot de passe sur le serveur de calendrier.</translation>
        </message>
        <message>
            <source>Stop publishing? Ostrel&apos;s events are removed from the calendar; your own events there stay.</source>
            <translation>Arrêter la publication ? Les événements d&apos;Ostrel sont retirés du calendrier ; vos propres événements y restent.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::reports</name>
        <message>
            <source>Print Page?</source>
            <translation>Imprimer la page ?</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Date : </source>
            <translation>Date : </translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Jour :</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fait</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tâche</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Daily Report</source>
            <translation>Rapport du jour</translation>
        </message>
        <message>
            <source>Daily Schedule</source>
            <translation>Planning du jour</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Weekly Report</source>
            <translation>Rapport de la semaine</translation>
        </message>
        <message>
            <source>Weekly Schedule</source>
            <translation>Planning de la semaine</translation>
        </message>
        <message>
            <source>Year: </source>
            <translation>Année : </translation>
        </message>
        <message>
            <source>Week No.:</source>
            <translation>Semaine n° :</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Activité</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>%1 %2 week %3</source>
            <translation>%1 %2, semaine %3</translation>
        </message>
        <message>
            <source>Late Tasks Report</source>
            <translation>Rapport des tâches en retard</translation>
        </message>
        <message>
            <source>Late Tasks</source>
            <translation>Tâches en retard</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Couleur proj.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
</TS>
