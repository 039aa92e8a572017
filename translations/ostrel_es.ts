<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
    <context>
        <name>ostrel::CalendarFeed</name>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>la carpeta %1 no existe</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>no se puede escribir en la carpeta %1 o en el archivo (%2)</translation>
        </message>
        <message>
            <source>The calendar feed could not be written to %1: %2.</source>
            <translation>No se pudo escribir el canal de calendario en %1: %2.</translation>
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
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>User Home</source>
            <translation>Inicio del usuario</translation>
        </message>
        <message>
            <source>&amp;User Select</source>
            <translation>Elegir &amp;usuario</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Horario</translation>
        </message>
        <message>
            <source>Export calendar…</source>
            <translation>Exportar calendario…</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Contenido</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Accesos directos</translation>
        </message>
        <message>
            <source>Create Shortcuts</source>
            <translation>Crear accesos directos</translation>
        </message>
        <message>
            <source>Remove Shortcuts</source>
            <translation>Quitar accesos directos</translation>
        </message>
        <message>
            <source>Database password…</source>
            <translation>Contraseña de la base de datos…</translation>
        </message>
        <message>
            <source>Restore from backup…</source>
            <translation>Restaurar una copia…</translation>
        </message>
        <message>
            <source>Calendar feed…</source>
            <translation>Canal de calendario…</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Las copias de un plan en un servidor de bases de datos se hacen y se restauran con las herramientas del servidor (pg_dump), no con Ostrel.</translation>
        </message>
        <message>
            <source>Main toolbar</source>
            <translation>Barra de herramientas principal</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Saving Time</source>
            <translation>Ahorrar tiempo</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Usuario no válido.</translation>
        </message>
        <message>
            <source>Are you sure you want to quit?</source>
            <translation>¿Seguro que quiere salir?</translation>
        </message>
        <message>
            <source>Publish to calendar…</source>
            <translation>Publicar en un calendario…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderScreen</name>
        <message>
            <source>This screen comes with a later version of Ostrel.</source>
            <translation>Esta pantalla llegará en una versión posterior de Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::PlaceholderWindow</name>
        <message>
            <source>This window comes with a later version of Ostrel.</source>
            <translation>Esta ventana llegará en una versión posterior de Ostrel.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::app</name>
        <message>
            <source>The change could not be written; nothing was changed.</source>
            <translation>No se pudo guardar el cambio; no se ha cambiado nada.</translation>
        </message>
        <message>
            <source>Nothing was changed. Please try again.</source>
            <translation>No se ha cambiado nada. Vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>An unknown error ended Ostrel.</source>
            <translation>Un error desconocido ha cerrado Ostrel.</translation>
        </message>
        <message>
            <source>Ostrel cannot make its data folder %1.</source>
            <translation>Ostrel no puede crear su carpeta de datos %1.</translation>
        </message>
        <message>
            <source>Ostrel is already running with the database in %1.
Only one Ostrel can use a database at a time.</source>
            <translation>Ostrel ya está abierto con la base de datos de %1.
Solo un Ostrel puede usar una base de datos a la vez.</translation>
        </message>
        <message>
            <source>Ostrel cannot write in its data folder %1: permission denied.
Choose a folder you may write in (Data/Folder in the settings).</source>
            <translation>Ostrel no puede escribir en su carpeta de datos %1: permiso denegado.
Elija una carpeta en la que pueda escribir (Data/Folder en la configuración).</translation>
        </message>
        <message>
            <source>Ostrel cannot write its lock file in its data folder %1. The disk may be full.</source>
            <translation>Ostrel no puede escribir su archivo de bloqueo en su carpeta de datos %1. Puede que el disco esté lleno.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::commandline</name>
        <message>
            <source>Unexpected argument '%1'.</source>
            <translation>Argumento inesperado «%1».</translation>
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
            <translation>Uso: ostrel [OPCIÓN]
Planificar proyectos, franjas horarias y recordatorios. Sin opción, Ostrel abre
sus ventanas.

  -h, --help                       mostrar esta ayuda y terminar
  -v, --version                    mostrar las versiones de Ostrel y de sus
                                   bibliotecas de bases de datos y terminar
      --copy-to CONEXIÓN           copiar el plan de la carpeta de datos en una
                                   base de datos vacía de un servidor PostgreSQL
      --copy-from CONEXIÓN ARCHIVO
                                   copiar el plan de un servidor en el nuevo
                                   archivo de base de datos ARCHIVO

Las opciones propias de Qt (-platform, -style, -session, ...) se usan como las
documenta Qt.
Estado de salida: 0 si termina, 1 si falla una copia o el inicio,
2 si la línea de órdenes es incorrecta.
Consulte ostrel(1) para los archivos que usa Ostrel y su configuración.
</translation>
        </message>
        <message>
            <source>usage: ostrel --copy-to CONNECTION
       ostrel --copy-from CONNECTION FILE
</source>
            <translation>uso: ostrel --copy-to CONEXIÓN
     ostrel --copy-from CONEXIÓN ARCHIVO
</translation>
        </message>
        <message>
            <source>Copying table %1 of %2: %3 rows</source>
            <translation>Copiando la tabla %1 de %2: %3 filas</translation>
        </message>
        <message>
            <source>Copied %1 rows in %2 tables to %3.</source>
            <translation>%1 filas de %2 tablas copiadas a %3.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::core</name>
        <message>
            <source>The connection to the database server %1 broke: %2</source>
            <translation>Se ha cortado la conexión con el servidor de bases de datos %1: %2</translation>
        </message>
        <message>
            <source>Ostrel could not send a request to the database server %1: %2</source>
            <translation>Ostrel no ha podido enviar una petición al servidor de bases de datos %1: %2</translation>
        </message>
        <message>
            <source>the folder %1 does not exist</source>
            <translation>la carpeta %1 no existe</translation>
        </message>
        <message>
            <source>the folder %1 or the file may not be written (%2)</source>
            <translation>no se puede escribir en la carpeta %1 o en el archivo (%2)</translation>
        </message>
        <message>
            <source>Kelvane</source>
            <translation>Kelvane</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>¿Está seguro?</translation>
        </message>
        <message>
            <source>A frame's times must be written like "09 AM" or "12 PM".</source>
            <translation>Las horas de una franja se escriben como «09 AM» o «12 PM».</translation>
        </message>
        <message>
            <source>Can not break-down further.</source>
            <translation>No se puede desglosar más.</translation>
        </message>
        <message>
            <source>Does not qualify for Final Task.</source>
            <translation>No puede ser una tarea final.</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Tarea final.</translation>
        </message>
        <message>
            <source>Final task.</source>
            <translation>Tarea final.</translation>
        </message>
        <message>
            <source>Following Name already exists.</source>
            <translation>Ese nombre ya existe.</translation>
        </message>
        <message>
            <source>Following user name is already exist.</source>
            <translation>Ese nombre de usuario ya existe.</translation>
        </message>
        <message>
            <source>Invalid Date.  End Date should be later or equal to Start Date.</source>
            <translation>Fecha no válida. La fecha de fin debe ser igual o posterior a la de inicio.</translation>
        </message>
        <message>
            <source>Invalid Duration.: End Time should be later or equal to Start Time.</source>
            <translation>Duración no válida: la hora de fin debe ser igual o posterior a la de inicio.</translation>
        </message>
        <message>
            <source>Invalid Year Range.  Please enter between 1753-9999.</source>
            <translation>Año no válido. Escriba un año entre 1753 y 9999.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh.</source>
            <translation>Formato no válido. Escriba hh.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter yyyy.</source>
            <translation>Formato no válido. Escriba aaaa.</translation>
        </message>
        <message>
            <source>Invalid hour.  Please enter less than 1000.</source>
            <translation>Horas no válidas. Escriba menos de 1000.</translation>
        </message>
        <message>
            <source>Invalid minute.  Please enter less than 60.</source>
            <translation>Minutos no válidos. Escriba menos de 60.</translation>
        </message>
        <message>
            <source>Please add Time Frames or postpone End Date.</source>
            <translation>Añada franjas horarias o aplace la fecha de fin.</translation>
        </message>
        <message>
            <source>Please enter Project or Activity.</source>
            <translation>Escriba un proyecto o una actividad.</translation>
        </message>
        <message>
            <source>Please enter Reminder.</source>
            <translation>Escriba el recordatorio.</translation>
        </message>
        <message>
            <source>Please enter User.</source>
            <translation>Escriba el usuario.</translation>
        </message>
        <message>
            <source>Please enter date within project scope.</source>
            <translation>Escriba una fecha dentro del plazo del proyecto.</translation>
        </message>
        <message>
            <source>Please enter the Project or Activity.</source>
            <translation>Escriba el proyecto o la actividad.</translation>
        </message>
        <message>
            <source>Please enter the new password.</source>
            <translation>Escriba la nueva contraseña.</translation>
        </message>
        <message>
            <source>Please enter valid order.</source>
            <translation>Escriba un orden válido.</translation>
        </message>
        <message>
            <source>Please insert Subtask name.</source>
            <translation>Escriba el nombre de la subtarea.</translation>
        </message>
        <message>
            <source>Please select AM/PM.</source>
            <translation>Elija AM/PM.</translation>
        </message>
        <message>
            <source>Please select date.</source>
            <translation>Elija una fecha.</translation>
        </message>
        <message>
            <source>Please select the Reminder from the list.</source>
            <translation>Elija el recordatorio en la lista.</translation>
        </message>
        <message>
            <source>Please select the month day.</source>
            <translation>Elija el día del mes.</translation>
        </message>
        <message>
            <source>Restore one of Ostrel's backups of the database now?</source>
            <translation>¿Restaurar ahora una de las copias de la base de datos hechas por Ostrel?</translation>
        </message>
        <message>
            <source>Select item in subtask list.</source>
            <translation>Elija un elemento de la lista de subtareas.</translation>
        </message>
        <message>
            <source>The current password is not right.</source>
            <translation>La contraseña actual no es correcta.</translation>
        </message>
        <message>
            <source>The day of a weekly frame must be 1 (Sunday) to 7.</source>
            <translation>El día de una franja semanal debe ser de 1 (domingo) a 7.</translation>
        </message>
        <message>
            <source>The new password and its repetition differ.</source>
            <translation>La nueva contraseña y su repetición no coinciden.</translation>
        </message>
        <message>
            <source>The new password could not be written to the settings; nothing was changed.</source>
            <translation>No se pudo guardar la nueva contraseña en la configuración; no se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The plan is on a database server: its backups are made and restored with the server's own tools (pg_dump), not by Ostrel.
