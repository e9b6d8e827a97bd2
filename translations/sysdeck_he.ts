<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
מאת מפתחי (Vantrel), 2003

תודה ל־„lanternfox” מרשת הצ׳אט Relaynet שהביא אותי לפרויקט ועזר לצוד באגים.
תודה לכל השאר שעזרו.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>בעיה ב־Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>נתיב תיקייה לא תקין</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>על אודות Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>יש שם משהו שאינו תיקייה</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>לא ניתן ליצור את התיקייה %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>שורת הפקודה מכילה בית NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>פקודה צריכה את התיקייה שלה, למשל ‎/usr/bin/wc‎ במקום wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>התיקייה שלה %1 אינה קיימת</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>לא ניתן להיכנס לתיקייה שלה %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>התוכנית לא נמצאה</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>לא ניתן להריץ את %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 הפרטים נמצאים ביומן %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>צינור בעל שם (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>התקן תווים</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>התקן בלוקים</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>רשומה מסוג לא ידוע</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>לא ניתן היה לתת לקובץ החדש את ההרשאות של הישן</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>כתיבת הרשימה החדשה נכשלה</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>כתיבת הרשימה החדשה לדיסק נכשלה</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>השלמת הקובץ החדש נכשלה</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>הקובץ החדש לא יכול היה לתפוס את מקומו של הישן</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>שלב בשמירה נכשל</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>קובץ ההגדרות לא השתנה</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>לא נוצר דבר</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>לא נשמר דבר</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>לא ניתן לעקוב אחר הקישורים המובילים לקובץ; קובץ ההגדרות לא השתנה: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>הוא מקשר אל %1, שהוא %2, ולא קובץ רגיל; הוא נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>הוא %1, ולא קובץ רגיל; הוא נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>לא ניתן לקרוא את הקובץ; קובץ ההגדרות לא השתנה: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>הפעילו את Sysdeck מחדש</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>שמרו שוב</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>הוא מקשר אל %1, ו%2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, או הפעילו „⁦sysdeck&#xa0;--user-folder⁩”, ששומר את הרשימה בתיקייה משלכם, כמו התפריט</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>הקובץ חסר ולא ניתן ליצור אותו; לא נוצר דבר: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; קובץ ההגדרות לא השתנה</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>לא ניתן ליצור קובץ חדש בתיקייה %1 כדי לכתוב אליו קודם את הרשימה; קובץ ההגדרות לא השתנה: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; קובץ ההגדרות לא השתנה: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: ההגדרות נשמרו, אבל לא ניתן היה לכתוב את התיקייה %2 לדיסק, ולכן אחרי הפסקת חשמל ההגדרות הישנות עלולות לחזור: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: לא ניתן לטעון את ההגדרות: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: לא ניתן לשמור את ההגדרות: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>התיקייה %1 אינה קיימת; %2; צרו אותה ו%3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>לא ניתן להציץ לתוך התיקייה %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>אסור לכתוב בתיקייה %1, ולכן Sysdeck לא יכול היה לשמור את השינויים שלכם; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 אינו תיקייה; %2; הפכו אותו לתיקייה ו%3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>לא ניתן לעבוד בתיקייה %1 (שצוינה בשורת הפקודה): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>לא ניתן לעבוד בתיקייה %1 (התיקייה האישית של המשתמש): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>לא נמצאה תיקיית בית עבור התיקייה האישית של המשתמש: HOME אינו נתיב מוחלט ומסד נתוני הסיסמאות אינו מציין אחת</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (עבור התיקייה האישית של המשתמש)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>לא ניתן לשמור את המערכת %1: אין לה מקום בזיכרון</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>קובץ רגיל</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>קישור סמלי</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>לא ניתן היה לכתוב את שורת הפקודה שלה לפלט (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>לא ניתן היה להפעיל את המעטפת ‎/bin/sh‎ (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>לא ניתן היה להתחיל את ההפעלה (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>לא ניתן היה להריץ את התוכנית; האם היא מסומנת כקובץ הרצה?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>לא ניתן להריץ את %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>הוא כעת %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>לא ניתן לקרוא אותו כעת: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>כבר אינו נקרא כהגדרות: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>הקובץ שונה על ידי מישהו אחר מאז ש־Sysdeck קרא אותו לאחרונה, ו%1; לא נשמר דבר והקובץ נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>סוף מוקדם של הנתונים</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>קוד פעולה לא מוכר</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>טקסט לא בטוח במירכאות</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>רצף מילוט שגוי</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>מספר שלם שגוי</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>memo לא מוכר</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>המחסנית ריקה</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>אין סימון</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>מיפוי אי־זוגי</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>סוג שגוי</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>התוצאה אינה מיפוי של רצפים</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>רשומה פגומה</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>מספר שלם מחוץ לטווח</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>גדול מדי</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>כשל לא מוכר</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>בבית %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>בבית %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>הפעלה נוספת אחת לא רצה בזמן שההתראה הייתה פתוחה; הסיבה נמצאת ביומן %1.</numerusform>
            <numerusform>עוד %n הפעלות לא רצו בזמן שההתראה הייתה פתוחה; הסיבות נמצאות ביומן %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>הפעלה נוספת אחת לא רצה בזמן שההתראה הייתה פתוחה; הסיבה נמצאת בפלט השגיאות.</numerusform>
            <numerusform>עוד %n הפעלות לא רצו בזמן שההתראה הייתה פתוחה; הסיבות נמצאות בפלט השגיאות.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(הנתונים בגודל 512 MiB או יותר)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>ב־%1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(ציפינו ל־‚(’ איפשהו לפני קוד הפעולה הזה)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(ערך אחד)</numerusform>
            <numerusform>(%n ערכים)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (ציפינו למספר שלם עשרוני)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(‚a’ דורש רצף מתחת לערך)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(‚s’ דורש מפה מתחת למפתח ולערך)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>סימון</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>מספר שלם</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>רצף</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>מפה</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>הוא %1, לא רצף</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>יש בה ערך אחד, לא 6</numerusform>
            <numerusform>יש בה %n ערכים, לא 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>במיקום %2 יש %1, לא %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(הנתונים מכילים %1, לא מפה)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(הפניות לאחור יעתיקו הרבה יותר בתים ממה שיש בנתונים)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(מפתח הוא %1, לא טקסט)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(מערכת %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(ציפינו לטקסט בין מירכאות תואמות, בלי שום תו מודפס אחרי הסוגרת)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(‎\x‎ בלי שתי ספרות הקסדצימליות)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>בארגומנט של %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>לפני קוד פעולה</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(קריאתו תדרוש יותר משלוש פעמים גודלו בזיכרון)</translation>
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
        <translation>שימוש: sysdeck [OPTION]...
מנהל רשימה של תצורות הפעלה (מערכות) ומריץ את התוכנית של המערכת שנבחרה על
קובץ מהתיקייה שלה. המערכות נשמרות ב־settings/systems.cfg, בתיקייה שבה
Sysdeck עובד: התיקייה שממנה הופעל, אלא אם אפשרות מציינת אחרת. פקודות
ותיקיות יחסיות נלקחות גם הן מאותה תיקייה.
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
  -C, --directory=DIR  לעבוד בתיקייה DIR, כאילו הופעל משם
      --user-folder    לעבוד בתיקייה האישית של המשתמש ‎$XDG_DATA_HOME/sysdeck
                       (‎~/.local/share/sysdeck), שנוצרת עם תיקיית ה־settings
                       שלה בשימוש הראשון; כך תפריט שולחן העבודה מפעיל את Sysdeck
      --log            להוסיף את הפלט (כל שורת פקודה, פלט התוכנית שלה, שורה
                       בסיומה וההודעות של Sysdeck עצמו) אל
                       ‎$XDG_STATE_HOME/sysdeck/sysdeck.log
                       (‎~/.local/state/sysdeck/sysdeck.log), לקריאה שלכם בלבד;
                       מעל 1 MiB בהפעלה הוא הופך ל־sysdeck.log.1; תפריט שולחן
                       העבודה מפעיל את Sysdeck עם ‎--user-folder --log
  -h, --help           להציג עזרה זו ולסיים
      --version        להציג את הגרסה ולסיים
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
מהאפשרויות של ערכת הכלים נלקחות רק ‎-platform NAME‎ ו־‎-display NAME‎.
כל אפשרות אחרת מצוינת כלא מוכרת ומתעלמים ממנה; משאר הארגומנטים מתעלמים.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
מצב יציאה: 0 כשהחלון נסגר או שהודפסה תשובה; 1 כשלא ניתן היה לפתוח תצוגה או
להשתמש בתיקייה או בהגדרות שלה; 2 לטעות באפשרויות אלה.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>מערכות</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>הסרת מערכת</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>שם המערכת</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>פקודה</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>אפשרויות CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>אפשרויות אחרי הקובץ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>סיומות קבצים</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>שמירת ההגדרות</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>חלקים מופרדים בפסיקים, בלי רווחים. כל חלק מושווה לארבעת הבתים האחרונים של שם הקובץ, לכן השתמשו בחלקים של ארבעה בתים: „.txt” מציג את „notes.txt”, אבל „.md” לא מציג דבר („ab.md” מסתיים ב־„b.md”). יש הבדל בין אותיות גדולות לקטנות. ריק מציג כל קובץ.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>אין עדיין מערכות. מלאו את הטופס ולחצו על „שמירת ההגדרות”.</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>קורא את התיקייה %1…</translation>
    </message>
</context>
</TS>
