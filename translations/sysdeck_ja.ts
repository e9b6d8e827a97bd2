<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
作：(Vantrel) 開発者一同、2003

プロジェクトに誘い、バグ探しを手伝ってくれた Relaynet チャットネットワークの「lanternfox」に感謝します。
手伝ってくれたほかのすべての人に感謝します。
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Sysdeck の問題</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>フォルダーのパスが無効です</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Sysdeck について</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>そこにはフォルダーではないものがあります</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>コマンドラインに NUL バイトが含まれています</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>コマンドにはフォルダーが必要です。たとえば wc ではなく /usr/bin/wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>フォルダー %1 に入れません (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>プログラムが見つかりませんでした</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>%1 を実行できませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 詳細はログ %2 にあります。</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>名前付きパイプ (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>不明な種類の項目</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>新しいファイルに古いファイルの権限を与えられませんでした</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>新しいリストの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>新しいリストのディスクへの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>新しいファイルの仕上げに失敗しました</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>新しいファイルを古いファイルと置き換えられませんでした</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>保存の手順の一つに失敗しました</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>設定ファイルは変更されていません</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>何も作成されていません</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>何も保存されていません</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>ファイルへのリンクをたどれません。設定ファイルは変更されていません: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>%1 へのリンクで、そこは%2であり通常のファイルではありません。そのままにしてあります</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>%1であり、通常のファイルではありません。そのままにしてあります</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>ファイルを読み込めません。設定ファイルは変更されていません: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>Sysdeck を起動し直してください</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>保存し直してください</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>%1 へのリンクで、%2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1。または「sysdeck --user-folder」で起動してください。メニューと同じく、リストを自分専用のフォルダーに保存します</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>ファイルがなく、作成もできません。何も作成されていません: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1。設定ファイルは変更されていません</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>先にリストを書き込む新しいファイルをフォルダー %1 に作成できません。設定ファイルは変更されていません: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1。設定ファイルは変更されていません: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: 設定は保存されましたが、フォルダー %2 をディスクに書き込めなかったため、停電後に古い設定に戻る可能性があります: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: 設定を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: 設定を保存できません: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>フォルダー %1 が存在しません。%2。作成してから%3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>フォルダー %1 の中を見られません。%2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>フォルダー %1 に書き込めないため、Sysdeck は変更を保持できませんでした。%2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 はフォルダーではありません。%2。フォルダーにしてから%3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>フォルダー %1 (コマンドラインで指定) で作業できません: %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>フォルダー %1 (ユーザー専用フォルダー) で作業できません: %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>ユーザー専用フォルダーのためのホームフォルダーが見つかりません: HOME が絶対パスではなく、パスワードデータベースにも記載がありません</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (ユーザー専用フォルダー用)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>システム %1 を保持できません: メモリーに空きがありません</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>コマンドラインを出力に書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>シェル /bin/sh を起動できませんでした (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>起動を開始できませんでした (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>プログラムを実行できませんでした。実行可能になっていますか?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>%1 を実行できませんでした: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>今は%1です</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>今は読み込めません: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>もう設定として読めません: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>Sysdeck が最後に読んだ後にファイルが他の誰かに変更され、%1。何も保存されず、ファイルはそのままです</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>データが途中で終わっています</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>不明なオペコード</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>安全でない引用テキスト</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>不正なエスケープ</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>不正な整数</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>不明なメモ</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>スタックが空です</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>マークがありません</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>マップの要素数が奇数です</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>型が違います</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>結果がシーケンスのマップではありません</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>不正なレコード</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>整数が範囲外です</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>%1 バイト目: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>%1 バイト目: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>警告が開いている間に、さらに %n 件の起動が実行できませんでした。理由はログ %1 にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>警告が開いている間に、さらに %n 件の起動が実行できませんでした。理由はエラー出力にあります。</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(データが 512 MiB 以上あります)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>%1 で</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(このオペコードより前に「(」があるはずでした)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(値 %n 個)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (10 進数の整数であるべきです)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(「a」には値の下にシーケンスが必要です)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(「s」にはキーと値の下にマップが必要です)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>シーケンス</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>%1であり、シーケンスではありません</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>値が %n 個あり、6 個ではありません</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>位置 %2 が%1であり、%3ではありません</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(データは%1であり、マップではありません)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(後方参照がデータの量をはるかに超えるバイトをコピーすることになります)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(キーが%1であり、テキストではありません)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(システム %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(対応する引用符で囲まれたテキストで、閉じ引用符の後に印字可能な文字がないはずでした)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x の後に 16 進数字が 2 つありません)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>%1 の引数の中</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>オペコードの前</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(読み込むにはそのサイズの 3 倍を超えるメモリが必要です)</translation>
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
        <translation>使い方: sysdeck [オプション]...
起動設定 (システム) の一覧を管理し、選んだシステムのプログラムをその
フォルダーのファイルに対して実行します。システムは Sysdeck が作業する
フォルダーの settings/systems.cfg に保存されます。作業フォルダーは、
オプションで別のものを指定しない限り、起動したフォルダーです。相対的な
コマンドとフォルダーもそのフォルダーを基準にします。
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
  -C, --directory=DIR  そこから起動したかのように、フォルダー DIR で作業する
      --user-folder    ユーザー専用フォルダー $XDG_DATA_HOME/sysdeck
                       (~/.local/share/sysdeck) で作業する。初回に settings
                       フォルダーとともに作成される。デスクトップのメニュー
                       はこの方法で Sysdeck を起動する
      --log            出力 (各コマンドライン、そのプログラムの出力、終了時
                       の 1 行、Sysdeck 自身のメッセージ) を
                       $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log) に追記する。本人
                       だけが読める。起動時に 1 MiB を超えていれば
                       sysdeck.log.1 になる。デスクトップのメニューは
                       --user-folder --log で Sysdeck を起動する
  -h, --help           このヘルプを表示して終了する
      --version        バージョンを表示して終了する
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
ツールキット自身のオプションは -platform 名前 と -display 名前 だけを
受け付けます。それ以外のオプションは不明として示し、無視します。ほかの
引数も無視します。
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
終了ステータス: ウィンドウを閉じたか回答を表示したときは 0、ディスプレイを
開けなかったか、フォルダーまたはその設定を使えなかったときは 1、これらの
オプションに誤りがあるときは 2。
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>システムを削除</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sysdeck について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>システム名</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>CLI オプション</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>オプションをファイルの後に</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>コンマで区切り、空白は入れません。各部分はファイル名の最後の 4 バイトと比較されるので、4 バイトの部分を使ってください: 「.txt」は「notes.txt」を表示しますが、「.md」は何も表示しません (「ab.md」の末尾は「b.md」)。大文字と小文字を区別します。空欄ではすべてのファイルを表示します。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル(F)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>まだシステムがありません。フォームに入力して「設定を保存」を押してください。</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>フォルダー %1 を読み込み中…</translation>
    </message>
</context>
</TS>