Nothing was changed.</source>
            <translation>El plan está en un servidor de bases de datos: sus copias se hacen y se restauran con las herramientas del servidor (pg_dump), no con Ostrel.
No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The task tree of this project is damaged: some tasks are stored twice or are their own parent. They are left out of the outline, the ranks and the time needed.</source>
            <translation>El árbol de tareas de este proyecto está dañado: algunas tareas están guardadas dos veces o son su propia tarea superior. Se omiten del esquema, del orden y del tiempo necesario.</translation>
        </message>
        <message>
            <source>White or gray time frames cannot be deleted.<byte value="xd" />
Please read help file (CTRL-F1) for more details.</source>
            <translation>Las franjas blancas o grises no se pueden borrar.
Consulte la ayuda (Ctrl+F1) para más detalles.</translation>
        </message>
        <message>
            <source>Invalid form.  Please enter hh :mm.</source>
            <translation>Formato no válido. Escriba hh:mm.</translation>
        </message>
        <message>
            <source>The database has no password now.</source>
            <translation>La base de datos ya no tiene contraseña.</translation>
        </message>
        <message>
            <source>The database is locked with the new password now.</source>
            <translation>La base de datos queda bloqueada con la nueva contraseña.</translation>
        </message>
        <message>
            <source>Following time already exists.</source>
            <translation>Esa hora ya existe.</translation>
        </message>
        <message>
            <source>Following Time Frame already exists.</source>
            <translation>Esa franja horaria ya existe.</translation>
        </message>
        <message>
            <source>The name</source>
            <translation>El nombre</translation>
        </message>
        <message>
            <source>Nothing was deleted.</source>
            <translation>No se ha borrado nada.</translation>
        </message>
        <message>
            <source>The reminder</source>
            <translation>El recordatorio</translation>
        </message>
        <message>
            <source>The notes</source>
            <translation>Las notas</translation>
        </message>
        <message>
            <source>The calendar could not be written to %1: %2.</source>
            <translation>No se pudo escribir el calendario en %1: %2.</translation>
        </message>
        <message>
            <source>The calendar was written to %1: %2 and %3.</source>
            <translation>El calendario se ha escrito en %1: %2 y %3.</translation>
        </message>
        <message>
            <source>%1 task</source>
            <translation>%1 tarea</translation>
        </message>
        <message>
            <source>%1 tasks</source>
            <translation>%1 tareas</translation>
        </message>
        <message>
            <source>%1 reminder</source>
            <translation>%1 recordatorio</translation>
        </message>
        <message>
            <source>%1 reminders</source>
            <translation>%1 recordatorios</translation>
        </message>
        <message>
            <source>The report could not be written to %1: %2.</source>
            <translation>No se pudo escribir el informe en %1: %2.</translation>
        </message>
        <message>
            <source>The report was written to %1, but no program could be found to open it.</source>
            <translation>El informe se ha escrito en %1, pero no se encontró ningún programa para abrirlo.</translation>
        </message>
        <message>
            <source>The password Ostrel uses is Database/Password in the settings file %1.</source>
            <translation>La contraseña que usa Ostrel es Database/Password en el archivo de configuración %1.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database on the server:
%1
Check that the server runs and lets you in, or change Data/Server in the settings file %2. Nothing was changed.</source>
            <translation>Ostrel no puede abrir la base de datos del servidor:
%1
Compruebe que el servidor funciona y le deja entrar, o cambie Data/Server en el archivo de configuración %2. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1:
%2</source>
            <translation>Ostrel no puede abrir la base de datos %1:
%2</translation>
        </message>
        <message>
            <source>Ostrel cannot make the shortcut %1: %2.</source>
            <translation>Ostrel no puede crear el acceso directo %1: %2.</translation>
        </message>
        <message>
            <source>Ostrel cannot remove the shortcut %1: %2.</source>
            <translation>Ostrel no puede quitar el acceso directo %1: %2.</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>el disco está lleno</translation>
        </message>
        <message>
            <source> Make room on the disk and try again.</source>
            <translation> Libere espacio en el disco y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>The backup of %1 was not restored: %2.
Nothing was changed.%3</source>
            <translation>La copia del %1 no se ha restaurado: %2.
No se ha cambiado nada.%3</translation>
        </message>
        <message>
            <source>Ostrel could not make today's backup of the database in %1: %2.
Ostrel goes on without it.%3</source>
            <translation>Ostrel no pudo hacer la copia de hoy de la base de datos en %1: %2.
Ostrel sigue sin ella.%3</translation>
        </message>
        <message>
            <source>Restore the backup of %1?
The database as it is now is kept as a backup first.</source>
            <translation>¿Restaurar la copia del %1?
Antes se guarda como copia la base de datos tal como está ahora.</translation>
        </message>
        <message>
            <source>The backup of %1 is locked with another password than the database has now. Ostrel restores only a backup with the database's password or with none.
Nothing was changed. To restore it, first set the database password to the one it was locked with.</source>
            <translation>La copia del %1 está bloqueada con otra contraseña distinta de la que tiene ahora la base de datos. Ostrel solo restaura una copia con la contraseña de la base de datos o sin ninguna.
