<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
pelos desenvolvedores (Vantrel), 2003

Obrigado a “lanternfox”, da rede de bate-papo Relaynet, por me trazer ao projeto e por ajudar a caçar erros.
Obrigado a todos os outros que ajudaram.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Problema do Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Caminho de pasta inválido</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>Sobre o Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>há ali algo que não é uma pasta</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>a linha de comando contém um byte NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>um comando precisa da sua pasta, por exemplo /usr/bin/wc em vez de wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>a pasta %1 dele não existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>não é possível entrar na pasta %1 dele (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>o programa não foi encontrado</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Não foi possível executar %1: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Os detalhes estão no registro %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>uma entrada de tipo desconhecido</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>o arquivo novo não pôde receber as permissões do antigo</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>a gravação da lista nova falhou</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>a gravação da lista nova no disco falhou</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>a finalização do arquivo novo falhou</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>o arquivo novo não pôde tomar o lugar do antigo</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>uma etapa do salvamento falhou</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>o arquivo de configurações não foi alterado</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>nada foi criado</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>nada foi salvo</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>os links que levam ao arquivo não podem ser seguidos; o arquivo de configurações não foi alterado: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>ele aponta para %1, que é %2, não um arquivo comum; ele fica como está</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>ele é %1, não um arquivo comum; ele fica como está</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>o arquivo não pode ser lido; o arquivo de configurações não foi alterado: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>inicie o Sysdeck de novo</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>salve de novo</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>ele aponta para %1, e %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, ou inicie “sysdeck --user-folder”, que guarda a lista numa pasta só sua, como faz o menu</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>o arquivo não existe e não pode ser criado; nada foi criado: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1; o arquivo de configurações não foi alterado</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>nenhum arquivo novo pode ser criado na pasta %1 para gravar a lista primeiro; o arquivo de configurações não foi alterado: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1; o arquivo de configurações não foi alterado: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1: as configurações estão salvas, mas a pasta %2 não pôde ser gravada no disco, então após uma queda de energia as configurações antigas podem voltar: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1: não é possível carregar as configurações: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1: não é possível salvar as configurações: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>a pasta %1 não existe; %2; crie-a e %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>não é possível olhar dentro da pasta %1; %2: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>a pasta %1 não pode ser gravada, então o Sysdeck não pôde guardar suas alterações; %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 não é uma pasta; %2; transforme-o numa pasta e %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>não é possível trabalhar na pasta %1 (dada na linha de comando): %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>não é possível trabalhar na pasta %1 (a pasta própria do usuário): %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>nenhuma pasta pessoal encontrada para a pasta própria do usuário: HOME não é um caminho absoluto e o banco de dados de senhas não indica nenhuma</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (para a pasta própria do usuário)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>não é possível guardar o sistema %1: não há espaço para ele na memória</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>um arquivo comum</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>a linha de comando dele não pôde ser escrita na saída (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>o shell /bin/sh não pôde ser iniciado (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>a execução não pôde ser iniciada (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>o programa não pôde ser executado; ele está marcado como executável?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Não foi possível executar %1: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>agora é %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>não pode ser lido agora: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>não é mais lido como configurações: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>o arquivo foi alterado por outra pessoa desde a última leitura do Sysdeck, e %1; nada foi salvo e o arquivo fica como está</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>fim prematuro dos dados</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>código de operação desconhecido</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>texto entre aspas inseguro</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>escape inválido</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>inteiro inválido</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>memo desconhecido</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>pilha vazia</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>nenhuma marca</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>mapa ímpar</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>tipo errado</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>o resultado não é um mapa de sequências</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>registro malformado</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>inteiro fora do intervalo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>no byte %1: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>no byte %1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>%n execução a mais falhou enquanto o alerta estava aberto; o motivo está no registro %1.</numerusform>
            <numerusform>%n execuções a mais falharam enquanto o alerta estava aberto; os motivos estão no registro %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>%n execução a mais falhou enquanto o alerta estava aberto; o motivo está na saída de erros.</numerusform>
            <numerusform>%n execuções a mais falharam enquanto o alerta estava aberto; os motivos estão na saída de erros.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(os dados têm 512 MiB ou mais)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(esperava-se um “(” em algum lugar antes deste opcode)</translation>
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
        <translation>%1 (esperava-se um inteiro decimal)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(“a” precisa de uma sequência abaixo do valor)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(“s” precisa de um mapa abaixo da chave e do valor)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>uma marca</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>um texto</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>um inteiro</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>uma sequência</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>um mapa</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>é %1, não uma sequência</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>tem %n valor, não 6</numerusform>
            <numerusform>tem %n valores, não 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>tem %1 na posição %2, não %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(os dados contêm %1, não um mapa)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(as referências para trás copiariam muito mais bytes do que os dados contêm)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(uma chave é %1, não um texto)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(sistema %1: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(esperava-se um texto entre aspas correspondentes, sem nada imprimível após a de fechamento)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x sem dois dígitos hexadecimais)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>no argumento de %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>antes de um opcode</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(lê-lo ocuparia mais de três vezes o seu tamanho na memória)</translation>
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
        <translation>Uso: sysdeck [OPÇÃO]...
Mantém uma lista de configurações de execução (sistemas) e executa o programa do
sistema escolhido num arquivo da sua pasta. Os sistemas ficam em
settings/systems.cfg, na pasta em que o Sysdeck trabalha: a pasta de onde ele
foi iniciado, a menos que uma opção indique outra. Comandos e pastas relativos
também são tomados a partir dessa pasta.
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
  -C, --directory=DIR  trabalhar na pasta DIR, como se iniciado de lá
      --user-folder    trabalhar na pasta própria do usuário
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), criada
                       com sua pasta settings no primeiro uso; o menu da área de
                       trabalho inicia o Sysdeck assim
      --log            acrescentar a saída (cada linha de comando, a saída do
                       seu programa, uma linha ao terminar e as mensagens do
                       próprio Sysdeck) a $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), só para você; acima
                       de 1 MiB ao iniciar vira sysdeck.log.1; o menu da área de
                       trabalho inicia o Sysdeck com --user-folder --log
  -h, --help           mostrar esta ajuda e terminar
      --version        mostrar a versão e terminar
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Das opções do toolkit só são aceitas -platform NOME e -display NOME. Qualquer
outra opção é apontada como desconhecida e ignorada; os outros argumentos são
ignorados.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Status de saída: 0 quando a janela foi fechada ou uma resposta impressa; 1
quando nenhuma tela pôde ser aberta ou a pasta ou suas configurações não puderam
ser usadas; 2 para um erro nestas opções.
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
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Remover sistema</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nome do sistema</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Opções CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Opções após o arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Partes separadas por vírgulas, sem espaços. Cada parte é comparada com os últimos quatro bytes do nome de um arquivo, então use partes de quatro bytes: “.txt” lista “notes.txt”, mas “.md” não lista nada (“ab.md” termina em “b.md”). Maiúsculas contam. Vazio lista todos os arquivos.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Ainda não há sistemas. Clique em “Salvar configurações” depois de preencher o formulário.</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Lendo a pasta %1…</translation>
    </message>
</context>
</TS>
