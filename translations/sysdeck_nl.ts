<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
door de (Vantrel)-ontwikkelaars, 2003

Met dank aan ‘lanternfox’ op het chatnetwerk Relaynet, die me bij het project bracht en hielp fouten op te sporen.
Met dank aan iedereen die verder heeft geholpen.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Probleem in Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Ongeldig mappad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Over Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>daar staat iets wat geen map is</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>kan de map %1 niet maken: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>de opdrachtregel bevat een NUL-byte</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>een opdracht heeft zijn map nodig, bijvoorbeeld /usr/bin/wc in plaats van wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>de map %1 ervan bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>de map %1 ervan kan niet worden geopend (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>het programma is niet gevonden</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Kan %1 niet uitvoeren: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 De details staan in het logboek %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>een benoemde pijp (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>een item van onbekende soort</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>het nieuwe bestand kon de rechten van het oude niet krijgen</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>het schrijven van de nieuwe lijst mislukte</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>het schrijven van de nieuwe lijst naar de schijf mislukte</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>het afronden van het nieuwe bestand mislukte</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>het nieuwe bestand kon de plaats van het oude niet innemen</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>een stap van het opslaan mislukte</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>het instellingenbestand is ongewijzigd</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>er is niets gemaakt</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>er is niets opgeslagen</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>de koppelingen die naar het bestand leiden kunnen niet worden gevolgd; het instellingenbestand is ongewijzigd: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>het verwijst naar %1, en dat is %2, geen gewoon bestand; het blijft zoals het is</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>het is %1, geen gewoon bestand; het blijft zoals het is</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>het bestand kan niet worden gelezen; het instellingenbestand is ongewijzigd: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>start Sysdeck opnieuw</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>sla opnieuw op</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>het verwijst naar %1, en %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, of start ‘sysdeck --user-folder’, dat de lijst in een eigen map bewaart, zoals het menu doet</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>het bestand ontbreekt en kan niet worden gemaakt; er is niets gemaakt: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; het instellingenbestand is ongewijzigd</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>in de map %1 kan geen nieuw bestand worden gemaakt om de lijst eerst in te schrijven; het instellingenbestand is ongewijzigd: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; het instellingenbestand is ongewijzigd: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: de instellingen zijn opgeslagen, maar de map %2 kon niet naar de schijf worden geschreven, dus na een stroomstoring kunnen de oude instellingen terugkomen: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: kan de instellingen niet laden: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: kan de instellingen niet opslaan: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>de map %1 bestaat niet; %2; maak hem aan en %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>kan niet in de map %1 kijken; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>in de map %1 mag niet worden geschreven, dus kon Sysdeck uw wijzigingen niet bewaren; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 is geen map; %2; maak er een map van en %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>kan niet werken in de map %1 (genoemd op de opdrachtregel): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>kan niet werken in de map %1 (de eigen map van de gebruiker): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>geen thuismap gevonden voor de eigen map van de gebruiker: HOME is geen absoluut pad en de wachtwoorddatabase noemt er geen</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (voor de eigen map van de gebruiker)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>kan het systeem %1 niet bewaren: er is geen ruimte voor in het geheugen</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>een gewoon bestand</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>een symbolische koppeling</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>de opdrachtregel ervan kon niet naar de uitvoer worden geschreven (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>de shell /bin/sh kon niet worden gestart (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>het starten kon niet beginnen (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>het programma kon niet worden uitgevoerd; is het als uitvoerbaar gemarkeerd?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Kan %1 niet uitvoeren: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>is nu %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>kan nu niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>leest niet meer als instellingen: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>het bestand is door iemand anders gewijzigd sinds Sysdeck het las, en %1; er is niets opgeslagen en het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>voortijdig einde van de gegevens</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>onbekende opcode</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>onveilige tekst tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>ongeldige escape</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>ongeldig geheel getal</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>onbekende memo</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>stapel leeg</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>geen markering</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>oneven map</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>verkeerd type</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>resultaat is geen map van reeksen</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>misvormd record</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>geheel getal buiten bereik</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>bij byte %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>bij byte %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>Nog %n start mislukte terwijl de melding open was; de reden staat in het logboek %1.</numerusform>
            <numerusform>Nog %n starts mislukten terwijl de melding open was; de redenen staan in het logboek %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>Nog %n start mislukte terwijl de melding open was; de reden staat in de foutuitvoer.</numerusform>
            <numerusform>Nog %n starts mislukten terwijl de melding open was; de redenen staan in de foutuitvoer.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(de gegevens zijn 512 MiB of groter)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bij %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(er werd ergens vóór deze opcode een ‘(’ verwacht)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n waarde)</numerusform>
            <numerusform>(%n waarden)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (een decimaal geheel getal verwacht)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(‘a’ heeft een reeks onder de waarde nodig)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(‘s’ heeft een map onder de sleutel en de waarde nodig)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>een markering</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>een tekst</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>een reeks</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>is %1, geen reeks</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>heeft %n waarde, geen 6</numerusform>
            <numerusform>heeft %n waarden, geen 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>heeft %1 op positie %2, geen %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(de gegevens bevatten %1, geen map)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(terugverwijzingen zouden veel meer bytes kopiëren dan de gegevens bevatten)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(een sleutel is %1, geen tekst)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(systeem %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(een tekst tussen bijpassende aanhalingstekens verwacht, zonder iets afdrukbaars na het sluitende)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x zonder twee hexadecimale cijfers)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>in het argument van %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>vóór een opcode</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(het lezen zou meer dan drie keer de grootte ervan aan geheugen kosten)</translation>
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
        <translation>Gebruik: sysdeck [OPTIE]...
Houdt een lijst van startconfiguraties (systemen) bij en start het programma van
het gekozen systeem op een bestand uit zijn map. De systemen staan in
settings/systems.cfg, in de map waarin Sysdeck werkt: de map van waaruit het is
gestart, tenzij een optie een andere noemt. Relatieve opdrachten en mappen
worden ook vanuit die map genomen.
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
  -C, --directory=DIR  in de map DIR werken, alsof het daar gestart is
      --user-folder    in de eigen map van de gebruiker werken,
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), die bij
                       het eerste gebruik met zijn map settings wordt gemaakt;
                       het bureaubladmenu start Sysdeck zo
      --log            de uitvoer (elke opdrachtregel, de uitvoer van zijn
                       programma, een regel als het eindigt en de eigen
                       meldingen van Sysdeck) toevoegen aan
                       $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), alleen voor u;
                       boven 1 MiB bij het starten wordt het sysdeck.log.1; het
                       bureaubladmenu start Sysdeck met --user-folder --log
  -h, --help           deze hulp tonen en stoppen
      --version        de versie tonen en stoppen
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Van de eigen opties van de toolkit worden alleen -platform NAAM en -display NAAM
genomen. Elke andere optie wordt als onbekend genoemd en genegeerd; andere
argumenten worden genegeerd.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Afsluitstatus: 0 als het venster is gesloten of een antwoord is getoond; 1 als
geen beeldscherm kon worden geopend of de map of zijn instellingen niet konden
worden gebruikt; 2 bij een fout in deze opties.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Systemen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Systeem verwijderen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systeemnaam</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>CLI-opties</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Opties na bestand</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensies</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Stukken gescheiden door komma’s, zonder spaties. Elk stuk wordt vergeleken met de laatste vier bytes van een bestandsnaam, dus gebruik stukken van vier bytes: ‘.txt’ toont ‘notes.txt’, maar ‘.md’ toont niets (‘ab.md’ eindigt op ‘b.md’). Hoofdletters tellen. Leeg toont elk bestand.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Nog geen systemen. Vul het formulier in en druk op ‘Instellingen opslaan’.</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Map %1 wordt gelezen…</translation>
    </message>
</context>
</TS>