No se ha cambiado nada. Para restaurarla, ponga antes a la base de datos la contraseña con la que estaba bloqueada.</translation>
        </message>
        <message>
            <source>it was made by a newer version of Ostrel</source>
            <translation>la hizo una versión más reciente de Ostrel</translation>
        </message>
        <message>
            <source>it is damaged or it is not an Ostrel database</source>
            <translation>está dañada o no es una base de datos de Ostrel</translation>
        </message>
        <message>
            <source>The backup of %1 cannot be restored: %2.
Nothing was changed. Please choose another.</source>
            <translation>La copia del %1 no se puede restaurar: %2.
No se ha cambiado nada. Elija otra.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored. The database as it was is kept as the backup of %2.</source>
            <translation>La copia del %1 se ha restaurado. La base de datos tal como estaba se guarda como copia del %2.</translation>
        </message>
        <message>
            <source>The backup of %1 was restored.</source>
            <translation>La copia del %1 se ha restaurado.</translation>
        </message>
        <message>
            <source>This entry was changed or removed on another machine. The screen shows it as it is now.</source>
            <translation>Esta entrada se ha cambiado o quitado en otro equipo. La pantalla la muestra tal como está ahora.</translation>
        </message>
        <message>
            <source>Ostrel cannot copy the plan from %1 into %2: the column %3 of the table %4 holds a value that is not a whole number.
Nothing was copied.</source>
            <translation>Ostrel no puede copiar el plan de %1 a %2: la columna %3 de la tabla %4 contiene un valor que no es un número entero.
No se ha copiado nada.</translation>
        </message>
        <message>
            <source>Ostrel copies a plan only into an empty database, and %1 already holds one (the table %2 has rows).
Nothing was changed.</source>
            <translation>Ostrel solo copia un plan en una base de datos vacía, y %1 ya contiene uno (la tabla %2 tiene filas).
No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>Ostrel could not copy the plan from %1 into %2: %3
Nothing was copied.</source>
            <translation>Ostrel no pudo copiar el plan de %1 a %2: %3
No se ha copiado nada.</translation>
        </message>
        <message>
            <source>The copy into %1 was undone: the table %2 has %3 rows in %4 but %5 in the copy.
Nothing was copied.</source>
            <translation>La copia a %1 se ha deshecho: la tabla %2 tiene %3 filas en %4 pero %5 en la copia.
No se ha copiado nada.</translation>
        </message>
        <message>
            <source>Ostrel cannot name the copy %1: %2.
Nothing was copied.</source>
            <translation>Ostrel no puede dar a la copia el nombre %1: %2.
No se ha copiado nada.</translation>
        </message>
        <message>
            <source>There is no plan to copy: the database %1 holds no Ostrel tables.
Nothing was changed.</source>
            <translation>No hay ningún plan que copiar: la base de datos %1 no contiene tablas de Ostrel.
No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>There is no plan to copy: %1 does not exist.</source>
            <translation>No hay ningún plan que copiar: %1 no existe.</translation>
        </message>
        <message>
            <source>Ostrel cannot use the database %1: it is damaged or it is not an Ostrel database (%2).
Ostrel has not changed it. Restore a backup of it: Ostrel keeps a copy of each day's database in %3.</source>
            <translation>Ostrel no puede usar la base de datos %1: está dañada o no es una base de datos de Ostrel (%2).
Ostrel no la ha cambiado. Restaure una copia: Ostrel guarda una copia de la base de datos de cada día en %3.</translation>
        </message>
        <message>
            <source>The database %1 was written by a newer version of Ostrel (%2); this version reads up to %3.
Ostrel has not changed it. Use the newer Ostrel, or restore a backup made before.</source>
            <translation>La base de datos %1 la escribió una versión más reciente de Ostrel (%2); esta versión lee hasta la %3.
Ostrel no la ha cambiado. Use el Ostrel más reciente o restaure una copia anterior.</translation>
        </message>
        <message>
            <source>it holds another program's tables</source>
            <translation>contiene las tablas de otro programa</translation>
        </message>
        <message>
            <source>the database server %1 holds no Ostrel tables and they could not be made (%2); ask its administrator to let this user create tables</source>
            <translation>el servidor de bases de datos %1 no contiene tablas de Ostrel y no se pudieron crear (%2); pida a su administrador que permita a este usuario crear tablas</translation>
        </message>
        <message>
            <source>the database %1 on the server is not an Ostrel database: give an empty database or one Ostrel made</source>
            <translation>la base de datos %1 del servidor no es una base de datos de Ostrel: indique una base de datos vacía o una creada por Ostrel</translation>
        </message>
        <message>
            <source>Ostrel cannot open the database %1: wrong database password.
Ostrel has not changed it.</source>
            <translation>Ostrel no puede abrir la base de datos %1: contraseña de la base de datos incorrecta.
Ostrel no la ha cambiado.</translation>
        </message>
        <message>
            <source>The table %1 has used up its key numbers: no row can be added.</source>
            <translation>La tabla %1 ha agotado sus números de clave: no se puede añadir ninguna fila.</translation>
        </message>
        <message>
            <source>The file %1 is locked with another password.</source>
            <translation>El archivo %1 está bloqueado con otra contraseña.</translation>
        </message>
        <message>
            <source>%1 may be at most %2 characters long.</source>
            <translation>%1: como máximo %2 caracteres.</translation>
        </message>
        <message>
            <source>"%1" is not a date from 1753/01/01 to 9999/12/31 written yyyy/mm/dd.</source>
            <translation>«%1» no es una fecha del 1753/01/01 al 9999/12/31 escrita aaaa/mm/dd.</translation>
        </message>
        <message>
            <source>The password was not changed.</source>
            <translation>La contraseña no se ha cambiado.</translation>
        </message>
        <message>
            <source>cannot connect to the database server %1: %2</source>
            <translation>no se puede conectar con el servidor de bases de datos %1: %2</translation>
        </message>
        <message>
            <source>the database server %1 runs PostgreSQL %2; Ostrel needs version 15 or later</source>
            <translation>el servidor de bases de datos %1 usa PostgreSQL %2; Ostrel necesita la versión 15 o posterior</translation>
        </message>
        <message>
            <source>Ostrel cannot reach the database server %1: %2</source>
            <translation>Ostrel no puede llegar al servidor de bases de datos %1: %2</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored; the server did not store it</source>
            <translation>La conexión con el servidor de bases de datos %1 se cortó mientras se guardaba un cambio; el servidor no lo ha guardado</translation>
        </message>
        <message>
            <source>The connection to the database server %1 broke while a change was being stored, and Ostrel cannot tell whether the server stored it: look before you make the change again</source>
            <translation>La conexión con el servidor de bases de datos %1 se cortó mientras se guardaba un cambio, y Ostrel no puede saber si el servidor lo ha guardado: compruébelo antes de volver a hacer el cambio</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the server only reads (a standby, or read-only by its settings).
Ostrel has not started working on it. Connect to the server that takes changes.</source>
            <translation>Ostrel no puede escribir en la base de datos %1: el servidor solo lee (un servidor de reserva, o de solo lectura por su configuración).
Ostrel no ha empezado a trabajar con ella. Conéctese al servidor que acepta cambios.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: the role %2 may not change the tables %3.
Ostrel has not started working on it. Ask the server's administrator to grant the role SELECT, INSERT, UPDATE and DELETE on them.</source>
            <translation>Ostrel no puede escribir en la base de datos %1: el rol %2 no puede cambiar las tablas %3.
Ostrel no ha empezado a trabajar con ella. Pida al administrador del servidor que conceda al rol SELECT, INSERT, UPDATE y DELETE sobre ellas.</translation>
        </message>
        <message>
            <source>the database %1 holds two different rows in the table %2 with the number %3 (%4); remove one of them, then start Ostrel again</source>
            <translation>la base de datos %1 contiene dos filas distintas en la tabla %2 con el número %3 (%4); quite una de ellas y vuelva a iniciar Ostrel</translation>
        </message>
        <message>
            <source>The database %1 had no password. It is now locked with the password in the settings.</source>
            <translation>La base de datos %1 no tenía contraseña. Ahora queda bloqueada con la contraseña de la configuración.</translation>
        </message>
        <message>
            <source>Ostrel cannot write to the database %1: %2.
