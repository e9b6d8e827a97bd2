<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
dagli sviluppatori di (Vantrel), 2003

Grazie a «lanternfox» sulla rete di chat Relaynet per avermi portato nel progetto e per l’aiuto nella caccia ai bug.
Grazie a tutti gli altri che hanno aiutato.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Problema di Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Percorso della cartella non valido</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Informazioni su Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>lì c’è qualcosa che non è una cartella</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>la riga di comando contiene un byte NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>un comando ha bisogno della sua cartella, per esempio /usr/bin/wc invece di wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>la sua cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>impossibile entrare nella sua cartella %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>programma non trovato</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Impossibile eseguire %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 I dettagli sono nel registro %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una pipe con nome (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>una voce di tipo sconosciuto</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>impossibile dare al nuovo file i permessi del vecchio</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>scrittura del nuovo elenco non riuscita</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>scrittura del nuovo elenco sul disco non riuscita</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>chiusura del nuovo file non riuscita</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>il nuovo file non ha potuto prendere il posto del vecchio</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>un passo del salvataggio non è riuscito</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>il file delle impostazioni è invariato</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>non è stato creato nulla</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>non è stato salvato nulla</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>impossibile seguire i collegamenti che portano al file; il file delle impostazioni è invariato: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>è un collegamento a %1, che è %2, non un file normale; viene lasciato com’è</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>è %1, non un file normale; viene lasciato com’è</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>impossibile leggere il file; il file delle impostazioni è invariato: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>riavviare Sysdeck</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>salvare di nuovo</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>è un collegamento a %1, e %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, oppure avviare «sysdeck --user-folder», che tiene l’elenco in una cartella propria, come fa il menu</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>il file manca e non può essere creato; non è stato creato nulla: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; il file delle impostazioni è invariato</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>impossibile creare un nuovo file nella cartella %1 in cui scrivere prima l’elenco; il file delle impostazioni è invariato: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; il file delle impostazioni è invariato: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: le impostazioni sono salvate, ma la cartella %2 non è stata scritta sul disco, quindi dopo un’interruzione di corrente potrebbero tornare le vecchie impostazioni: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: impossibile caricare le impostazioni: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: impossibile salvare le impostazioni: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>la cartella %1 non esiste; %2; crearla e %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>impossibile guardare nella cartella %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>la cartella %1 non è scrivibile, quindi Sysdeck non ha potuto conservare le modifiche; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 non è una cartella; %2; renderlo una cartella e %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>impossibile lavorare nella cartella %1 (indicata sulla riga di comando): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>impossibile lavorare nella cartella %1 (la cartella propria dell’utente): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>nessuna cartella home trovata per la cartella propria dell’utente: HOME non è un percorso assoluto e il database delle password non ne indica alcuna</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (per la cartella propria dell’utente)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>impossibile conservare il sistema %1: in memoria non c’è spazio</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un file normale</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>impossibile scrivere la sua riga di comando nell’output (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>impossibile avviare la shell /bin/sh (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>impossibile avviare l’esecuzione (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>impossibile eseguire il programma; è segnato come eseguibile?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Impossibile eseguire %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>ora è %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>ora non si può leggere: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>non si legge più come impostazioni: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>il file è stato modificato da qualcun altro dopo l’ultima lettura di Sysdeck, e %1; non è stato salvato nulla e il file viene lasciato com’è</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>fine prematura dei dati</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>codice operativo sconosciuto</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>testo tra virgolette non sicuro</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>sequenza di escape errata</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>intero errato</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>memo sconosciuto</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>pila vuota</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>nessun segno</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>mappa dispari</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>tipo errato</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>il risultato non è una mappa di sequenze</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>record malformato</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>intero fuori intervallo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>al byte %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>al byte %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>%n altro avvio non è riuscito mentre l’avviso era aperto; il motivo è nel registro %1.</numerusform>
            <numerusform>%n altri avvii non sono riusciti mentre l’avviso era aperto; i motivi sono nel registro %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>%n altro avvio non è riuscito mentre l’avviso era aperto; il motivo è nell’output degli errori.</numerusform>
            <numerusform>%n altri avvii non sono riusciti mentre l’avviso era aperto; i motivi sono nell’output degli errori.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(i dati occupano 512 MiB o più)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(era atteso un «(» da qualche parte prima di questo opcode)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n valore)</numerusform>
            <numerusform>(%n valori)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (era atteso un intero decimale)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(«a» richiede una sequenza sotto il valore)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(«s» richiede una mappa sotto la chiave e il valore)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>un segno</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un intero</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>una sequenza</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>una mappa</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>è %1, non una sequenza</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>ha %n valore, non 6</numerusform>
            <numerusform>ha %n valori, non 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>ha %1 alla posizione %2, non %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(i dati contengono %1, non una mappa)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(i riferimenti all’indietro copierebbero molti più byte di quanti ne contengano i dati)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(una chiave è %1, non un testo)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(sistema %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(era atteso un testo tra virgolette corrispondenti, senza nulla di stampabile dopo quella di chiusura)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x senza due cifre esadecimali)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>nell’argomento di %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>prima di un opcode</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(leggerlo richiederebbe più del triplo della sua dimensione in memoria)</translation>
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
        <translation>Uso: sysdeck [OPZIONE]...
Tiene un elenco di configurazioni di avvio (sistemi) ed esegue il programma del
sistema scelto su un file della sua cartella. I sistemi sono tenuti in
settings/systems.cfg, nella cartella in cui lavora Sysdeck: quella da cui è
stato avviato, salvo che un’opzione ne indichi un’altra. Anche i comandi e le
cartelle relativi sono presi da quella cartella.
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
  -C, --directory=DIR  lavorare nella cartella DIR, come se avviato da lì
      --user-folder    lavorare nella cartella propria dell’utente
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), creata
                       con la sua cartella settings al primo uso; il menu del
                       desktop avvia Sysdeck così
      --log            aggiungere l’output (ogni riga di comando, l’output del
                       suo programma, una riga alla sua fine e i messaggi di
                       Sysdeck) a $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), leggibile solo da
                       te; oltre 1 MiB all’avvio diventa sysdeck.log.1; il menu
                       del desktop avvia Sysdeck con --user-folder --log
  -h, --help           mostrare questo aiuto e terminare
      --version        mostrare la versione e terminare
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Delle opzioni del toolkit si prendono solo -platform NOME e -display NOME. Ogni
altra opzione viene segnalata come sconosciuta e ignorata; gli altri argomenti
sono ignorati.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Stato di uscita: 0 quando la finestra è stata chiusa o una risposta stampata; 1
quando non si è potuto aprire uno schermo o usare la cartella o le sue
impostazioni; 2 per un errore in queste opzioni.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Rimuovi sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nome sistema</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Opzioni CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Opzioni dopo il file</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Estensioni</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Pezzi separati da virgole, senza spazi. Ogni pezzo è confrontato con gli ultimi quattro byte del nome di un file, quindi usa pezzi di quattro byte: «.txt» elenca «notes.txt», ma «.md» non elenca nulla («ab.md» finisce con «b.md»). Maiuscole e minuscole contano. Vuoto elenca ogni file.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Ancora nessun sistema. Compila il modulo e premi «Salva impostazioni».</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Lettura della cartella %1…</translation>
    </message>
</context>
</TS>
