<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
من مطوّري (Vantrel)، 2003

شكرًا لـ«lanternfox» على شبكة الدردشة Relaynet لأنه جاء بي إلى المشروع وساعد في تعقّب العلل.
شكرًا لكل الآخرين الذين ساعدوا.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>مشكلة في Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>مسار مجلد غير صالح</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>عن Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>يوجد هناك شيء ليس مجلدًا</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>سطر الأوامر يحتوي على بايت NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>الأمر يحتاج إلى مجلده، مثل ‎/usr/bin/wc‎ بدلًا من wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>مجلده %1 غير موجود</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>تعذّر الدخول إلى مجلده %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>لم يُعثر على البرنامج</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>تعذّر تشغيل %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 التفاصيل في السجل %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>أنبوب مسمّى (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>جهاز محارف</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>جهاز كتل</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>مدخل من نوع غير معروف</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>تعذّر إعطاء الملف الجديد صلاحيات الملف القديم</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>فشلت كتابة القائمة الجديدة</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>فشلت كتابة القائمة الجديدة على القرص</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>فشل إتمام الملف الجديد</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>تعذّر أن يحلّ الملف الجديد محل القديم</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>فشلت خطوة من خطوات الحفظ</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>ملف الإعدادات لم يتغيّر</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>لم يُنشأ شيء</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>لم يُحفظ شيء</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>تعذّر تتبّع الروابط المؤدية إلى الملف؛ ملف الإعدادات لم يتغيّر: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>إنه رابط إلى %1، وهو %2 وليس ملفًا عاديًا؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>إنه %1 وليس ملفًا عاديًا؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>تعذّرت قراءة الملف؛ ملف الإعدادات لم يتغيّر: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>شغّل Sysdeck مرة أخرى</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>احفظ مرة أخرى</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>إنه رابط إلى %1، و%2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1، أو شغّل «⁦sysdeck&#xa0;--user-folder⁩» الذي يحفظ القائمة في مجلد خاص بك، كما تفعل القائمة</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>الملف مفقود ولا يمكن إنشاؤه؛ لم يُنشأ شيء: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1؛ ملف الإعدادات لم يتغيّر</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>تعذّر إنشاء ملف جديد في المجلد %1 لكتابة القائمة فيه أولًا؛ ملف الإعدادات لم يتغيّر: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1؛ ملف الإعدادات لم يتغيّر: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: حُفظت الإعدادات، لكن تعذّرت كتابة المجلد %2 على القرص، لذا قد تعود الإعدادات القديمة بعد انقطاع الكهرباء: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: تعذّر تحميل الإعدادات: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: تعذّر حفظ الإعدادات: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>المجلد %1 غير موجود؛ %2؛ أنشئه ثم %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>تعذّر النظر داخل المجلد %1؛ %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>لا يُسمح بالكتابة في المجلد %1، لذا تعذّر على Sysdeck الاحتفاظ بتغييراتك؛ %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 ليس مجلدًا؛ %2؛ اجعله مجلدًا ثم %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>تعذّر العمل في المجلد %1 (المذكور في سطر الأوامر): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>تعذّر العمل في المجلد %1 (مجلد المستخدم الخاص): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>لم يُعثر على مجلد المنزل لمجلد المستخدم الخاص: HOME ليس مسارًا مطلقًا وقاعدة بيانات كلمات المرور لا تذكر أيًّا منها</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (لمجلد المستخدم الخاص)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>تعذّر الاحتفاظ بالنظام %1: لا مكان له في الذاكرة</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>ملف عادي</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>تعذّرت كتابة سطر أوامره في المخرجات (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>تعذّر تشغيل الصدفة ‎/bin/sh‎ (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>تعذّر بدء التشغيل (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>تعذّر تنفيذ البرنامج؛ هل هو معلَّم كملف تنفيذي؟</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>تعذّر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>أصبح الآن %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>تتعذّر قراءته الآن: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>لم يعد يُقرأ كإعدادات: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>غيّر شخص آخر الملف منذ أن قرأه Sysdeck آخر مرة، و%1؛ لم يُحفظ شيء وتُرك الملف كما هو</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>نهاية مبكرة للبيانات</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>رمز عملية غير معروف</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>نص مقتبس غير آمن</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>تهريب خاطئ</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>عدد صحيح خاطئ</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>memo غير معروف</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>المكدس فارغ</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>لا توجد علامة</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>خريطة فردية</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>نوع خاطئ</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>النتيجة ليست خريطة من المتتاليات</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>سجل مشوّه</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>عدد صحيح خارج النطاق</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>فشل غير معروف</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>عند البايت %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>عند البايت %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في السجل %1.</numerusform>
            <numerusform>تعذّرت عملية تشغيل أخرى أثناء فتح التنبيه؛ السبب في السجل %1.</numerusform>
            <numerusform>تعذّرت عمليتا تشغيل أخريان أثناء فتح التنبيه؛ السببان في السجل %1.</numerusform>
            <numerusform>تعذّرت %n عمليات تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في السجل %1.</numerusform>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في السجل %1.</numerusform>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في السجل %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في مخرجات الأخطاء.</numerusform>
            <numerusform>تعذّرت عملية تشغيل أخرى أثناء فتح التنبيه؛ السبب في مخرجات الأخطاء.</numerusform>
            <numerusform>تعذّرت عمليتا تشغيل أخريان أثناء فتح التنبيه؛ السببان في مخرجات الأخطاء.</numerusform>
            <numerusform>تعذّرت %n عمليات تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في مخرجات الأخطاء.</numerusform>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في مخرجات الأخطاء.</numerusform>
            <numerusform>تعذّرت %n عملية تشغيل أخرى أثناء فتح التنبيه؛ الأسباب في مخرجات الأخطاء.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(حجم البيانات 512 ميبيبايت أو أكثر)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>عند %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(كان متوقعًا وجود ‎'('‎ في موضع ما قبل رمز العملية هذا)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n قيمة)</numerusform>
            <numerusform>(قيمة واحدة)</numerusform>
            <numerusform>(قيمتان)</numerusform>
            <numerusform>(%n قيم)</numerusform>
            <numerusform>(%n قيمة)</numerusform>
            <numerusform>(%n قيمة)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (كان متوقعًا عدد صحيح عشري)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(يحتاج ‎'a'‎ إلى تسلسل تحت القيمة)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(يحتاج ‎'s'‎ إلى خريطة تحت المفتاح والقيمة)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>عدد صحيح</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>تسلسل</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>خريطة</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>هو %1، لا تسلسل</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>فيه %n قيمة، لا 6</numerusform>
            <numerusform>فيه قيمة واحدة، لا 6</numerusform>
            <numerusform>فيه قيمتان، لا 6</numerusform>
            <numerusform>فيه %n قيم، لا 6</numerusform>
            <numerusform>فيه %n قيمة، لا 6</numerusform>
            <numerusform>فيه %n قيمة، لا 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>فيه %1 في الموضع %2، لا %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(تحتوي البيانات على %1، لا على خريطة)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(ستنسخ الإحالات الخلفية بايتات أكثر بكثير مما تحويه البيانات)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(أحد المفاتيح %1، لا نص)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(النظام %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(كان متوقعًا نص بين علامتي اقتباس متطابقتين، دون أي شيء قابل للطباعة بعد علامة الإغلاق)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(‎\x‎ دون رقمين ست عشريين)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>في وسيط %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>قبل رمز عملية</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(ستتطلب قراءته ذاكرة تزيد على ثلاثة أضعاف حجمه)</translation>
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
        <translation>الاستخدام: sysdeck [OPTION]...
يحتفظ بقائمة من إعدادات التشغيل (الأنظمة) ويشغّل برنامج النظام المختار على
ملف من مجلده. تُحفظ الأنظمة في settings/systems.cfg، في المجلد الذي يعمل فيه
Sysdeck: المجلد الذي بدأ منه، ما لم يحدد خيارٌ مجلدًا آخر. وتؤخذ الأوامر
والمجلدات النسبية من ذلك المجلد أيضًا.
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
  -C, --directory=DIR  العمل في المجلد DIR كأنه بدأ من هناك
      --user-folder    العمل في مجلد المستخدم الخاص ‎$XDG_DATA_HOME/sysdeck
                       (‎~/.local/share/sysdeck)، الذي يُنشأ مع مجلد settings
                       عند أول استخدام؛ هكذا تشغّل قائمة سطح المكتب Sysdeck
      --log            إلحاق المخرجات (كل سطر أوامر، ومخرجات برنامجه، وسطر عند
                       انتهائه، ورسائل Sysdeck نفسه) بالملف
                       ‎$XDG_STATE_HOME/sysdeck/sysdeck.log
                       (‎~/.local/state/sysdeck/sysdeck.log)، لك وحدك؛ إذا
                       تجاوز 1 MiB عند البدء يصبح sysdeck.log.1؛ وتشغّل قائمة
                       سطح المكتب Sysdeck بالخيارين ‎--user-folder --log
  -h, --help           عرض هذه المساعدة والإنهاء
      --version        عرض الإصدار والإنهاء
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
من خيارات مجموعة الأدوات لا يُؤخذ إلا ‎-platform NAME‎ و‎-display NAME‎.
أي خيار آخر يُذكر على أنه غير معروف ويُتجاهل؛ وتُتجاهل الوسائط الأخرى.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
حالة الخروج: 0 عند إغلاق النافذة أو طباعة إجابة؛ 1 عند تعذّر فتح شاشة أو تعذّر
استخدام المجلد أو إعداداته؛ 2 لخطأ في هذه الخيارات.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>الأنظمة</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>إزالة النظام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>اسم النظام</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>خيارات CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>الخيارات بعد الملف</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>امتدادات الملفات</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>أجزاء مفصولة بفواصل، بلا مسافات. يُقارن كل جزء بآخر أربعة بايتات من اسم الملف، لذا استخدم أجزاءً من أربعة بايتات: «.txt» يعرض «notes.txt»، لكن «.md» لا يعرض شيئًا («ab.md» ينتهي بـ«b.md»). حالة الأحرف مهمة. الفارغ يعرض كل الملفات.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>لا توجد أنظمة بعد. املأ النموذج واضغط «حفظ الإعدادات».</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>جارٍ قراءة المجلد %1…</translation>
    </message>
</context>
</TS>