Ostrel has not started working on it. Make the file and its folder writable for you.</source>
            <translation>Ostrel no puede escribir en la base de datos %1: %2.
Ostrel no ha empezado a trabajar con ella. Haga que el archivo y su carpeta se puedan escribir para usted.</translation>
        </message>
        <message>
            <source>Ostrel cannot make the database %1: its folder %2 is read-only.
Make the folder writable for you.</source>
            <translation>Ostrel no puede crear la base de datos %1: su carpeta %2 es de solo lectura.
Haga que la carpeta se pueda escribir para usted.</translation>
        </message>
        <message>
            <source>the file is read-only</source>
            <translation>el archivo es de solo lectura</translation>
        </message>
        <message>
            <source>its folder %1 is read-only</source>
            <translation>su carpeta %1 es de solo lectura</translation>
        </message>
        <message>
            <source>The change could not be written; nothing was changed.

%1</source>
            <translation>No se pudo escribir el cambio; no se ha cambiado nada.

%1</translation>
        </message>
        <message>
            <source>The subtask name</source>
            <translation>El nombre de la subtarea</translation>
        </message>
        <message>
            <source> Activity=%1</source>
            <translation> Actividad=%1</translation>
        </message>
        <message>
            <source> Project=%1</source>
            <translation> Proyecto=%1</translation>
        </message>
        <message>
            <source> Time=%1 - %2</source>
            <translation> Hora=%1 - %2</translation>
        </message>
        <message>
            <source> Date=%1</source>
            <translation> Fecha=%1</translation>
        </message>
        <message>
            <source> Day=%1</source>
            <translation> Día=%1</translation>
        </message>
        <message>
            <source>The time frame was not stored; nothing was changed.</source>
            <translation>La franja horaria no se ha guardado; no se ha cambiado nada.</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 y %2</translation>
        </message>
        <message>
            <source>The time frame for %1 was not stored.</source>
            <translation>No se ha guardado la franja horaria: %1.</translation>
        </message>
        <message>
            <source>The time frames for %1 were not stored.</source>
            <translation>No se han guardado las franjas horarias: %1.</translation>
        </message>
        <message>
            <source> Please try again.</source>
            <translation> Vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>The time frame was not deleted; nothing was changed.</source>
            <translation>La franja horaria no se ha borrado; no se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The user name</source>
            <translation>El nombre de usuario</translation>
        </message>
        <message>
            <source>The setting Data/Folder in %1 must name the data folder by its full path, or by one beginning with ~/; %2.
Please correct it and start Ostrel again.</source>
            <translation>El ajuste Data/Folder de %1 debe indicar la carpeta de datos con su ruta completa, o con una que empiece por ~/; %2.
Corríjalo y vuelva a iniciar Ostrel.</translation>
        </message>
        <message>
            <source>it is empty</source>
            <translation>está vacío</translation>
        </message>
        <message>
            <source>the home folder is not known</source>
            <translation>no se conoce la carpeta personal</translation>
        </message>
        <message>
            <source>it is "%1"</source>
            <translation>es «%1»</translation>
        </message>
        <message>
            <source>cannot create %1: %2</source>
            <translation>no se puede crear %1: %2</translation>
        </message>
        <message>
            <source>the copy %1 did not pass its check: %2</source>
            <translation>la copia %1 no ha superado la comprobación: %2</translation>
        </message>
        <message>
            <source>cannot name the copy %1: %2</source>
            <translation>no se puede dar a la copia el nombre %1: %2</translation>
        </message>
        <message>
            <source>cannot create the database file %1: %2</source>
            <translation>no se puede crear el archivo de base de datos %1: %2</translation>
        </message>
        <message>
            <source>Please enter the week number.</source>
            <translation>Escriba el número de la semana.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::flags</name>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>S</translation>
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
            <translation>1 hora más</translation>
        </message>
        <message>
            <source>%1 more hours</source>
            <translation>%1 horas más</translation>
        </message>
        <message>
            <source>; about %1 a week would finish on time</source>
            <translation>; con aproximadamente %1 por semana se terminaría a tiempo</translation>
        </message>
        <message>
            <source>; about %1 before the end date would finish on time</source>
            <translation>; con aproximadamente %1 antes de la fecha de fin se terminaría a tiempo</translation>
        </message>
        <message>
            <source>1 late task</source>
            <translation>1 tarea atrasada</translation>
        </message>
        <message>
            <source>%1 late tasks</source>
            <translation>%1 tareas atrasadas</translation>
        </message>
        <message>
            <source>; %1</source>
            <translation>; %1</translation>
        </message>
        <message>
            <source>nothing left to do</source>
            <translation>no queda nada por hacer</translation>
        </message>
        <message>
            <source>the project has no time frames</source>
            <translation>el proyecto no tiene franjas horarias</translation>
        </message>
        <message>
            <source>the time frames run out before the work is done</source>
            <translation>las franjas horarias se acaban antes de terminar el trabajo</translation>
        </message>
        <message>
            <source>%1 — on time</source>
            <translation>%1 — a tiempo</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 día</translation>
        </message>
        <message>
            <source>%1 days</source>
            <translation>%1 días</translation>
        </message>
        <message>
            <source>1 week</source>
            <translation>1 semana</translation>
        </message>
        <message>
            <source>%1 weeks</source>
            <translation>%1 semanas</translation>
        </message>
        <message>
            <source>%1 after the end date</source>
            <translation>%1 después de la fecha de fin</translation>
        </message>
        <message>
            <source>, which has passed</source>
            <translation>, que ya pasó</translation>
        </message>
        <message>
            <source>the end date has passed</source>
            <translation>la fecha de fin ya pasó</translation>
        </message>
        <message>
            <source>%1 — %2</source>
            <translation>%1 — %2</translation>
        </message>
        <message>
            <source>Forecast finish: %1</source>
            <translation>Fin previsto: %1</translation>
        </message>
        <message>
            <source>late: was due %1</source>
            <translation>atrasada: vencía el %1</translation>
        </message>
        <message>
            <source>late: ends %1</source>
            <translation>atrasada: termina el %1</translation>
        </message>
        <message>
            <source>ends %1</source>
            <translation>termina el %1</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmMenu</name>
        <message>
            <source>TrayIcon</source>
            <translation>Icono de la bandeja</translation>
        </message>
        <message>
            <source>Ostrel</source>
            <translation>Ostrel</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmReminder</name>
        <message>
            <source>REMINDER </source>
            <translation>RECORDATORIO </translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Única</translation>
        </message>
        <message>
            <source>Single Reminder</source>
            <translation>Recordatorio único</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Diario</translation>
        </message>
        <message>
            <source>Daily Reminder</source>
            <translation>Recordatorio diario</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Recurrent(Weekly Reminder)</source>
            <translation>Periódico (semanal)</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Mensual</translation>
        </message>
        <message>
            <source>Recurrent(Monthly Reminder)</source>
            <translation>Periódico (mensual)</translation>
        </message>
        <message>
            <source>Annual</source>
            <translation>Anual</translation>
        </message>
        <message>
            <source>Recurrent(Annual Reminder)</source>
            <translation>Periódico (anual)</translation>
        </message>
        <message>
            <source>New Reminder.</source>
            <translation>Nuevo recordatorio.</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>New Notes</source>
            <translation>Notas nuevas</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>End Date</source>
            <translation>Fecha de fin</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>Días</translation>
        </message>
        <message>
            <source>Day of Month</source>
            <translation>Día del mes</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>Elija AM/PM</translation>
        </message>
        <message>
            <source>AM or PM</source>
            <translation>AM o PM</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Add new Single/Recurrent Reminder.</source>
            <translation>Añadir un recordatorio único o periódico.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;BORRAR</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Reminder.</source>
            <translation>Borrar un recordatorio único o periódico.</translation>
        </message>
        <message>
            <source>To delete select reminder here and click delete above.</source>
            <translation>Para borrar, elija aquí el recordatorio y pulse Borrar arriba.</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Recordatorios</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;INICIO</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Página de inicio del usuario.</translation>
        </message>
        <message>
            <source>&amp;LATE TASK</source>
            <translation>ATRA&amp;SADAS</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Ver las tareas atrasadas.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;HORARIO</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Ver los horarios semanal y diario.</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Elija la fecha.</translation>
        </message>
        <message>
            <source>Start Date</source>
            <translation>Fecha de inicio</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Día</translation>
        </message>
        <message>
            <source>Month/Day</source>
            <translation>Mes/Día</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmSelection</name>
        <message>
            <source>Select Your Option</source>
            <translation>Elija una opción</translation>
        </message>
        <message>
            <source>Ostrel Selection:</source>
            <translation>Opciones de Ostrel:</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmShortcut</name>
        <message>
            <source>Shortcut Option</source>
            <translation>Accesos directos</translation>
        </message>
        <message>
            <source>Create Shortcut</source>
            <translation>Crear acceso directo</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>Escritorio</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Remove Shortcut</source>
            <translation>Quitar acceso directo</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Set Default</source>
            <translation>Predeterminado</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmTimeframe</name>
        <message>
            <source>TIME FRAMES</source>
            <translation>FRANJAS HORARIAS</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Inicio:</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Fin:</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Tiempo necesario</translation>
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
            <translation>Única</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Franjas horarias únicas</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Franjas horarias periódicas</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Elija la fecha.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>N.º sem.</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Año.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Select week by week number.</source>
            <translation>Elegir la semana por su número.</translation>
        </message>
        <message>
            <source>Start hour</source>
            <translation>Hora de inicio</translation>
        </message>
        <message>
            <source>End hour</source>
            <translation>Hora de fin</translation>
        </message>
        <message>
            <source>Start hour AM/PM</source>
            <translation>Hora de inicio AM/PM</translation>
        </message>
        <message>
            <source>End hour AM/PM</source>
            <translation>Hora de fin AM/PM</translation>
        </message>
        <message>
            <source>&amp;VALIDATE</source>
            <translation>&amp;VALIDAR</translation>
        </message>
        <message>
            <source>Add single/recurrent time frame.</source>
            <translation>Añadir una franja horaria única o periódica.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;BORRAR</translation>
        </message>
        <message>
            <source>Delete Single/Recurrent Time-Frame.</source>
            <translation>Borrar una franja horaria única o periódica.</translation>
        </message>
        <message>
            <source>To add Single Time-Frame.</source>
            <translation>Añadir una franja horaria única.</translation>
        </message>
        <message>
            <source>Weekly time frames</source>
            <translation>Franjas horarias semanales</translation>
        </message>
        <message>
            <source>Indicator</source>
            <translation>Leyenda</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>No disponible</translation>
        </message>
        <message>
            <source>Current Project/Activity</source>
            <translation>Proyecto/actividad actual</translation>
        </message>
        <message>
            <source>Available: white</source>
            <translation>Disponible: blanco</translation>
        </message>
        <message>
            <source>Not Available: light grey</source>
            <translation>No disponible: gris claro</translation>
        </message>
        <message>
            <source>Current Project/Activity: dark grey</source>
            <translation>Proyecto/actividad actual: gris oscuro</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;TAREAS</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Desglose de tareas.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RECORDATORIO</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Añadir recordatorios a su horario.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;HORARIO</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Ver los horarios semanal y diario.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;INICIO</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Página de inicio del usuario</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Actividad</translation>
        </message>
        <message>
            <source>Current Project</source>
            <translation>Proyecto actual</translation>
        </message>
        <message>
            <source>Current Activity</source>
            <translation>Actividad actual</translation>
        </message>
        <message>
            <source>Select AM/PM</source>
            <translation>Elija AM/PM</translation>
        </message>
        <message>
            <source>hh:mm</source>
            <translation>hh:mm</translation>
        </message>
        <message>
            <source>Use ALT key for multiple selections (adding time frames only).
