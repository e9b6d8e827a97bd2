<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
autorstwa twórców (Vantrel), 2003

Dzięki dla „lanternfox” z sieci czatu Relaynet za wciągnięcie mnie do projektu i pomoc w tropieniu błędów.
Dzięki dla wszystkich innych, którzy pomogli.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Problem programu Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Nieprawidłowa ścieżka folderu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>O programie Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>jest tam coś, co nie jest folderem</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>wiersz polecenia zawiera bajt NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>polecenie wymaga swojego folderu, na przykład /usr/bin/wc zamiast wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>jego folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>nie można wejść do jego folderu %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>nie znaleziono programu</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Nie można uruchomić %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Szczegóły są w dzienniku %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>potok nazwany (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>wpis nieznanego rodzaju</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>nie można było nadać nowemu plikowi uprawnień starego</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>zapis nowej listy nie powiódł się</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>zapis nowej listy na dysk nie powiódł się</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>dokończenie nowego pliku nie powiodło się</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>nowy plik nie mógł zająć miejsca starego</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>jeden z kroków zapisu nie powiódł się</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>plik ustawień pozostał bez zmian</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>nic nie utworzono</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>nie można podążyć za dowiązaniami prowadzącymi do pliku; plik ustawień pozostał bez zmian: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>wskazuje na %1, a to jest %2, nie zwykły plik; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>to jest %1, nie zwykły plik; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>nie można odczytać pliku; plik ustawień pozostał bez zmian: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>uruchom Sysdeck ponownie</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>zapisz ponownie</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>wskazuje na %1, a %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1 albo uruchom „sysdeck --user-folder”, który trzyma listę we własnym folderze, tak jak menu</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>pliku brak i nie można go utworzyć; nic nie utworzono: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; plik ustawień pozostał bez zmian</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>w folderze %1 nie można utworzyć nowego pliku, by najpierw zapisać w nim listę; plik ustawień pozostał bez zmian: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; plik ustawień pozostał bez zmian: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: ustawienia są zapisane, ale folderu %2 nie udało się zapisać na dysk, więc po awarii zasilania mogą wrócić stare ustawienia: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: nie można wczytać ustawień: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: nie można zapisać ustawień: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>folder %1 nie istnieje; %2; utwórz go i %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>nie można zajrzeć do folderu %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>do folderu %1 nie wolno zapisywać, więc Sysdeck nie mógł zachować zmian; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 nie jest folderem; %2; zrób z tego folder i %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>nie można pracować w folderze %1 (podanym w wierszu polecenia): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>nie można pracować w folderze %1 (folderze własnym użytkownika): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>nie znaleziono folderu domowego dla folderu własnego użytkownika: HOME nie jest ścieżką bezwzględną, a baza haseł żadnego nie podaje</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (dla folderu własnego użytkownika)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>nie można zachować systemu %1: brak na niego miejsca w pamięci</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>zwykły plik</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>nie można było zapisać jego wiersza polecenia na wyjście (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>nie można było uruchomić powłoki /bin/sh (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>nie można było rozpocząć uruchamiania (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>nie można było wykonać programu; czy ma prawo do wykonywania?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>jest teraz: %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>nie można go teraz odczytać: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>nie odczytuje się już jako ustawienia: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>plik został zmieniony przez kogoś innego od ostatniego odczytu przez Sysdeck, a %1; nic nie zapisano i plik pozostaje bez zmian</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>przedwczesny koniec danych</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>nieznany kod operacji</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>niebezpieczny tekst w cudzysłowie</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>błędna sekwencja ucieczki</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>błędna liczba całkowita</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>nieznane memo</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>pusty stos</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>brak znacznika</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>nieparzysta mapa</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>zły typ</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>wynik nie jest mapą sekwencji</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>błędny rekord</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>liczba całkowita poza zakresem</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duże</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>w bajcie %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>w bajcie %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>Jeszcze %n uruchomienie nie powiodło się, gdy komunikat był otwarty; powód jest w dzienniku %1.</numerusform>
            <numerusform>Jeszcze %n uruchomienia nie powiodły się, gdy komunikat był otwarty; powody są w dzienniku %1.</numerusform>
            <numerusform>Jeszcze %n uruchomień nie powiodło się, gdy komunikat był otwarty; powody są w dzienniku %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>Jeszcze %n uruchomienie nie powiodło się, gdy komunikat był otwarty; powód jest na wyjściu błędów.</numerusform>
            <numerusform>Jeszcze %n uruchomienia nie powiodły się, gdy komunikat był otwarty; powody są na wyjściu błędów.</numerusform>
            <numerusform>Jeszcze %n uruchomień nie powiodło się, gdy komunikat był otwarty; powody są na wyjściu błędów.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(dane mają 512 MiB lub więcej)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>przy %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(oczekiwano „(” gdzieś przed tym kodem operacji)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n wartość)</numerusform>
            <numerusform>(%n wartości)</numerusform>
            <numerusform>(%n wartości)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (oczekiwano liczby całkowitej zapisanej dziesiętnie)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(„a” wymaga sekwencji pod wartością)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(„s” wymaga mapy pod kluczem i wartością)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>znacznik</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>liczba całkowita</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>sekwencja</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>to %1, a nie sekwencja</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>ma %n wartość, a nie 6</numerusform>
            <numerusform>ma %n wartości, a nie 6</numerusform>
            <numerusform>ma %n wartości, a nie 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>ma na pozycji %2: %1, a nie: %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(dane zawierają: %1, a nie mapę)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(odwołania wstecz skopiowałyby znacznie więcej bajtów, niż zawierają dane)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(klucz to %1, a nie tekst)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(system %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(oczekiwano tekstu między pasującymi cudzysłowami, bez niczego drukowalnego po zamykającym)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x bez dwóch cyfr szesnastkowych)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>w argumencie %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>przed kodem operacji</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(odczyt zająłby w pamięci ponad trzy razy więcej niż jego rozmiar)</translation>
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
        <translation>Użycie: sysdeck [OPCJA]...
Prowadzi listę konfiguracji uruchamiania (systemów) i uruchamia program
wybranego systemu na pliku z jego folderu. Systemy są trzymane w
settings/systems.cfg, w folderze, w którym pracuje Sysdeck: tym, z którego go
uruchomiono, chyba że opcja wskaże inny. Względne polecenia i foldery też są
brane z tego folderu.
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
  -C, --directory=DIR  pracuj w folderze DIR, jak gdyby uruchomiono go stamtąd
      --user-folder    pracuj w folderze własnym użytkownika
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck),
                       tworzonym wraz z folderem settings przy pierwszym użyciu;
                       tak uruchamia Sysdeck menu pulpitu
      --log            dopisuj wyjście (każdy wiersz polecenia, wyjście jego
                       programu, wiersz na jego koniec i komunikaty samego
                       Sysdeck) do $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), dostępnego tylko
                       dla ciebie; powyżej 1 MiB przy starcie staje się
                       sysdeck.log.1; menu pulpitu uruchamia Sysdeck z
                       --user-folder --log
  -h, --help           wypisz tę pomoc i zakończ
      --version        wypisz wersję i zakończ
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Z opcji biblioteki interfejsu przyjmowane są tylko -platform NAZWA
i -display NAZWA. Każda inna opcja jest zgłaszana jako nieznana i pomijana;
inne argumenty są pomijane.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Kod wyjścia: 0, gdy okno zamknięto lub wypisano odpowiedź; 1, gdy nie udało się
otworzyć ekranu albo użyć folderu lub jego ustawień; 2 przy błędzie w tych
opcjach.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Systemy</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Usuń system</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nazwa systemu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Opcje CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Opcje po pliku</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Rozszerzenia</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Części oddzielone przecinkami, bez spacji. Każda część jest porównywana z czterema ostatnimi bajtami nazwy pliku, więc używaj części czterobajtowych: „.txt” pokazuje „notes.txt”, ale „.md” nie pokazuje niczego („ab.md” kończy się na „b.md”). Wielkość liter ma znaczenie. Puste pokazuje każdy plik.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Nie ma jeszcze systemów. Wypełnij formularz i naciśnij „Zapisz ustawienia”.</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Odczytywanie folderu %1…</translation>
    </message>
</context>
</TS>
