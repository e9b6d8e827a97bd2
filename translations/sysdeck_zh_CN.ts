<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
作者：(Vantrel) 开发者，2003

感谢 Relaynet 聊天网络上的“lanternfox”带我加入这个项目，并帮忙追查错误。
感谢其他所有帮助过的人。
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Sysdeck 问题</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>文件夹路径无效</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>关于 Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>那里有一个不是文件夹的东西</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>命令行中含有 NUL 字节</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>命令需要带上它的文件夹，例如 /usr/bin/wc 而不是 wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>它的文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>无法进入它的文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>找不到该程序</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>无法运行 %1：%2。</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 详情见日志 %2。</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>一个文件夹</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>一个命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>一个套接字</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>一个字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>一个块设备</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>一个未知类型的条目</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>无法给新文件赋予旧文件的权限</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>写入新列表失败</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>把新列表写入磁盘失败</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>完成新文件失败</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>新文件无法替换旧文件</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>保存的某一步失败</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>设置文件未改动</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>未创建任何东西</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>未保存任何东西</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>无法跟随指向该文件的链接；设置文件未改动：%1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>它链接到 %1，而那是%2，不是普通文件；保持原样</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>它是%1，不是普通文件；保持原样</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>无法读取该文件；设置文件未改动：%1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>请重新启动 Sysdeck</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>请重新保存</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>它链接到 %1，并且%2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1，或者运行“sysdeck --user-folder”，它像菜单一样把列表保存在您自己的文件夹中</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>文件不存在且无法创建；未创建任何东西：%1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1；设置文件未改动</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>无法在文件夹 %1 中创建用于先写入列表的新文件；设置文件未改动：%2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1；设置文件未改动：%2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1：设置已保存，但文件夹 %2 未能写入磁盘，因此断电后旧设置可能会回来：%3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1：无法加载设置：%2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1：无法保存设置：%2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>文件夹 %1 不存在；%2；请创建它，然后%3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>无法查看文件夹 %1 的内容；%2：%3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>文件夹 %1 不允许写入，因此 Sysdeck 无法保留您的更改；%2：%3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 不是文件夹；%2；请把它改成文件夹，然后%3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>无法在文件夹 %1（命令行指定）中工作：%2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>无法在文件夹 %1（用户专属文件夹）中工作：%2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>找不到用户专属文件夹所需的主文件夹：HOME 不是绝对路径，密码数据库也没有给出</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1（用于用户专属文件夹）</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>无法保存系统 %1：内存中没有空间</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>一个普通文件</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>一个符号链接</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>无法把它的命令行写到输出（%2）</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>无法启动 shell /bin/sh（%2）</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>无法开始启动（%2）</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>无法执行该程序；它是否标记为可执行？</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>无法运行 %1：%2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>现在是%1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>现在无法读取：%1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>已无法作为设置读取：%1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>自 Sysdeck 上次读取以来，该文件已被他人修改，并且%1；未保存任何东西，文件保持原样</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>数据提前结束</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>未知操作码</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>不安全的引号文本</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>错误的转义</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>错误的整数</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>未知的 memo</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>栈为空</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>没有标记</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>映射项数为奇数</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>类型错误</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>结果不是序列的映射</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>记录格式错误</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>整数超出范围</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>过大</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>在第 %1 字节：%2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>在第 %1 字节：%2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>提示框打开期间又有 %n 次启动未能运行；原因见日志 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>提示框打开期间又有 %n 次启动未能运行；原因见错误输出。</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(数据为 512 MiB 或更大)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>在 %1 处</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(此操作码之前应有一个“(”)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n 个值)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (应为十进制整数)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(“a”需要值下方有一个序列)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(“s”需要键和值下方有一个映射)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>是%1，而不是序列</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>有 %n 个值，而不是 6 个</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>第 %2 个位置是%1，而不是%3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(数据是%1，而不是映射)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(反向引用复制的字节将远多于数据本身)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(某个键是%1，而不是文本)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(系统 %1：%2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(应为成对引号之间的文本，且右引号之后没有可打印字符)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x 后缺少两位十六进制数字)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>在 %1 的参数中</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>在操作码之前</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(读取它需要超过其大小三倍的内存)</translation>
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
        <translation>用法：sysdeck [选项]...
维护一个启动配置（系统）列表，并用所选系统的程序打开其文件夹中的文件。
系统保存在 Sysdeck 工作文件夹中的 settings/systems.cfg：即启动它的
文件夹，除非某个选项指定了另一个。相对的命令和文件夹也以该文件夹为准。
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
  -C, --directory=DIR  在文件夹 DIR 中工作，就像从那里启动一样
      --user-folder    在用户专属文件夹 $XDG_DATA_HOME/sysdeck
                       （~/.local/share/sysdeck）中工作，首次使用时连同其
                       settings 文件夹一起创建；桌面菜单这样启动 Sysdeck
      --log            把输出（每条命令行、其程序的输出、结束时的一行
                       以及 Sysdeck 自己的消息）追加到
                       $XDG_STATE_HOME/sysdeck/sysdeck.log
                       （~/.local/state/sysdeck/sysdeck.log），仅您可读；
                       启动时超过 1 MiB 则改名为 sysdeck.log.1；桌面菜单以
                       --user-folder --log 启动 Sysdeck
  -h, --help           显示此帮助并退出
      --version        显示版本并退出
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
工具包自身的选项中只接受 -platform 名称 和 -display 名称。
其他任何选项都会被指出为未知并忽略；其他参数也会被忽略。
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
退出状态：窗口关闭或已打印回答时为 0；无法打开显示器，或无法使用该文件夹
或其设置时为 1；这些选项有错误时为 2。
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>移除系统</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>系统名称</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>命令行选项</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>选项放在文件后</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>文件扩展名</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>以逗号分隔，不留空格。每一段与文件名的最后四个字节比较，所以请用四字节的段：“.txt”会列出“notes.txt”，但“.md”什么也不列出（“ab.md”以“b.md”结尾）。区分大小写。留空则列出所有文件。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件(F)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>还没有系统。请填写表单并按“保存设置”。</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>正在读取文件夹 %1…</translation>
    </message>
</context>
</TS>
