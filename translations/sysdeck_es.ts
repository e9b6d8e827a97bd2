<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
por los desarrolladores de (Vantrel), 2003

Gracias a «lanternfox», de la red de chat Relaynet, por traerme al proyecto y por ayudar a cazar errores.
Gracias a todos los demás que ayudaron.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Problema de Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Ruta de carpeta no válida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Acerca de Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>ahí hay algo que no es una carpeta</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>la línea de órdenes contiene un byte NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>una orden necesita su carpeta, por ejemplo /usr/bin/wc en lugar de wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>su carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>no se puede entrar en su carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>no se encontró el programa</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>No se pudo ejecutar %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Los detalles están en el registro %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>una entrada de tipo desconocido</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>no se pudieron dar al archivo nuevo los permisos del antiguo</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>falló la escritura de la lista nueva</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>falló la escritura de la lista nueva en el disco</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>falló el cierre del archivo nuevo</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>el archivo nuevo no pudo ocupar el lugar del antiguo</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>falló un paso del guardado</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>el archivo de ajustes no ha cambiado</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>no se creó nada</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>no se guardó nada</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>no se pueden seguir los enlaces que llevan al archivo; el archivo de ajustes no ha cambiado: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>enlaza a %1, que es %2, no un archivo normal; se deja como está</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>es %1, no un archivo normal; se deja como está</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>no se puede leer el archivo; el archivo de ajustes no ha cambiado: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>vuelva a iniciar Sysdeck</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>vuelva a guardar</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>enlaza a %1, y %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, o inicie «sysdeck --user-folder», que guarda la lista en una carpeta propia, como hace el menú</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>el archivo falta y no se puede crear; no se creó nada: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; el archivo de ajustes no ha cambiado</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>no se puede crear un archivo nuevo en la carpeta %1 para escribir antes la lista; el archivo de ajustes no ha cambiado: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; el archivo de ajustes no ha cambiado: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: los ajustes están guardados, pero la carpeta %2 no se pudo escribir en el disco, así que tras un corte de luz podrían volver los ajustes antiguos: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: no se pueden cargar los ajustes: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: no se pueden guardar los ajustes: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>la carpeta %1 no existe; %2; créela y %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>no se puede mirar dentro de la carpeta %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>no se permite escribir en la carpeta %1, así que Sysdeck no pudo conservar sus cambios; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 no es una carpeta; %2; conviértala en carpeta y %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>no se puede trabajar en la carpeta %1 (indicada en la línea de órdenes): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>no se puede trabajar en la carpeta %1 (la carpeta propia del usuario): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>no se encontró la carpeta personal para la carpeta propia del usuario: HOME no es una ruta absoluta y la base de datos de contraseñas no indica ninguna</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (para la carpeta propia del usuario)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>no se puede conservar el sistema %1: no hay sitio para él en la memoria</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>su línea de órdenes no se pudo escribir en la salida (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>no se pudo iniciar el intérprete /bin/sh (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>no se pudo iniciar el lanzamiento (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>no se pudo ejecutar el programa; ¿está marcado como ejecutable?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>ahora es %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>no se puede leer ahora: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>ya no se lee como ajustes: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>alguien más cambió el archivo desde que Sysdeck lo leyó por última vez, y %1; no se guardó nada y el archivo se deja como está</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>fin prematuro de los datos</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>código de operación desconocido</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>texto entre comillas inseguro</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>escape incorrecto</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>entero incorrecto</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>memo desconocido</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>pila vacía</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>sin marca</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>mapa impar</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>tipo incorrecto</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>el resultado no es un mapa de secuencias</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>registro mal formado</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>entero fuera de rango</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>fallo desconocido</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>en el byte %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>en el byte %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>%n lanzamiento más falló mientras el aviso estaba abierto; su motivo está en el registro %1.</numerusform>
            <numerusform>%n lanzamientos más fallaron mientras el aviso estaba abierto; sus motivos están en el registro %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>%n lanzamiento más falló mientras el aviso estaba abierto; su motivo está en la salida de errores.</numerusform>
            <numerusform>%n lanzamientos más fallaron mientras el aviso estaba abierto; sus motivos están en la salida de errores.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(los datos ocupan 512 MiB o más)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(se esperaba un «(» en algún lugar antes de este código de operación)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n valor)</numerusform>
            <numerusform>(%n valores)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (se esperaba un entero decimal)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(«a» necesita una secuencia debajo del valor)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(«s» necesita un mapa debajo de la clave y el valor)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>una marca</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entero</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>una secuencia</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>un mapa</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>es %1, no una secuencia</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>tiene %n valor, no 6</numerusform>
            <numerusform>tiene %n valores, no 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>tiene %1 en la posición %2, no %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(los datos contienen %1, no un mapa)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(las referencias hacia atrás copiarían muchos más bytes de los que contienen los datos)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(una clave es %1, no un texto)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(sistema %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(se esperaba un texto entre comillas que se correspondan, sin nada imprimible tras la de cierre)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x sin dos dígitos hexadecimales)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>en el argumento de %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>antes de un código de operación</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(leerlo ocuparía más del triple de su tamaño en memoria)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: sysdeck [OPTION]...
Keep a list of launch configurations (systems) and run the chosen one&apos;s program
on a file of its folder. The systems are kept in settings/systems.cfg, in the
folder Sysdeck works in: the folder it was started from, unless an option names
another. Relative Commands and Folders are taken from that folder too.
</source>
        <translation>Uso: sysdeck [OPCIÓN]...
Mantiene una lista de configuraciones de lanzamiento (sistemas) y ejecuta el
programa del sistema elegido sobre un archivo de su carpeta. Los sistemas se
guardan en settings/systems.cfg, en la carpeta en la que trabaja Sysdeck: la
carpeta desde la que se inició, salvo que una opción indique otra. Las órdenes y
carpetas relativas también se toman desde esa carpeta.
</translation>
    </message>
    <message>
        <source>
  -C, --directory=DIR  work in the folder DIR, as if started from there
      --user-folder    work in the per-user folder $XDG_DATA_HOME/sysdeck
                       (~/.local/share/sysdeck), made with its settings folder
                       on first use; the desktop menu starts Sysdeck this way
      --log            append the output (each command line, its program&apos;s
                       output, one line when it ends, and Sysdeck&apos;s own
                       messages) to $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), kept by you alone;
                       past 1 MiB at start-up it becomes sysdeck.log.1; the
                       desktop menu starts Sysdeck with --user-folder --log
  -h, --help           print this help and end
      --version        print the version and end
</source>
        <translation>
  -C, --directory=DIR  trabajar en la carpeta DIR, como si se iniciara allí
      --user-folder    trabajar en la carpeta propia del usuario
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), creada
                       con su carpeta settings en el primer uso; el menú del
                       escritorio inicia Sysdeck así
      --log            añadir la salida (cada línea de órdenes, la salida de su
                       programa, una línea cuando termina y los mensajes del
                       propio Sysdeck) a $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), solo para usted; si
                       pasa de 1 MiB al iniciar, pasa a ser sysdeck.log.1; el
                       menú del escritorio inicia Sysdeck con --user-folder
                       --log
  -h, --help           mostrar esta ayuda y terminar
      --version        mostrar la versión y terminar
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
De las opciones del toolkit solo se toman -platform NOMBRE y -display NOMBRE.
Cualquier otra opción se nombra como desconocida y se ignora; los demás
argumentos se ignoran.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Estado de salida: 0 si se cerró la ventana o se mostró una respuesta; 1 si no se
pudo abrir ninguna pantalla o no se pudo usar la carpeta o sus ajustes; 2 si hay
un error en estas opciones.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Sistemas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Quitar sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Opciones CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Opciones tras el archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Trozos separados por comas, sin espacios. Cada trozo se compara con los últimos cuatro bytes del nombre de un archivo, así que use trozos de cuatro bytes: «.txt» muestra «notes.txt», pero «.md» no muestra nada («ab.md» termina en «b.md»). Importan las mayúsculas. Vacío muestra todos los archivos.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Aún no hay sistemas. Rellene el formulario y pulse «Guardar ajustes».</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Leyendo la carpeta %1…</translation>
    </message>
</context>
</TS>