Shift+click, or dragging down a column, selects several hours too.</source>
            <translation>Tecla Alt para seleccionar varias (solo al añadir franjas horarias).
Mayús+clic, o arrastrar por una columna, también selecciona varias horas.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcalendarfeed</name>
        <message>
            <source>Calendar feed</source>
            <translation>Canal de calendario</translation>
        </message>
        <message>
            <source>CALENDAR FEED</source>
            <translation>CANAL DE CALENDARIO</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>The iCalendar file (.ics) that Ostrel keeps current; empty: no feed.</source>
            <translation>El archivo iCalendar (.ics) que Ostrel mantiene al día; vacío: sin canal.</translation>
        </message>
        <message>
            <source>&amp;File :</source>
            <translation>A&amp;rchivo:</translation>
        </message>
        <message>
            <source>&amp;Browse…</source>
            <translation>&amp;Examinar…</translation>
        </message>
        <message>
            <source>Choose the file of the feed.</source>
            <translation>Elegir el archivo del canal.</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Cuántas semanas de tareas, desde hoy.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Semanas de tareas:</translation>
        </message>
        <message>
            <source>Ostrel writes the tasks of the coming weeks and every reminder into this file at start and a second after each change of the plan. A calendar program that subscribes to the file, also through a synced folder, follows the plan.</source>
            <translation>Ostrel escribe las tareas de las próximas semanas y todos los recordatorios en este archivo al iniciarse y un segundo después de cada cambio del plan. Un programa de calendario suscrito al archivo, también a través de una carpeta sincronizada, sigue el plan.</translation>
        </message>
        <message>
            <source>&amp;Turn off</source>
            <translation>&amp;Desactivar</translation>
        </message>
        <message>
            <source>Stop keeping a calendar feed.</source>
            <translation>Dejar de mantener un canal de calendario.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Archivos iCalendar (*.ics)</translation>
        </message>
        <message>
            <source>Please enter the whole path of the file, from &quot;/&quot; on.</source>
            <translation>Introduzca la ruta completa del archivo, desde «/».</translation>
        </message>
        <message>
            <source>The setting could not be written to %1.</source>
            <translation>No se pudo escribir el ajuste en %1.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmcolorpicker</name>
        <message>
            <source>SET COLOR</source>
            <translation>COLOR</translation>
        </message>
        <message>
            <source>Project/Activity</source>
            <translation>Proyecto/actividad</translation>
        </message>
        <message>
            <source>Click or drag to pick a colour; the arrow keys move the pick point, with Shift in larger steps.</source>
            <translation>Pulse o arrastre para elegir un color; las flechas mueven el punto, con Mayús en pasos mayores.</translation>
        </message>
        <message>
            <source>Colour spectrum</source>
            <translation>Espectro de colores</translation>
        </message>
        <message>
            <source>Colour %1: %2</source>
            <translation>Color %1: %2</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Stored colour</source>
            <translation>Actual</translation>
        </message>
        <message>
            <source>Chosen colour</source>
            <translation>Color nuevo</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmdailyschedule</name>
        <message>
            <source>DAILY SCHEDULE</source>
            <translation>HORARIO DIARIO</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Día:</translation>
        </message>
        <message>
            <source>Daily schedule</source>
            <translation>Horario diario</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hecha</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMIR</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Imprimir el horario diario.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Guardar P&amp;DF</translation>
        </message>
        <message>
            <source>Save the daily schedule report as a PDF file.</source>
            <translation>Guardar el horario diario como archivo PDF.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Para que los colores salgan en la impresión, el navegador debe imprimir los colores de fondo. Marque «Gráficos de fondo» en su diálogo de impresión.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Double click on "no" to check off finished tasks.</source>
            <translation>Doble clic en «No» para marcar las tareas terminadas.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Para cambiar si una tarea está hecha, pulse su casilla en la columna «Hecha».</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmexportcalendar</name>
        <message>
            <source>EXPORT CALENDAR</source>
            <translation>EXPORTAR CALENDARIO</translation>
        </message>
        <message>
            <source>User :</source>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>How many weeks of tasks, from today.</source>
            <translation>Cuántas semanas de tareas, desde hoy.</translation>
        </message>
        <message>
            <source>&amp;Weeks of tasks :</source>
            <translation>&amp;Semanas de tareas:</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder, with its alarm, as an iCalendar file (.ics) that calendar programs import.</source>
            <translation>Las tareas repartidas en las próximas semanas y todos los recordatorios, con su alarma, en un archivo iCalendar (.ics) que importan los programas de calendario.</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exportar…</translation>
        </message>
        <message>
            <source>Choose the file and write the calendar.</source>
            <translation>Elegir el archivo y escribir el calendario.</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Export calendar</source>
            <translation>Exportar calendario</translation>
        </message>
        <message>
            <source>iCalendar files (*.ics)</source>
            <translation>Archivos iCalendar (*.ics)</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmhelp</name>
        <message>
            <source>Ostrel Help</source>
            <translation>Ayuda de Ostrel</translation>
        </message>
        <message>
            <source>Guide toolbar</source>
            <translation>Barra de herramientas de la guía</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>Buscar siguiente</translation>
        </message>
        <message>
            <source>Find previous</source>
            <translation>Buscar anterior</translation>
        </message>
        <message>
            <source>Help text</source>
            <translation>Texto de ayuda</translation>
        </message>
        <message>
            <source>Enter or F3: the next place; Shift+Enter or Shift+F3: the one before.</source>
            <translation>Intro o F3: el siguiente; Mayús+Intro o Mayús+F3: el anterior.</translation>
        </message>
        <message>
            <source>F&amp;ind:</source>
            <translation>&amp;Buscar:</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Anterior</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Siguiente</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Esc</source>
            <translation>Esc</translation>
        </message>
        <message>
            <source>Went on from the end</source>
            <translation>Continuado desde el final</translation>
        </message>
        <message>
            <source>Went on from the top</source>
            <translation>Continuado desde el principio</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>No encontrado</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmlatetask</name>
        <message>
            <source>LATE TASKS</source>
            <translation>TAREAS ATRASADAS</translation>
        </message>
        <message>
            <source>Today :</source>
            <translation>Hoy:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Día:</translation>
        </message>
        <message>
            <source>To edit task's done click in corresponding check-box  of done  column.</source>
            <translation>Para cambiar si una tarea está hecha, pulse su casilla en la columna «Hecha».</translation>
        </message>
        <message>
            <source>Late tasks</source>
            <translation>Tareas atrasadas</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hecha</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMIR</translation>
        </message>
        <message>
            <source>To Print the daily schedule report.</source>
            <translation>Imprimir el horario diario.</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Guardar P&amp;DF</translation>
        </message>
        <message>
            <source>Save the late tasks report as a PDF file.</source>
            <translation>Guardar las tareas atrasadas como archivo PDF.</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for print-outs. Tick "Background graphics" in your browser's print dialog.</source>
            <translation>Para imprimir los colores, el navegador debe imprimir el fondo. Marque «Gráficos de fondo» en su diálogo de impresión.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Color proy.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpassword</name>
        <message>
            <source>Database password</source>
            <translation>Contraseña de la base de datos</translation>
        </message>
        <message>
            <source>&amp;Current password:</source>
            <translation>Contraseña ac&amp;tual:</translation>
        </message>
        <message>
            <source>&amp;New password:</source>
            <translation>&amp;Nueva contraseña:</translation>
        </message>
        <message>
            <source>New password &amp;again:</source>
            <translation>&amp;Repita la contraseña:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Enter the current password, then the new one twice. Leave the new one empty to remove the lock.</source>
            <translation>Escriba la contraseña actual y luego dos veces la nueva. Deje la nueva vacía para quitar el bloqueo.</translation>
        </message>
        <message>
            <source>The database has no password. Enter one twice to lock it.</source>
            <translation>La base de datos no tiene contraseña. Escriba una dos veces para bloquearla.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrem</name>
        <message>
            <source>REMINDER MESSAGE</source>
            <translation>MENSAJE DE RECORDATORIO</translation>
        </message>
        <message>
            <source>REMINDER</source>
            <translation>RECORDATORIO</translation>
        </message>
        <message>
            <source>Date :</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Día:</translation>
        </message>
        <message>
            <source>Time :</source>
            <translation>Hora:</translation>
        </message>
        <message>
            <source>Reminders due</source>
            <translation>Recordatorios pendientes</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Remind Me Later</source>
            <translation>Recordármelo más tarde</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmrestore</name>
        <message>
            <source>Restore from backup</source>
            <translation>Restaurar una copia</translation>
        </message>
        <message>
            <source>&amp;Backups of the database:</source>
            <translation>Co&amp;pias de la base de datos:</translation>
        </message>
        <message>
            <source>&amp;Restore</source>
            <translation>&amp;Restaurar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Backups of a plan on a database server are made and restored with the server's own tools (pg_dump), not by Ostrel.</source>
            <translation>Las copias de un plan en un servidor de bases de datos se hacen y se restauran con las herramientas del servidor (pg_dump), no con Ostrel.</translation>
        </message>
        <message>
            <source>Ostrel has made no backup of the database yet.</source>
            <translation>Ostrel aún no ha hecho ninguna copia de la base de datos.</translation>
        </message>
        <message>
            <source>Please select a backup.</source>
            <translation>Elija una copia.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmschedule</name>
        <message>
            <source>SCHEDULE</source>
            <translation>HORARIO</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Única</translation>
        </message>
        <message>
            <source>Single time frames</source>
            <translation>Franjas horarias únicas</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Recurrent time frames</source>
            <translation>Franjas horarias periódicas</translation>
        </message>
        <message>
            <source>Select date.</source>
            <translation>Elija la fecha.</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Week no.</source>
            <translation>N.º sem.</translation>
        </message>
        <message>
            <source>Week No.</source>
            <translation>N.º sem.</translation>
        </message>
        <message>
            <source>Year.</source>
            <translation>Año.</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>View corresponding week</source>
            <translation>Ver esa semana</translation>
        </message>
        <message>
            <source>&amp;PRINT</source>
            <translation>&amp;IMPRIMIR</translation>
        </message>
        <message>
            <source>Print selected week</source>
            <translation>Imprimir la semana elegida</translation>
        </message>
        <message>
            <source>Save as P&amp;DF</source>
            <translation>Guardar P&amp;DF</translation>
        </message>
        <message>
            <source>Save the selected week as a PDF file.</source>
            <translation>Guardar la semana elegida como archivo PDF.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RECORDATORIO</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Añadir recordatorios a su horario.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;INICIO</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Página de inicio del usuario.</translation>
        </message>
        <message>
            <source>Year :</source>
            <translation>Año:</translation>
        </message>
        <message>
            <source>Week No. :</source>
            <translation>N.º sem.:</translation>
        </message>
        <message>
            <source>Double click on column to view corresponding day's schedule.</source>
            <translation>Doble clic en una columna para ver el horario de ese día.</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Semana</translation>
        </message>
        <message>
            <source>Activity Name</source>
            <translation>Actividad</translation>
        </message>
        <message>
            <source>Activities</source>
            <translation>Actividades</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Proyectos</translation>
        </message>
        <message>
            <source>You need to enable printing of background colors in your browser for the colors to show in print-outs. Please tick "Background graphics" in your browser's print dialog.</source>
            <translation>Para que los colores salgan en la impresión, el navegador debe imprimir los colores de fondo. Marque «Gráficos de fondo» en su diálogo de impresión.</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Sign</source>
            <translation>Signo</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmtask</name>
        <message>
            <source>TASK BREAKDOWN</source>
            <translation>DESGLOSE DE TAREAS</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>Start :</source>
            <translation>Inicio:</translation>
        </message>
        <message>
            <source>End :</source>
            <translation>Fin:</translation>
        </message>
        <message>
            <source>Time Needed</source>
            <translation>Tiempo necesario</translation>
        </message>
        <message>
            <source>Available</source>
            <translation>Disponible</translation>
        </message>
        <message>
            <source>Select parent tasks here.</source>
            <translation>Elija aquí la tarea superior.</translation>
        </message>
        <message>
            <source>OUTLINE</source>
            <translation>ESQUEMA</translation>
        </message>
        <message>
            <source>&lt;span style="color:%1"&gt;*&lt;/span&gt; Double-click on the icon to expand the outline.</source>
            <translation>&lt;span style="color:%1"&gt;*&lt;/span&gt; Doble clic en el icono para desplegar el esquema.</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>New Subtask.</source>
            <translation>Nueva subtarea.</translation>
        </message>
        <message>
            <source>New Subtask</source>
            <translation>Nueva subtarea</translation>
        </message>
        <message>
            <source>Notes.</source>
            <translation>Notas.</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Hour.</source>
            <translation>Horas.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Minute.</source>
            <translation>Minutos.</translation>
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
            <translation>Final</translation>
        </message>
        <message>
            <source>Final Task.</source>
            <translation>Tarea final.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hecha</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Add/Edit Subtask.</source>
            <translation>Añadir o modificar una subtarea.</translation>
        </message>
        <message>
            <source>To edit, select item in Subtask list.</source>
            <translation>Para modificar, elija un elemento de la lista de subtareas.</translation>
        </message>
        <message>
            <source>Subtask List</source>
            <translation>Subtareas</translation>
        </message>
        <message>
            <source>Task's order.</source>
            <translation>Orden de la tarea.</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Orden</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Fijar</translation>
        </message>
        <message>
            <source>Set task order.</source>
            <translation>Fijar el orden de la tarea.</translation>
        </message>
        <message>
            <source>/\</source>
            <translation>/\</translation>
        </message>
        <message>
            <source>Move up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>\/</source>
            <translation>\/</translation>
        </message>
        <message>
            <source>Move down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;BORRAR</translation>
        </message>
        <message>
            <source>Delete subtask     </source>
            <translation>Borrar la subtarea</translation>
        </message>
        <message>
            <source>FRAMES</source>
            <translation>FRANJAS</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Asignar franjas horarias al proyecto o a la actividad.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;HORARIO</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Ver los horarios semanal y diario.</translation>
        </message>
        <message>
            <source>&amp;HOME</source>
            <translation>&amp;INICIO</translation>
        </message>
        <message>
            <source>User Home Page.</source>
            <translation>Página de inicio del usuario.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserhome</name>
        <message>
            <source> HOME</source>
            <translation> INICIO</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Actividad</translation>
        </message>
        <message>
            <source>Click to select. Double click to enter modifications below.</source>
            <translation>Pulse para elegir. Doble clic para modificar abajo.</translation>
        </message>
        <message>
            <source>Projects and activities</source>
            <translation>Proyectos y actividades</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Add Project/Activity</source>
            <translation>Añadir proyecto/actividad</translation>
        </message>
        <message>
            <source>New Activity/Projects name.</source>
            <translation>Nombre de la nueva actividad o del nuevo proyecto.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Select start date.</source>
            <translation>Elija la fecha de inicio.</translation>
        </message>
        <message>
            <source>Start date</source>
            <translation>Fecha de inicio</translation>
        </message>
        <message>
            <source>Select end date.</source>
            <translation>Elija la fecha de fin.</translation>
        </message>
        <message>
            <source>End date</source>
            <translation>Fecha de fin</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>To add Activity/Project.</source>
            <translation>Añadir la actividad o el proyecto.</translation>
        </message>
        <message>
            <source>&amp;EDIT</source>
            <translation>&amp;EDITAR</translation>
        </message>
        <message>
            <source>Confirm changes</source>
            <translation>Confirmar los cambios</translation>
        </message>
        <message>
            <source>SET COLOR</source>
            <translation>COLOR</translation>
        </message>
        <message>
            <source>Assign color to selected project or activity.</source>
            <translation>Asignar un color al proyecto o actividad elegido.</translation>
        </message>
        <message>
            <source>&amp;FRAMES</source>
            <translation>&amp;FRANJAS</translation>
        </message>
        <message>
            <source>Assign time frames to project or activity.</source>
            <translation>Asignar franjas horarias al proyecto o a la actividad.</translation>
        </message>
        <message>
            <source>&amp;TASK</source>
            <translation>&amp;TAREAS</translation>
        </message>
        <message>
            <source>Task breakdown.</source>
            <translation>Desglose de tareas.</translation>
        </message>
        <message>
            <source>&amp;REMINDER</source>
            <translation>&amp;RECORDATORIO</translation>
        </message>
        <message>
            <source>Add Reminders to your schedule.</source>
            <translation>Añadir recordatorios a su horario.</translation>
        </message>
        <message>
            <source>&amp;SCHEDULE</source>
            <translation>&amp;HORARIO</translation>
        </message>
        <message>
            <source>View Week and Day schedules.</source>
            <translation>Ver los horarios semanal y diario.</translation>
        </message>
        <message>
            <source>&amp;LATE TASKS</source>
            <translation>ATRA&amp;SADAS</translation>
        </message>
        <message>
            <source>View past due tasks.</source>
            <translation>Ver las tareas atrasadas.</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;BORRAR</translation>
        </message>
        <message>
            <source>Delete project or activity.</source>
            <translation>Borrar el proyecto o la actividad.</translation>
        </message>
        <message>
            <source>Productivity</source>
            <translation>Productividad</translation>
        </message>
        <message>
            <source>               Are you sure ?
