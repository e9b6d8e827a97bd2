<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
от разработчиков (Vantrel), 2003

Спасибо «lanternfox» из чат-сети Relaynet за то, что привёл меня в проект и помогал вылавливать ошибки.
Спасибо всем остальным, кто помогал.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Проблема Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Неверный путь к папке</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>О программе Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>там находится что-то, что не является папкой</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>командная строка содержит байт NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>команде нужна её папка, например /usr/bin/wc вместо wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>её папка %1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>не удаётся войти в её папку %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>программа не найдена</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Не удалось запустить %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Подробности — в журнале %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>элемент неизвестного типа</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>новому файлу не удалось дать права старого</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>не удалось записать новый список</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>не удалось записать новый список на диск</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>не удалось завершить новый файл</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>новый файл не смог занять место старого</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>один из шагов сохранения не удался</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>файл настроек не изменён</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>ничего не создано</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>ничего не сохранено</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>не удаётся пройти по ссылкам, ведущим к файлу; файл настроек не изменён: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>это ссылка на %1, а это %2, не обычный файл; он оставлен как есть</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>это %1, не обычный файл; он оставлен как есть</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>файл не удаётся прочитать; файл настроек не изменён: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>запустите Sysdeck снова</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>сохраните снова</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>это ссылка на %1, и %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1 или запустите «sysdeck --user-folder», который хранит список в вашей собственной папке, как это делает меню</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>файл отсутствует и не может быть создан; ничего не создано: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; файл настроек не изменён</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>в папке %1 нельзя создать новый файл, чтобы сначала записать в него список; файл настроек не изменён: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; файл настроек не изменён: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: настройки сохранены, но папку %2 не удалось записать на диск, поэтому после отключения питания могут вернуться старые настройки: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: не удаётся загрузить настройки: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: не удаётся сохранить настройки: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>папка %1 не существует; %2; создайте её и %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>не удаётся заглянуть в папку %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>в папку %1 запрещено записывать, поэтому Sysdeck не смог сохранить ваши изменения; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 — не папка; %2; сделайте это папкой и %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>не удаётся работать в папке %1 (указанной в командной строке): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>не удаётся работать в папке %1 (личной папке пользователя): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>не найдена домашняя папка для личной папки пользователя: HOME — не абсолютный путь, а база паролей её не указывает</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (для личной папки пользователя)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>не удаётся сохранить систему %1: для неё нет места в памяти</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>обычный файл</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>её командную строку не удалось записать в вывод (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>не удалось запустить оболочку /bin/sh (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>не удалось начать запуск (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>программу не удалось выполнить; помечена ли она как исполняемая?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>теперь это %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>его сейчас не прочитать: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>он больше не читается как настройки: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>файл изменил кто-то другой с тех пор, как Sysdeck его прочитал, и %1; ничего не сохранено, файл оставлен как есть</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>преждевременный конец данных</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>неизвестный код операции</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>небезопасный текст в кавычках</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>неверная escape-последовательность</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>неверное целое число</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>неизвестный memo</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>стек пуст</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>нет метки</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>нечётное отображение</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>неверный тип</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>результат — не отображение последовательностей</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>повреждённая запись</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>целое число вне диапазона</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>неизвестный сбой</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>в байте %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>в байте %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>Ещё %n запуск не удалось выполнить, пока было открыто предупреждение; подробности — в журнале %1.</numerusform>
            <numerusform>Ещё %n запуска не удалось выполнить, пока было открыто предупреждение; подробности — в журнале %1.</numerusform>
            <numerusform>Ещё %n запусков не удалось выполнить, пока было открыто предупреждение; подробности — в журнале %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>Ещё %n запуск не удалось выполнить, пока было открыто предупреждение; подробности — в выводе ошибок.</numerusform>
            <numerusform>Ещё %n запуска не удалось выполнить, пока было открыто предупреждение; подробности — в выводе ошибок.</numerusform>
            <numerusform>Ещё %n запусков не удалось выполнить, пока было открыто предупреждение; подробности — в выводе ошибок.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(данные занимают 512 МиБ или больше)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(ожидалась «(» где-то перед этим кодом операции)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n значение)</numerusform>
            <numerusform>(%n значения)</numerusform>
            <numerusform>(%n значений)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (ожидалось десятичное целое число)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(«a» требует последовательности под значением)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(«s» требует словаря под ключом и значением)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>метка</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>последовательность</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>словарь</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>— %1, а не последовательность</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>содержит %n значение, а не 6</numerusform>
            <numerusform>содержит %n значения, а не 6</numerusform>
            <numerusform>содержит %n значений, а не 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>на позиции %2: %1, а не %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(в данных: %1, а не словарь)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(обратные ссылки скопировали бы намного больше байтов, чем есть в данных)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(ключ — %1, а не текст)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(система %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(ожидался текст между парными кавычками, без печатных знаков после закрывающей)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x без двух шестнадцатеричных цифр)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>в аргументе %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>перед кодом операции</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(для чтения понадобилось бы памяти больше чем втрое против его размера)</translation>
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
        <translation>Использование: sysdeck [ПАРАМЕТР]...
Ведёт список конфигураций запуска (систем) и запускает программу выбранной
системы с файлом из её папки. Системы хранятся в settings/systems.cfg в папке,
где работает Sysdeck: в той, откуда он запущен, если параметр не указывает
другую. Относительные команды и папки тоже берутся от этой папки.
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
  -C, --directory=DIR  работать в папке DIR, как если бы запуск был оттуда
      --user-folder    работать в личной папке пользователя
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), которая
                       создаётся вместе с папкой settings при первом запуске;
                       так Sysdeck запускает меню рабочего стола
      --log            дописывать вывод (каждую командную строку, вывод её
                       программы, строку о её завершении и сообщения самого
                       Sysdeck) в $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), доступный только
                       вам; свыше 1 МиБ при запуске он становится
                       sysdeck.log.1; меню рабочего стола запускает Sysdeck с
                       --user-folder --log
  -h, --help           показать эту справку и выйти
      --version        показать версию и выйти
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Из параметров библиотеки интерфейса принимаются только -platform ИМЯ и
-display ИМЯ. Любой другой параметр называется неизвестным и пропускается;
прочие аргументы пропускаются.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Код возврата: 0, если окно закрыто или ответ выведен; 1, если не удалось открыть
экран или использовать папку или её настройки; 2 при ошибке в этих параметрах.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Системы</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Удалить систему</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Имя системы</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Параметры CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Параметры после файла</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Расширения</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Части через запятую, без пробелов. Каждая часть сравнивается с последними четырьмя байтами имени файла, поэтому берите части из четырёх байтов: «.txt» показывает «notes.txt», а «.md» не показывает ничего («ab.md» оканчивается на «b.md»). Регистр важен. Пусто — показываются все файлы.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Систем пока нет. Заполните форму и нажмите «Сохранить настройки».</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Чтение папки %1…</translation>
    </message>
</context>
</TS>
