<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>%1 
by The (Vantrel) Developers, 2003

Thanks to &quot;lanternfox&quot; on the Relaynet chat network for bringing me to the project and for helping to hunt down bugs.
Thanks to everyone else who helped.
</source>
        <translation>%1 
par les développeurs (Vantrel), 2003

Merci à «&#xa0;lanternfox&#xa0;» du réseau de discussion Relaynet de m’avoir amené au projet et d’avoir aidé à traquer les bogues.
Merci à tous les autres qui ont aidé.
</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Sysdeck Problem</source>
        <translation>Problème de Sysdeck</translation>
    </message>
    <message>
        <source>Invalid Folder Path</source>
        <translation>Chemin de dossier non valide</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Sysdeck</source>
        <translation>À propos de Sysdeck</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>something that is not a folder is there</source>
        <translation>il s’y trouve quelque chose qui n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the command line holds a NUL byte</source>
        <translation>la ligne de commande contient un octet NUL</translation>
    </message>
    <message>
        <source>a Command needs its folder, for example /usr/bin/wc rather than wc</source>
        <translation>une commande a besoin de son dossier, par exemple /usr/bin/wc au lieu de wc</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>son dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>its folder %1 cannot be entered (%2)</source>
        <translation>impossible d’entrer dans son dossier %1 (%2)</translation>
    </message>
    <message>
        <source>the program was not found</source>
        <translation>le programme est introuvable</translation>
    </message>
    <message>
        <source>Could not run %1: %2.</source>
        <translation>Impossible de lancer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Details are in the log %2.</source>
        <translation>%1 Les détails sont dans le journal %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>an entry of an unknown kind</source>
        <translation>une entrée de type inconnu</translation>
    </message>
    <message>
        <source>the new file could not be given the old one&apos;s permissions</source>
        <translation>le nouveau fichier n’a pas pu recevoir les permissions de l’ancien</translation>
    </message>
    <message>
        <source>writing the new list failed</source>
        <translation>l’écriture de la nouvelle liste a échoué</translation>
    </message>
    <message>
        <source>writing the new list to the disk failed</source>
        <translation>l’écriture de la nouvelle liste sur le disque a échoué</translation>
    </message>
    <message>
        <source>finishing the new file failed</source>
        <translation>la finalisation du nouveau fichier a échoué</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place</source>
        <translation>le nouveau fichier n’a pas pu prendre la place de l’ancien</translation>
    </message>
    <message>
        <source>a step of the saving failed</source>
        <translation>une étape de l’enregistrement a échoué</translation>
    </message>
    <message>
        <source>the settings file is unchanged</source>
        <translation>le fichier de réglages est inchangé</translation>
    </message>
    <message>
        <source>nothing was created</source>
        <translation>rien n’a été créé</translation>
    </message>
    <message>
        <source>nothing was saved</source>
        <translation>rien n’a été enregistré</translation>
    </message>
    <message>
        <source>the links that lead to the file cannot be followed; the settings file is unchanged: %1</source>
        <translation>les liens qui mènent au fichier ne peuvent pas être suivis&#xa0;; le fichier de réglages est inchangé&#xa0;: %1</translation>
    </message>
    <message>
        <source>it links to %1, which is %2, not a regular file; it is left as it is</source>
        <translation>il pointe vers %1, qui est %2, pas un fichier ordinaire&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; it is left as it is</source>
        <translation>c’est %1, pas un fichier ordinaire&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>the file cannot be read; the settings file is unchanged: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;; le fichier de réglages est inchangé&#xa0;: %1</translation>
    </message>
    <message>
        <source>start Sysdeck again</source>
        <translation>relancez Sysdeck</translation>
    </message>
    <message>
        <source>save again</source>
        <translation>enregistrez de nouveau</translation>
    </message>
    <message>
        <source>it links to %1, and %2</source>
        <translation>il pointe vers %1, et %2</translation>
    </message>
    <message>
        <source>%1, or start &quot;sysdeck --user-folder&quot;, which keeps the list in a folder of your own, as the menu does</source>
        <translation>%1, ou lancez «&#xa0;sysdeck --user-folder&#xa0;», qui garde la liste dans un dossier à vous, comme le fait le menu</translation>
    </message>
    <message>
        <source>the file is missing and cannot be created; nothing was created: %1</source>
        <translation>le fichier est absent et ne peut pas être créé&#xa0;; rien n’a été créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged</source>
        <translation>%1&#xa0;; le fichier de réglages est inchangé</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 to write the list to first; the settings file is unchanged: %2</source>
        <translation>aucun nouveau fichier ne peut être créé dans le dossier %1 pour y écrire d’abord la liste&#xa0;; le fichier de réglages est inchangé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; the settings file is unchanged: %2</source>
        <translation>%1&#xa0;; le fichier de réglages est inchangé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the settings are saved, but the folder %2 could not be written to the disk, so after a power cut the old settings may come back: %3</source>
        <translation>%1&#xa0;: les réglages sont enregistrés, mais le dossier %2 n’a pas pu être écrit sur le disque&#xa0;; après une coupure de courant, les anciens réglages peuvent revenir&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: cannot load the settings: %2</source>
        <translation>%1&#xa0;: impossible de charger les réglages&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot save the settings: %2</source>
        <translation>%1&#xa0;: impossible d’enregistrer les réglages&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist; %2; create it and %3</source>
        <translation>le dossier %1 n’existe pas&#xa0;; %2&#xa0;; créez-le et %3</translation>
    </message>
    <message>
        <source>the folder %1 cannot be looked into; %2: %3</source>
        <translation>impossible de regarder dans le dossier %1&#xa0;; %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the folder %1 may not be written, so Sysdeck could not keep your changes; %2: %3</source>
        <translation>le dossier %1 n’est pas accessible en écriture, Sysdeck n’a donc pas pu garder vos modifications&#xa0;; %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is not a folder; %2; make it a folder and %3</source>
        <translation>%1 n’est pas un dossier&#xa0;; %2&#xa0;; faites-en un dossier et %3</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (named on the command line): %2</source>
        <translation>impossible de travailler dans le dossier %1 (donné sur la ligne de commande)&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot work in the folder %1 (the per-user folder): %2</source>
        <translation>impossible de travailler dans le dossier %1 (le dossier propre à l’utilisateur)&#xa0;: %2</translation>
    </message>
    <message>
        <source>found no home folder for the per-user folder: HOME is not an absolute path and the password database names none</source>
        <translation>aucun dossier personnel trouvé pour le dossier propre à l’utilisateur&#xa0;: HOME n’est pas un chemin absolu et la base des mots de passe n’en indique aucun</translation>
    </message>
    <message>
        <source>%1 for the per-user folder</source>
        <translation>%1 (pour le dossier propre à l’utilisateur)</translation>
    </message>
    <message>
        <source>cannot keep the system %1: there is no room for it in memory</source>
        <translation>impossible de garder le système %1&#xa0;: la mémoire manque pour lui</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>its command line could not be written to the output (%2)</source>
        <translation>sa ligne de commande n’a pas pu être écrite dans la sortie (%2)</translation>
    </message>
    <message>
        <source>the shell /bin/sh could not be started (%2)</source>
        <translation>le shell /bin/sh n’a pas pu être démarré (%2)</translation>
    </message>
    <message>
        <source>the launch could not be started (%2)</source>
        <translation>le lancement n’a pas pu commencer (%2)</translation>
    </message>
    <message>
        <source>the program could not be executed; is it marked executable?</source>
        <translation>le programme n’a pas pu être exécuté&#xa0;; est-il marqué comme exécutable&#xa0;?</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <translation>Impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>is now %1</source>
        <translation>est maintenant %1</translation>
    </message>
    <message>
        <source>cannot be read now: %1</source>
        <translation>ne peut pas être lu maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>no longer reads as settings: %1</source>
        <translation>ne se lit plus comme des réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file was changed by someone else since Sysdeck last read it, and %1; nothing was saved and the file is left as it is</source>
        <translation>le fichier a été modifié par quelqu’un d’autre depuis que Sysdeck l’a lu, et %1&#xa0;; rien n’a été enregistré et le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>early end of the data</source>
        <translation>fin prématurée des données</translation>
    </message>
    <message>
        <source>unknown opcode</source>
        <translation>opcode inconnu</translation>
    </message>
    <message>
        <source>unsafe quoted text</source>
        <translation>texte entre guillemets non sûr</translation>
    </message>
    <message>
        <source>bad escape</source>
        <translation>échappement invalide</translation>
    </message>
    <message>
        <source>bad integer</source>
        <translation>entier invalide</translation>
    </message>
    <message>
        <source>unknown memo</source>
        <translation>mémo inconnu</translation>
    </message>
    <message>
        <source>stack empty</source>
        <translation>pile vide</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>aucune marque</translation>
    </message>
    <message>
        <source>odd map</source>
        <translation>table impaire</translation>
    </message>
    <message>
        <source>wrong type</source>
        <translation>mauvais type</translation>
    </message>
    <message>
        <source>result not a map of sequences</source>
        <translation>le résultat n’est pas une table de séquences</translation>
    </message>
    <message>
        <source>malformed record</source>
        <translation>enregistrement mal formé</translation>
    </message>
    <message>
        <source>integer out of range</source>
        <translation>entier hors limites</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>at byte %1: %2</source>
        <translation>à l’octet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>at byte %1: %2 %3</source>
        <translation>à l’octet %1&#xa0;: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the log %1.</source>
        <translation>
            <numerusform>%n autre lancement a échoué pendant que l’alerte était ouverte&#xa0;; sa raison est dans le journal %1.</numerusform>
            <numerusform>%n autres lancements ont échoué pendant que l’alerte était ouverte&#xa0;; leurs raisons sont dans le journal %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more launches could not run while the alert was open; their reasons are in the error output.</source>
        <translation>
            <numerusform>%n autre lancement a échoué pendant que l’alerte était ouverte&#xa0;; sa raison est dans la sortie d’erreur.</numerusform>
            <numerusform>%n autres lancements ont échoué pendant que l’alerte était ouverte&#xa0;; leurs raisons sont dans la sortie d’erreur.</numerusform>
        </translation>
    </message>
    <message>
        <source>(the data is 512 MiB or more)</source>
        <translation>(les données font 512&#xa0;Mio ou plus)</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>(expected a &apos;(&apos; somewhere before this opcode)</source>
        <translation>(un «&#xa0;(&#xa0;» était attendu quelque part avant cet opcode)</translation>
    </message>
    <message numerus="yes">
        <source>(%n values)</source>
        <translation>
            <numerusform>(%n valeur)</numerusform>
            <numerusform>(%n valeurs)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (expected a decimal integer)</source>
        <translation>%1 (un entier décimal était attendu)</translation>
    </message>
    <message>
        <source>(&apos;a&apos; needs a sequence below the value)</source>
        <translation>(«&#xa0;a&#xa0;» demande une séquence sous la valeur)</translation>
    </message>
    <message>
        <source>(&apos;s&apos; needs a map below the key and value)</source>
        <translation>(«&#xa0;s&#xa0;» demande un tableau associatif sous la clé et la valeur)</translation>
    </message>
    <message>
        <source>a mark</source>
        <translation>une marque</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message>
        <source>a sequence</source>
        <translation>une séquence</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>un tableau associatif</translation>
    </message>
    <message>
        <source>is %1, not a sequence</source>
        <translation>est %1, pas une séquence</translation>
    </message>
    <message numerus="yes">
        <source>has %n values, not 6</source>
        <translation>
            <numerusform>a %n valeur, pas 6</numerusform>
            <numerusform>a %n valeurs, pas 6</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1 at position %2, not %3</source>
        <translation>a %1 à la position %2, pas %3</translation>
    </message>
    <message>
        <source>(the data holds %1, not a map)</source>
        <translation>(les données contiennent %1, pas un tableau associatif)</translation>
    </message>
    <message>
        <source>(back-references would copy far more bytes than the data holds)</source>
        <translation>(les renvois copieraient bien plus d’octets que n’en contiennent les données)</translation>
    </message>
    <message>
        <source>(a key is %1, not a text)</source>
        <translation>(une clé est %1, pas un texte)</translation>
    </message>
    <message>
        <source>(system %1 %2)</source>
        <translation>(système %1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>(expected a text between matching quotes, with nothing printable after the closing one)</source>
        <translation>(un texte entre guillemets assortis était attendu, sans rien d’imprimable après le guillemet fermant)</translation>
    </message>
    <message>
        <source>(\x without two hexadecimal digits)</source>
        <translation>(\x sans deux chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>in the argument of %1</source>
        <translation>dans l’argument de %1</translation>
    </message>
    <message>
        <source>before an opcode</source>
        <translation>avant un opcode</translation>
    </message>
    <message>
        <source>(reading it would take more than three times its size in memory)</source>
        <translation>(sa lecture prendrait plus de trois fois sa taille en mémoire)</translation>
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
        <translation>Utilisation&#xa0;: sysdeck [OPTION]...
Tient une liste de configurations de lancement (systèmes) et lance le programme
du système choisi sur un fichier de son dossier. Les systèmes sont gardés dans
settings/systems.cfg, dans le dossier où Sysdeck travaille&#xa0;: celui d’où il a été
lancé, sauf si une option en nomme un autre. Les commandes et dossiers relatifs
sont aussi pris depuis ce dossier.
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
  -C, --directory=DIR  travailler dans le dossier DIR, comme si lancé de là
      --user-folder    travailler dans le dossier propre à l’utilisateur
                       $XDG_DATA_HOME/sysdeck (~/.local/share/sysdeck), créé
                       avec son dossier settings au premier usage&#xa0;; le menu du
                       bureau lance Sysdeck ainsi
      --log            ajouter la sortie (chaque ligne de commande, la sortie de
                       son programme, une ligne à sa fin et les messages de
                       Sysdeck) à $XDG_STATE_HOME/sysdeck/sysdeck.log
                       (~/.local/state/sysdeck/sysdeck.log), lisible par vous
                       seul&#xa0;; au-delà de 1 Mio au démarrage, il devient
                       sysdeck.log.1&#xa0;; le menu du bureau lance Sysdeck avec
                       --user-folder --log
  -h, --help           afficher cette aide et terminer
      --version        afficher la version et terminer
</translation>
    </message>
    <message>
        <source>
Of the toolkit&apos;s own options only -platform NAME and -display NAME are taken.
Any other option is named as unknown and ignored; other arguments are ignored.
</source>
        <translation>
Des options de la boîte à outils, seules -platform NOM et -display NOM sont
prises. Toute autre option est signalée comme inconnue et ignorée&#xa0;; les autres
arguments sont ignorés.
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when the window was closed or an answer printed; 1 when no display
could be opened or the folder or its settings could not be used; 2 for a mistake
in these options.
</source>
        <translation>
Code de sortie&#xa0;: 0 quand la fenêtre a été fermée ou une réponse affichée&#xa0;; 1
quand aucun écran n’a pu être ouvert ou que le dossier ou ses réglages n’ont pu
servir&#xa0;; 2 pour une erreur dans ces options.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Systems</source>
        <translation>Systèmes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Remove System</source>
        <translation>Supprimer le système</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nom du système</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>CLI Options</source>
        <translation>Options CLI</translation>
    </message>
    <message>
        <source>Options after file</source>
        <translation>Options après le fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Pieces separated by commas, without blanks. Each piece is compared with the last four bytes of a file name, so use four-byte pieces: &quot;.txt&quot; lists &quot;notes.txt&quot;, but &quot;.md&quot; lists nothing (&quot;ab.md&quot; ends in &quot;b.md&quot;). Case counts. Empty lists every file.</source>
        <translation>Morceaux séparés par des virgules, sans espaces. Chaque morceau est comparé aux quatre derniers octets d’un nom de fichier, donc utilisez des morceaux de quatre octets&#xa0;: «&#xa0;.txt&#xa0;» liste «&#xa0;notes.txt&#xa0;», mais «&#xa0;.md&#xa0;» ne liste rien («&#xa0;ab.md&#xa0;» se termine par «&#xa0;b.md&#xa0;»). La casse compte. Vide liste tous les fichiers.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>No systems yet. Fill in the form and press Save Settings.</source>
        <translation>Aucun système pour l’instant. Remplissez le formulaire et appuyez sur «&#xa0;Enregistrer les réglages&#xa0;».</translation>
    </message>
    <message>
        <source>Reading the folder %1…</source>
        <translation>Lecture du dossier %1…</translation>
    </message>
</context>
</TS>
