<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
von den (Vantrel)-Entwicklern, 2003

Dank an „lanternfox“ im Chatnetz Relaynet, der mich zum Projekt gebracht und beim Aufspüren von Fehlern geholfen hat.
Dank an alle anderen, die geholfen haben.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Sysdeck-Problem</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Ungültiger Ordnerpfad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Über Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>dort steht etwas, das kein Ordner ist</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>die Befehlszeile enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>ein Befehl braucht seinen Ordner, zum Beispiel /usr/bin/wc statt wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>sein Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>sein Ordner %1 kann nicht betreten werden (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>das Programm wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>%1 konnte nicht ausgeführt werden: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Einzelheiten stehen im Protokoll %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>ein Eintrag unbekannter Art</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>die neue Datei konnte die Rechte der alten nicht erhalten</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>das Schreiben der neuen Liste schlug fehl</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>das Schreiben der neuen Liste auf die Platte schlug fehl</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>das Abschließen der neuen Datei schlug fehl</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>die neue Datei konnte nicht an die Stelle der alten treten</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>ein Schritt des Speicherns schlug fehl</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>die Einstellungsdatei ist unverändert</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>es wurde nichts angelegt</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>den Verweisen, die zur Datei führen, kann nicht gefolgt werden; die Einstellungsdatei ist unverändert: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>sie verweist auf %1, und das ist %2, keine reguläre Datei; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>sie ist %1, keine reguläre Datei; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>die Datei kann nicht gelesen werden; die Einstellungsdatei ist unverändert: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>starten Sie Sysdeck erneut</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>speichern Sie erneut</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>sie verweist auf %1, und %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, oder starten Sie „sysdeck --user-folder“, das die Liste wie das Menü in einem eigenen Ordner hält</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>die Datei fehlt und kann nicht angelegt werden; es wurde nichts angelegt: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; die Einstellungsdatei ist unverändert</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>im Ordner %1 kann keine neue Datei angelegt werden, in die die Liste zuerst geschrieben wird; die Einstellungsdatei ist unverändert: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; die Einstellungsdatei ist unverändert: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: die Einstellungen sind gespeichert, aber der Ordner %2 konnte nicht auf die Platte geschrieben werden, daher können nach einem Stromausfall die alten Einstellungen zurückkehren: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: die Einstellungen können nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: die Einstellungen können nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>der Ordner %1 existiert nicht; %2; legen Sie ihn an und %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>in den Ordner %1 kann nicht hineingesehen werden; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>in den Ordner %1 darf nicht geschrieben werden, daher konnte Sysdeck Ihre Änderungen nicht behalten; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 ist kein Ordner; %2; machen Sie daraus einen Ordner und %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>im Ordner %1 (auf der Befehlszeile genannt) kann nicht gearbeitet werden: %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>im Ordner %1 (dem Benutzerordner) kann nicht gearbeitet werden: %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>kein Persönlicher Ordner für den Benutzerordner gefunden: HOME ist kein absoluter Pfad, und die Passwortdatenbank nennt keinen</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (für den Benutzerordner)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>das System %1 kann nicht behalten werden: im Speicher ist kein Platz dafür</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Verweis</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>seine Befehlszeile konnte nicht in die Ausgabe geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>die Shell /bin/sh konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>der Start konnte nicht begonnen werden (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>das Programm konnte nicht ausgeführt werden; ist es als ausführbar markiert?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>ist jetzt %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>kann jetzt nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>liest sich nicht mehr als Einstellungen: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>die Datei wurde von jemand anderem geändert, seit Sysdeck sie zuletzt gelesen hat, und %1; es wurde nichts gespeichert, und die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>vorzeitiges Ende der Daten</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>unbekannter Opcode</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>unsicherer Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>ungültige Escape-Sequenz</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>ungültige Ganzzahl</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>unbekannter Memo-Eintrag</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>Stapel leer</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>keine Marke</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>ungerade Zuordnung</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>falscher Typ</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>Ergebnis ist keine Zuordnung von Folgen</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>fehlerhafter Eintrag</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>Ganzzahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>bei Byte %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>bei Byte %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>%n weiterer Start schlug fehl, während die Meldung offen war; der Grund steht im Protokoll %1.</numerusform>
            <numerusform>%n weitere Starts schlugen fehl, während die Meldung offen war; die Gründe stehen im Protokoll %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>%n weiterer Start schlug fehl, während die Meldung offen war; der Grund steht in der Fehlerausgabe.</numerusform>
            <numerusform>%n weitere Starts schlugen fehl, während die Meldung offen war; die Gründe stehen in der Fehlerausgabe.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(die Daten sind 512 MiB oder größer)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(vor diesem Opcode wurde irgendwo ein „(“ erwartet)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n Wert)</numerusform>
            <numerusform>(%n Werte)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (eine Dezimalzahl erwartet)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(„a“ braucht eine Folge unter dem Wert)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(„s“ braucht eine Zuordnung unter Schlüssel und Wert)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>eine Marke</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>eine Ganzzahl</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>eine Folge</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>eine Zuordnung</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>ist %1, keine Folge</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>hat %n Wert, nicht 6</numerusform>
            <numerusform>hat %n Werte, nicht 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>hat an Position %2 %1, nicht %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(die Daten enthalten %1, keine Zuordnung)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(Rückverweise würden weit mehr Bytes kopieren, als die Daten enthalten)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(ein Schlüssel ist %1, kein Text)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(System %1 %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(erwartet wurde ein Text zwischen passenden Anführungszeichen, nach dem schließenden nichts Druckbares)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x ohne zwei Hexadezimalziffern)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>im Argument von %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>vor einem Opcode</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(das Lesen bräuchte mehr als das Dreifache seiner Größe an Speicher)</translation>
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
        <translation>Aufruf: sysdeck [OPTION]...
Führt eine Liste von Startkonfigurationen (Systemen) und startet das Programm
des gewählten Systems mit einer Datei aus dessen Ordner. Die Systeme stehen in
settings/systems.cfg im Ordner, in dem Sysdeck arbeitet: dem Ordner, aus dem es
gestartet wurde, sofern keine Option einen anderen nennt. Relative Befehle und
Ordner werden ebenfalls von dort aus genommen.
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
  -C, --directory=DIR  im Ordner DIR arbeiten, als wäre Sysdeck dort gestartet
      --user-folder    im Benutzerordner $XDG_DATA_HOME/sysdeck arbeiten
                       (~/.local/share/sysdeck), der beim ersten Mal samt seinem
                       Ordner settings angelegt wird; so startet das Menü
                       Sysdeck
      --log            die Ausgabe (jede Befehlszeile, die Ausgabe ihres
                       Programms, eine Zeile an ihrem Ende und Sysdecks eigene
                       Meldungen) an $XDG_STATE_HOME/sysdeck/sysdeck.log
                       anhängen (~/.local/state/sysdeck/sysdeck.log), nur für
                       Sie lesbar; über 1 MiB beim Start wird daraus
                       sysdeck.log.1; das Menü startet Sysdeck mit --user-folder
                       --log
  -h, --help           diese Hilfe ausgeben und beenden
      --version        die Version ausgeben und beenden
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Von den Optionen des Toolkits werden nur -platform NAME und -display NAME
genommen. Jede andere Option wird als unbekannt genannt und übergangen; andere
Argumente werden übergangen.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Rückgabewert: 0, wenn das Fenster geschlossen oder eine Antwort ausgegeben
wurde; 1, wenn keine Anzeige geöffnet oder der Ordner oder seine Einstellungen
nicht genutzt werden konnten; 2 bei einem Fehler in diesen Optionen.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Systeme</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>System entfernen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Sysdeck</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>CLI-Optionen</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Optionen nach der Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dateiendungen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Teile durch Kommas getrennt, ohne Leerzeichen. Jedes Teil wird mit den letzten vier Bytes eines Dateinamens verglichen, also nehmen Sie Teile aus vier Bytes: „.txt“ listet „notes.txt“, aber „.md“ listet nichts („ab.md“ endet auf „b.md“). Groß- und Kleinschreibung zählt. Leer listet jede Datei.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Noch keine Systeme. Füllen Sie das Formular aus und drücken Sie „Einstellungen speichern“.</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Ordner %1 wird gelesen …</translation>
    </message>
</context>
</TS>