All the related information will be deleted.</source>
            <translation>¿Está seguro?
Se borrará toda la información relacionada.</translation>
        </message>
        <message>
            <source>Please select Project or Activity.</source>
            <translation>Elija Proyecto o Actividad.</translation>
        </message>
        <message>
            <source>Please select the Project or Activity.</source>
            <translation>Elija el proyecto o la actividad.</translation>
        </message>
        <message>
            <source>No dice!</source>
            <translation>¡Imposible!</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Color</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmuserselect</name>
        <message>
            <source>USER SELECTION</source>
            <translation>ELEGIR USUARIO</translation>
        </message>
        <message>
            <source>Select user.</source>
            <translation>Elija el usuario.</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Select a user</source>
            <translation>Elija un usuario</translation>
        </message>
        <message>
            <source>No users yet: type a name under Add User and press OK.</source>
            <translation>Aún no hay usuarios: escriba un nombre en «Añadir usuario» y pulse Aceptar.</translation>
        </message>
        <message>
            <source>&amp;USER HOME</source>
            <translation>&amp;INICIO</translation>
        </message>
        <message>
            <source>User Home Page</source>
            <translation>Página de inicio del usuario</translation>
        </message>
        <message>
            <source>&amp;DELETE</source>
            <translation>&amp;BORRAR</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Borrar usuario</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>Añadir usuario</translation>
        </message>
        <message>
            <source>New user name.</source>
            <translation>Nombre del nuevo usuario.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>Add New User</source>
            <translation>Añadir un usuario nuevo</translation>
        </message>
        <message>
            <source>Opens the home page in the web browser.</source>
            <translation>Abre la página principal en el navegador.</translation>
        </message>
        <message>
            <source>Come visit !</source>
            <translation>¡Visítenos!</translation>
        </message>
        <message>
            <source>Please select User.</source>
            <translation>Elija el usuario.</translation>
        </message>
        <message>
            <source>Invalid User.</source>
            <translation>Usuario no válido.</translation>
        </message>
        <message>
            <source>               Are you sure ?</source>
            <translation>¿Está seguro?</translation>
        </message>
    </context>
    <context>
        <name>ostrel::pdf</name>
        <message>
            <source>The PDF file could not be written to %1: %2.</source>
            <translation>No se pudo escribir el archivo PDF en %1: %2.</translation>
        </message>
        <message>
            <source>Save as PDF</source>
            <translation>Guardar como PDF</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>The PDF file was saved as %1, but no program could open it.</source>
            <translation>El archivo PDF se guardó como %1, pero ningún programa pudo abrirlo.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::CalendarPublisher</name>
        <message>
            <source>Publish to calendar</source>
            <translation>Publicar en un calendario</translation>
        </message>
        <message>
            <source>Password of %1 on the calendar server %2:</source>
            <translation>Contraseña de %1 en el servidor de calendario %2:</translation>
        </message>
        <message>
            <source>Publishing to the calendar waits for its password: enter it under Options › Publish to calendar…</source>
            <translation>La publicación en el calendario espera su contraseña: introdúzcala en Opciones › Publicar en un calendario…</translation>
        </message>
        <message>
            <source>Publishing has stopped, but not all of Ostrel&apos;s events could be removed from the calendar at %1 (%2); remove them with the calendar program.</source>
            <translation>La publicación se ha detenido, pero no se han podido quitar todos los eventos de Ostrel del calendario en %1 (%2); quítelos con el programa de calendario.</translation>
        </message>
        <message>
            <source>The calendar server at %1 did not accept the user name and password. Enter them again under Options › Publish to calendar….</source>
            <translation>El servidor de calendario en %1 no ha aceptado el nombre de usuario y la contraseña. Vuelva a introducirlos en Opciones › Publicar en un calendario….</translation>
        </message>
        <message>
            <source>No calendar for events was found at %1. Give the address of a calendar, or of your account on the server, under Options › Publish to calendar….</source>
            <translation>No se ha encontrado ningún calendario de eventos en %1. Indique la dirección de un calendario, o de su cuenta en el servidor, en Opciones › Publicar en un calendario….</translation>
        </message>
        <message>
            <source>The calendar&apos;s address %1 cannot be used: it must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>No se puede usar la dirección del calendario %1: debe empezar por https:// (http:// solo para un servidor en este ordenador) y no contener nombre de usuario ni contraseña.</translation>
        </message>
        <message>
            <source>Calendar published at %1; the server refused %2 events.</source>
            <translation>Calendario publicado a las %1; el servidor rechazó %2 eventos.</translation>
        </message>
        <message>
            <source>Calendar published at %1.</source>
            <translation>Calendario publicado a las %1.</translation>
        </message>
        <message>
            <source>Calendar not reached (%1): %2 changes wait, next try at %3.</source>
            <translation>Calendario no alcanzado (%1): %2 cambios en espera, próximo intento a las %3.</translation>
        </message>
        <message>
            <source>The calendar server refused the changes (%1): %2 changes wait, next try at %3.</source>
            <translation>El servidor de calendario rechazó los cambios (%1): %2 cambios en espera, próximo intento a las %3.</translation>
        </message>
        <message>
            <source>Publishing stopped: the server did not accept the user name and password.</source>
            <translation>Publicación detenida: el servidor no aceptó el nombre de usuario y la contraseña.</translation>
        </message>
        <message>
            <source>Publishing stopped: no calendar found.</source>
            <translation>Publicación detenida: no se encontró ningún calendario.</translation>
        </message>
        <message>
            <source>Publishing stopped: the address cannot be used.</source>
            <translation>Publicación detenida: no se puede usar la dirección.</translation>
        </message>
        <message>
            <source>Publishing to the calendar…</source>
            <translation>Publicando en el calendario…</translation>
        </message>
        <message>
            <source>Removing Ostrel&apos;s events from the calendar…</source>
            <translation>Quitando los eventos de Ostrel del calendario…</translation>
        </message>
    </context>
    <context>
        <name>ostrel::frmpublishcalendar</name>
        <message>
            <source>Publish to calendar</source>
            <translation>Publicar en un calendario</translation>
        </message>
        <message>
            <source>PUBLISH TO CALENDAR</source>
            <translation>PUBLICAR EN UN CALENDARIO</translation>
        </message>
        <message>
            <source>The address of a CalDAV calendar, or of your account on the server (Nextcloud, Radicale, Fastmail, iCloud …).</source>
            <translation>La dirección de un calendario CalDAV, o de su cuenta en el servidor (Nextcloud, Radicale, Fastmail, iCloud …).</translation>
        </message>
        <message>
            <source>Calendar &amp;address :</source>
            <translation>&amp;Dirección del calendario:</translation>
        </message>
        <message>
            <source>&amp;User name :</source>
            <translation>&amp;Usuario:</translation>
        </message>
        <message>
            <source>&amp;Password :</source>
            <translation>C&amp;ontraseña:</translation>
        </message>
        <message>
            <source>The tasks laid into the coming weeks and every reminder are kept on the calendar as events, within a minute of each change. Your own events there are never changed. The password is kept in the desktop&apos;s secret store, or until Ostrel ends where there is none.</source>
            <translation>Las tareas de las próximas semanas y cada recordatorio se mantienen en el calendario como eventos, en el minuto siguiente a cada cambio. Sus propios eventos allí nunca se modifican. La contraseña se guarda en el depósito de claves del escritorio o, si no lo hay, hasta que Ostrel termine.</translation>
        </message>
        <message>
            <source>Publishing status</source>
            <translation>Estado de la publicación</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>&amp;Stop publishing</source>
            <translation>De&amp;tener la publicación</translation>
        </message>
        <message>
            <source>Remove Ostrel&apos;s events from the calendar and forget it.</source>
            <translation>Quitar los eventos de Ostrel del calendario y olvidarlo.</translation>
        </message>
        <message>
            <source>(kept)</source>
            <translation>(guardada)</translation>
        </message>
        <message>
            <source>The calendar&apos;s address must begin with https:// (http:// only for a server on this computer) and hold no user name or password.</source>
            <translation>La dirección del calendario debe empezar por https:// (http:// solo para un servidor en este ordenador) y no contener nombre de usuario ni contraseña.</translation>
        </message>
        <message>
            <source>Enter your user name on the calendar server.</source>
            <translation>Introduzca su nombre de usuario en el servidor de calendario.</translation>
        </message>
        <message>
            <source>Enter your password on the calendar server.</source>
            <translation>Introduzca su contraseña en el servidor de calendario.</translation>
        </message>
        <message>
            <source>Stop publishing? Ostrel&apos;s events are removed from the calendar; your own events there stay.</source>
            <translation>¿Detener la publicación? Los eventos de Ostrel se quitan del calendario; sus propios eventos allí se quedan.</translation>
        </message>
    </context>
    <context>
        <name>ostrel::reports</name>
        <message>
            <source>Print Page?</source>
            <translation>¿Imprimir la página?</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Date : </source>
            <translation>Fecha: </translation>
        </message>
        <message>
            <source>Day :</source>
            <translation>Día:</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hecha</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Tarea</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Daily Report</source>
            <translation>Informe diario</translation>
        </message>
        <message>
            <source>Daily Schedule</source>
            <translation>Horario diario</translation>
        </message>
        <message>
            <source>Reminder</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Weekly Report</source>
            <translation>Informe semanal</translation>
        </message>
        <message>
            <source>Weekly Schedule</source>
            <translation>Horario semanal</translation>
        </message>
        <message>
            <source>Year: </source>
            <translation>Año: </translation>
        </message>
        <message>
            <source>Week No.:</source>
            <translation>Semana n.º:</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Actividad</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>%1 %2 week %3</source>
            <translation>%1 %2, semana %3</translation>
        </message>
        <message>
            <source>Late Tasks Report</source>
            <translation>Informe de tareas atrasadas</translation>
        </message>
        <message>
            <source>Late Tasks</source>
            <translation>Tareas atrasadas</translation>
        </message>
        <message>
            <source>Pro. Color</source>
            <translation>Color proy.</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
</TS>
