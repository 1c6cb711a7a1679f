<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Backup</name>
    <message>
        <location filename="../core/keptcopies/backup.cpp" line="+74"/>
        <source>Could not keep a copy of %1, so it was left as it was: %2 is a file, not a folder</source>
        <translation>Impossible de conserver une copie de %1, rien n&apos;a donc été modifié&#xa0;: %2 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not keep a copy of %1, so it was left as it was: the folder %2 could not be created</source>
        <translation>Impossible de conserver une copie de %1, rien n&apos;a donc été modifié&#xa0;: le dossier %2 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Could not read %1 to keep a copy of it, so it was left as it was: %2</source>
        <translation>Impossible de lire %1 pour en conserver une copie, rien n&apos;a donc été modifié&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep a copy of %1 in %2, so it was left as it was: %3</source>
        <translation>Impossible de conserver une copie de %1 dans %2, rien n&apos;a donc été modifié&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>BaseFolderMessages</name>
    <message>
        <location filename="../ui/windows/basefoldermessages.cpp" line="+26"/>
        <source>The Tribes base folder %1 is a Windows path, which names no folder here: choose it in Options</source>
        <translation>Le dossier base de Tribes %1 est un chemin Windows, qui ne désigne aucun dossier ici&#xa0;: choisissez-le dans les Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Tribes base folder is set: choose it in Options</source>
        <translation>Aucun dossier base de Tribes n&apos;est défini&#xa0;: choisissez-le dans les Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tribes base folder %1 does not exist: choose it in Options</source>
        <translation>Le dossier base de Tribes %1 n&apos;existe pas&#xa0;: choisissez-le dans les Options</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tribes base folder %1 is not a folder: choose it in Options</source>
        <translation>Le dossier base de Tribes %1 n&apos;est pas un dossier&#xa0;: choisissez-le dans les Options</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The saved base folder in %1 is damaged: it holds a NUL character (%2); choose the folder again in Options</source>
        <translation>Le dossier base enregistré dans %1 est endommagé&#xa0;: il contient un caractère NUL (%2)&#xa0;; choisissez à nouveau le dossier dans les Options</translation>
    </message>
</context>
<context>
    <name>BaseFolderTip</name>
    <message>
        <location filename="../ui/windows/basefoldertip.cpp" line="+25"/>
        <source>No base folder is set.</source>
        <translation>Aucun dossier base n’est choisi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Base folder: %1
The game is here (Tribes.exe beside it).</source>
        <translation>Dossier base : %1
Le jeu est là (Tribes.exe à côté).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base folder: %1
There is no Tribes.exe beside it.</source>
        <translation>Dossier base : %1
Aucun Tribes.exe à côté.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Base folder: %1
This folder does not exist.</source>
        <translation>Dossier base : %1
Ce dossier n’existe pas.</translation>
    </message>
</context>
<context>
    <name>BitmapDecoding</name>
    <message>
        <location filename="../ui/preview/bitmapdecoding.cpp" line="+34"/>
        <source>%1 is not a bitmap this program can read</source>
        <translation>%1 n&apos;est pas un bitmap que ce programme sait lire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged: its pixels cannot be read</source>
        <translation>%1 est endommagé&#xa0;: ses pixels ne peuvent pas être lus</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+37"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 est trop grand pour être affiché (%2 x %3 pixels)</translation>
    </message>
</context>
<context>
    <name>BmpHeader</name>
    <message>
        <location filename="../core/crosshair/bmpheader.cpp" line="+131"/>
        <source>%1 claims a size of %2 x %3 pixels, which cannot be right</source>
        <translation>%1 indique une taille de %2 x %3 pixels, ce qui est impossible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims a size of %1 x %2 pixels, which cannot be right</source>
        <translation>le fichier indique une taille de %1 x %2 pixels, ce qui est impossible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 claims %2 colour planes, where a bitmap has one</source>
        <translation>%1 indique %2 plans de couleur, alors qu&apos;un bitmap n&apos;en a qu&apos;un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it claims %1 colour planes, where a bitmap has one</source>
        <translation>le fichier indique %1 plans de couleur, alors qu&apos;un bitmap n&apos;en a qu&apos;un</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has %2 bits per pixel, which a bitmap cannot have</source>
        <translation>%1 a %2 bits par pixel, ce qui est impossible pour un bitmap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has %1 bits per pixel, which a bitmap cannot have</source>
        <translation>le fichier a %1 bits par pixel, ce qui est impossible pour un bitmap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 uses an unknown compression (%2)</source>
        <translation>%1 utilise une compression inconnue (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it uses an unknown compression (%1)</source>
        <translation>le fichier utilise une compression inconnue (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds %2 pixels, which the game cannot show</source>
        <translation>%1 contient des pixels %2, que le jeu ne peut pas afficher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it holds %1 pixels, which the game cannot show</source>
        <translation>le fichier contient des pixels %1, que le jeu ne peut pas afficher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is damaged: %2 compression does not go with its other fields</source>
        <translation>%1 est endommagé&#xa0;: la compression %2 ne correspond pas à ses autres champs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged: %1 compression does not go with its other fields</source>
        <translation>le fichier est endommagé&#xa0;: la compression %1 ne correspond pas à ses autres champs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it does not say how long its compressed pixels are</source>
        <translation>%1 est endommagé&#xa0;: il n&apos;indique pas la longueur de ses pixels compressés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is damaged: it does not say how long its compressed pixels are</source>
        <translation>le fichier est endommagé&#xa0;: il n&apos;indique pas la longueur de ses pixels compressés</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is damaged: its pixels are said to start inside its file header, so the game may crash on it</source>
        <translation>%1 est endommagé&#xa0;: ses pixels commenceraient à l&apos;intérieur de son en-tête de fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is damaged: its pixels are said to start inside its file header, so the game may crash on it</source>
        <translation>le fichier est endommagé&#xa0;: ses pixels commenceraient à l&apos;intérieur de son en-tête de fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is cut short: its colour table runs past the end of the file, so the game may crash on it</source>
        <translation>%1 est tronqué&#xa0;: sa table de couleurs dépasse la fin du fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is cut short: its colour table runs past the end of the file, so the game may crash on it</source>
        <translation>le fichier est tronqué&#xa0;: sa table de couleurs dépasse la fin du fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: its pixels are said to start past the end of the file, so the game may crash on it</source>
        <translation>%1 est endommagé&#xa0;: ses pixels commenceraient après la fin du fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is damaged: its pixels are said to start past the end of the file, so the game may crash on it</source>
        <translation>le fichier est endommagé&#xa0;: ses pixels commenceraient après la fin du fichier, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is cut short: its pixels need %2 bytes but the file holds %3, so the game may crash on it</source>
        <translation>%1 est tronqué&#xa0;: ses pixels demandent %2 octets, mais le fichier n&apos;en contient que %3, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is cut short: its pixels need %1 bytes but the file holds %2, so the game may crash on it</source>
        <translation>le fichier est tronqué&#xa0;: ses pixels demandent %1 octets, mais il n&apos;en contient que %2, et le jeu risque de planter</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+9"/>
        <location line="+74"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>%1 is empty, not a bitmap</source>
        <translation>%1 est vide, ce n&apos;est pas un bitmap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a bitmap: it does not start with &quot;BM&quot;</source>
        <translation>%1 n&apos;est pas un bitmap&#xa0;: le fichier ne commence pas par «&#xa0;BM&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;BM&quot;</source>
        <translation>le fichier ne commence pas par «&#xa0;BM&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>%1 is cut short: its header ends after %2 bytes</source>
        <translation>%1 est tronqué&#xa0;: son en-tête s&apos;arrête après %2 octets</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>it is cut short: its header ends after %1 bytes</source>
        <translation>le fichier est tronqué&#xa0;: son en-tête s&apos;arrête après %1 octets</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>%1 has a header of an unknown kind (%2 bytes)</source>
        <translation>%1 a un en-tête de type inconnu (%2 octets)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has a header of an unknown kind (%1 bytes)</source>
        <translation>le fichier a un en-tête de type inconnu (%1 octets)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is damaged: its colour masks overlap</source>
        <translation>%1 est endommagé&#xa0;: ses masques de couleur se chevauchent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is damaged: its colour masks overlap</source>
        <translation>le fichier est endommagé&#xa0;: ses masques de couleur se chevauchent</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>bit fields</source>
        <translation>champs de bits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>bit fields with alpha</source>
        <translation>champs de bits avec alpha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown (%1)</source>
        <translation>inconnue (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%L1 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 x %2 pixels, %3-bit colour, %4</source>
        <translation>%1 x %2 pixels, couleur %3 bits, %4</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+89"/>
        <source>Run &quot;vantori-cli --help&quot; for the commands.</source>
        <translation>Lancez «&#xa0;vantori-cli --help&#xa0;» pour voir les commandes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installs a Tribes crosshair, removes it, or puts back one replaced earlier; finds
the game and saves its base folder.

Commands:
  install FILE  install the bitmap FILE as the game&apos;s crosshair; one the game
                cannot read only with --force
  default       remove the installed crosshair: the game draws its own
  restore       put back the crosshair last replaced or removed
  restore N     put back number N of the list
  list          list the base folder&apos;s kept crosshairs, newest (1) first:
                number, time, and the file each was installed from
  status        show the base folder and the installed crosshair
  find          list the Tribes installations found, the likeliest first:
                the base folder, a tab, and where it was found
  set-base DIR  save DIR as the base folder, as Vantori&apos;s Options do
  make CODE     write the bitmap a designer code draws (-o FILE, &quot;-o -&quot; for
                the standard output)
  make --list-presets  list the designer&apos;s presets and their codes
  code FILE     print the code kept in a bitmap the designer made
  install --code CODE  install the crosshair a designer code draws

The base folder is the one saved by Vantori unless --base gives one.
Exit status: 0 on success, 1 when the command fails, 2 for a usage error.</source>
        <translation>Installe un réticule pour Tribes, le retire ou remet un réticule remplacé
auparavant&#xa0;; trouve le jeu et enregistre son dossier base.

Commandes&#xa0;:
  install FICHIER   installe le bitmap FICHIER comme réticule du jeu&#xa0;; un
                    fichier que le jeu ne peut pas lire, seulement avec --force
  default           retire le réticule installé&#xa0;: le jeu dessine le sien
  restore           remet le dernier réticule remplacé ou retiré
  restore N         remet le numéro N de la liste
  list              liste les réticules conservés du dossier base, le plus
                    récent (1) d&apos;abord&#xa0;: numéro, heure et le fichier
                    depuis lequel chacun a été installé
  status            affiche le dossier base et le réticule installé
  find              liste les installations de Tribes trouvées, la plus
                    probable d&apos;abord&#xa0;: le dossier base, une tabulation et
                    l&apos;endroit où il a été trouvé
  set-base DOSSIER  enregistre DOSSIER comme dossier base, comme le font
                    les Options de Vantori
  make CODE         écrit le bitmap que dessine un code du concepteur (-o
                    FICHIER, « -o - » pour la sortie standard)
  make --list-presets  liste les modèles du concepteur et leurs codes
  code FICHIER      affiche le code gardé dans un bitmap fait par le concepteur
  install --code CODE  installe le réticule que dessine un code du concepteur

Le dossier base est celui enregistré par Vantori, sauf si --base en
indique un autre.
Code de sortie&#xa0;: 0 en cas de succès, 1 quand la commande échoue, 2 pour une
erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>install needs the FILE to install</source>
        <translation>install demande le FICHIER à installer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>set-base needs the DIR to save</source>
        <translation>set-base demande le DOSSIER à enregistrer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>too many arguments for %1: %2</source>
        <translation>trop d&apos;arguments pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--base does not go with %1</source>
        <translation>--base ne va pas avec %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--force goes only with install</source>
        <translation>--force ne va qu&apos;avec install</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The saved base folder in %1 is damaged: it holds a NUL character (%2); give the folder again with set-base DIR</source>
        <translation>Le dossier base enregistré dans %1 est endommagé&#xa0;: il contient un caractère NUL (%2)&#xa0;; indiquez à nouveau le dossier avec set-base DOSSIER</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The crosshair it replaced is kept as %1.</source>
        <translation>Le réticule remplacé est conservé sous %1.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a folder, not a bitmap: name the bitmap file to install</source>
        <translation>%1 est un dossier, pas un bitmap&#xa0;: indiquez le fichier bitmap à installer</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+23"/>
        <source>Installed %1 as %2.</source>
        <translation>%1 est installé sous %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Removed %1: Tribes draws its own crosshair.</source>
        <translation>%1 est retiré&#xa0;: Tribes dessine son propre réticule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No crosshair of your own is installed in %1: Tribes already draws its own.</source>
        <translation>Aucun réticule personnel n&apos;est installé dans %1&#xa0;: Tribes dessine déjà le sien.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Restored the crosshair kept on %1 as %2.</source>
        <translation>Le réticule conservé le %1 est remis en place sous %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../cli/statusreport.cpp" line="+107"/>
        <source>%1 x %2 pixels, %n bit(s) per pixel</source>
        <translation>
            <numerusform>%1 x %2 pixels, %n bit par pixel</numerusform>
            <numerusform>%1 x %2 pixels, %n bits par pixel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Crosshair: %1</source>
        <translation>Réticule&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-219"/>
        <source>restore takes the number of a kept crosshair (1 is the newest), not &quot;%1&quot;</source>
        <translation>restore attend le numéro d&apos;un réticule conservé (1 est le plus récent), pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--base was given an empty folder</source>
        <translation>--base a reçu un dossier vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no Tribes base folder is set: give one with --base DIR or save one with set-base DIR</source>
        <translation>aucun dossier base de Tribes n&apos;est défini&#xa0;: indiquez-en un avec --base DOSSIER ou enregistrez-en un avec set-base DOSSIER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the Tribes base folder %1 given with --base does not exist</source>
        <translation>le dossier base de Tribes %1 indiqué avec --base n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the saved Tribes base folder %1 does not exist: give another with --base DIR or set-base DIR</source>
        <translation>le dossier base de Tribes enregistré %1 n&apos;existe pas&#xa0;: indiquez-en un autre avec --base DOSSIER ou set-base DOSSIER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the Tribes base folder %1 given with --base is not a folder</source>
        <translation>le dossier base de Tribes %1 indiqué avec --base n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the saved Tribes base folder %1 is not a folder: give another with --base DIR or set-base DIR</source>
        <translation>le dossier base de Tribes enregistré %1 n&apos;est pas un dossier&#xa0;: indiquez-en un autre avec --base DOSSIER ou set-base DOSSIER</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 is kept as %2.</source>
        <translation>%1 est conservé sous %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not a bitmap the game can read: %2; give --force to install it anyway</source>
        <translation>%1 n&apos;est pas un bitmap que le jeu peut lire&#xa0;: %2&#xa0;; indiquez --force pour l&apos;installer quand même</translation>
    </message>
    <message numerus="yes">
        <location line="+53"/>
        <source>Removed %n crosshair files from %1: Tribes draws its own crosshair.</source>
        <translation>
            <numerusform>%n fichier de réticule retiré de %1&#xa0;: Tribes dessine son propre réticule.</numerusform>
            <numerusform>%n fichiers de réticule retirés de %1&#xa0;: Tribes dessine son propre réticule.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>(not known: kept as %1)</source>
        <translation>(inconnu&#xa0;: conservé comme %1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No crosshair of %1 has been kept.</source>
        <translation>Aucun réticule de %1 n&apos;a été conservé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Tribes was not found in the usual places: save its base folder with &quot;vantori-cli set-base DIR&quot;</source>
        <translation>Tribes n&apos;a pas été trouvé aux endroits habituels&#xa0;: enregistrez son dossier base avec «&#xa0;vantori-cli set-base DOSSIER&#xa0;»</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Saved an empty base folder: none is set now.</source>
        <translation>Dossier base vide enregistré&#xa0;: aucun n&apos;est défini maintenant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved the base folder: %1</source>
        <translation>Dossier base enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: %1 is not a folder that exists now.</source>
        <translation>Remarque&#xa0;: %1 n&apos;est pas un dossier qui existe actuellement.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Show the commands and options.</source>
        <translation>Afficher les commandes et les options.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>install: install FILE even when the game cannot read it.</source>
        <translation>install&#xa0;: installe FICHIER même si le jeu ne peut pas le lire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status, list, find: print a JSON object in place of the text.</source>
        <translation>status, list, find&#xa0;: afficher un objet JSON à la place du texte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>install: install the crosshair CODE draws.</source>
        <translation>install : installe le réticule que dessine CODE.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>make: write to FILE; - is the standard output.</source>
        <translation>make : écrit dans FICHIER ; - est la sortie standard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make: list the designer&apos;s presets and their codes.</source>
        <translation>make : liste les modèles du concepteur et leurs codes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>install FILE, default, restore [N], list, status, find, set-base DIR, make CODE or code FILE</source>
        <translation>install FICHIER, default, restore [N], list, status, find, set-base DOSSIER, make CODE ou code FICHIER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>command [FILE | DIR | N | CODE]</source>
        <translation>commande [FICHIER | DOSSIER | N | CODE]</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--json goes only with status, list and find</source>
        <translation>--json ne va qu&apos;avec status, list et find</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Print nothing but errors: the exit status tells the outcome.</source>
        <translation>N&apos;afficher que les erreurs&#xa0;: le code de sortie indique le résultat.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>command</source>
        <translation>commande</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--json and --quiet cannot be used together</source>
        <translation>--json et --quiet ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <location filename="../cli/statusreport.cpp" line="-165"/>
        <source>%1 is a folder, not a crosshair file</source>
        <translation>%1 est un dossier, pas un fichier de réticule</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 leads to something that is not a file, not a crosshair file</source>
        <translation>%1 mène à quelque chose qui n&apos;est pas un fichier, donc pas à un fichier de réticule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, not a crosshair file</source>
        <translation>%1 est %2, pas un fichier de réticule</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>, top row first</source>
        <translation>, ligne du haut en premier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 compression</source>
        <translation>, compression %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Base folder: %1</source>
        <translation>Dossier base&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Crosshair: the game&apos;s own (no %1)</source>
        <translation>Réticule&#xa0;: celui du jeu (pas de %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Crosshair: your own, %1</source>
        <translation>Réticule&#xa0;: personnel, %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Size: %L1 byte(s)</source>
        <translation>
            <numerusform>Taille&#xa0;: %L1 octet</numerusform>
            <numerusform>Taille&#xa0;: %L1 octets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: %1</source>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kept crosshairs: none</source>
        <translation>Réticules conservés&#xa0;: aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept crosshairs: %1, the newest from %2</source>
        <translation>Réticules conservés&#xa0;: %1, le plus récent du %2</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-33"/>
        <source>Use DIR as the Tribes base folder, not the saved one.</source>
        <translation>Utiliser DOSSIER comme dossier base de Tribes au lieu de celui enregistré.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location filename="../cli/designcommands.cpp" line="+54"/>
        <source>--code goes only with install</source>
        <translation>--code ne va qu’avec install</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>install takes a FILE or --code CODE, not both</source>
        <translation>install prend un FICHIER ou --code CODE, pas les deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o goes only with make</source>
        <translation>-o ne va qu’avec make</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--list-presets goes only with make</source>
        <translation>--list-presets ne va qu’avec make</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make --list-presets takes no CODE and no -o</source>
        <translation>make --list-presets ne prend ni CODE ni -o</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make needs the CODE to draw, or --list-presets</source>
        <translation>make a besoin du CODE à dessiner, ou de --list-presets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>code needs the bitmap FILE to read</source>
        <translation>code a besoin du FICHIER bitmap à lire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write the bitmap to the standard output.</source>
        <translation>Impossible d’écrire le bitmap sur la sortie standard.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a folder: name the bitmap file to write</source>
        <translation>%1 est un dossier : indiquez le fichier bitmap à écrire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wrote %1.</source>
        <translation>%1 écrit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not made by Vantori&apos;s crosshair designer, or has been changed since: it holds no crosshair code.</source>
        <translation>%1 n’a pas été fait par le concepteur de réticules de Vantori, ou a été modifié depuis : il ne contient aucun code de réticule.</translation>
    </message>
</context>
<context>
    <name>Crosshair</name>
    <message>
        <location filename="../core/crosshair/crosshair.cpp" line="+53"/>
        <source>%1 is a folder, not a crosshair file, so it was left in place</source>
        <translation>%1 est un dossier, pas un fichier de réticule, rien n&apos;a donc été modifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, not a crosshair file, so it was left in place</source>
        <translation>%1 est %2, pas un fichier de réticule, rien n&apos;a donc été modifié</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is read-only, so it was left in place: clear its read-only flag to replace it</source>
        <translation>%1 est en lecture seule, rien n&apos;a donc été modifié&#xa0;: retirez-lui l&apos;attribut lecture seule pour le remplacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+163"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>%1 could not be removed: the folder would not say whether it tells letter cases apart, so it may be the new crosshair itself</source>
        <translation>%1 n&apos;a pas pu être supprimé&#xa0;: le dossier n&apos;a pas permis de savoir s&apos;il distingue majuscules et minuscules, ce pourrait donc être le nouveau réticule lui-même</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be removed: %2</source>
        <translation>%1 n&apos;a pas pu être retiré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The crosshair is installed as %1, but %2. Tribes may still draw it: remove it by hand.</source>
        <translation>Le réticule est installé sous %1, mais %2. Tribes peut encore le dessiner&#xa0;: retirez-le à la main.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Could not replace %1: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>No bitmap is selected</source>
        <translation>Aucun bitmap n&apos;est sélectionné</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is read-only, so it was left in place: clear its read-only flag to remove it</source>
        <translation>%1 est en lecture seule, rien n&apos;a donc été modifié&#xa0;: retirez-lui l&apos;attribut lecture seule pour le retirer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not remove %1: %2</source>
        <translation>Impossible de retirer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>. The other crosshair files were removed, each with a copy kept</source>
        <translation>. Les autres fichiers de réticule ont été retirés, une copie de chacun étant conservée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No earlier crosshair has been kept in %1, so there is nothing to restore</source>
        <translation>Aucun réticule précédent n&apos;a été conservé dans %1, il n&apos;y a donc rien à remettre</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Every crosshair kept in %1 is the one installed now, so there is nothing to restore</source>
        <translation>Chaque réticule conservé dans %1 est celui installé maintenant, il n&apos;y a donc rien à remettre</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n</source>
        <translation>
            <numerusform>Il n&apos;y a pas de réticule conservé numéro %1 pour %2&#xa0;: la liste de ses réticules conservés en compte %n</numerusform>
            <numerusform>Il n&apos;y a pas de réticule conservé numéro %1 pour %2&#xa0;: la liste de ses réticules conservés en compte %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The kept crosshair %1 is no longer there, so nothing was restored</source>
        <translation>Le réticule conservé %1 n&apos;est plus là, rien n&apos;a donc été remis</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>The base folder holds %n crosshair files whose names differ only in letter case: %1. Tribes may draw any of them; installing a crosshair, or the default one, replaces or removes them all.</source>
        <translation>
            <numerusform>Le dossier base contient %n fichier de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Tribes peut dessiner n&apos;importe lequel&#xa0;; installer un réticule, ou celui par défaut, les remplace ou les retire tous.</numerusform>
            <numerusform>Le dossier base contient %n fichiers de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Tribes peut dessiner n&apos;importe lequel&#xa0;; installer un réticule, ou celui par défaut, les remplace ou les retire tous.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and all were removed.</source>
        <translation>
            <numerusform>Le dossier base contenait %n fichier de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Une copie de chacun a été conservée, et tous ont été retirés.</numerusform>
            <numerusform>Le dossier base contenait %n fichiers de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Une copie de chacun a été conservée, et tous ont été retirés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and %2 is now the only one.</source>
        <translation>
            <numerusform>Le dossier base contenait %n fichier de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Une copie de chacun a été conservée, et %2 est maintenant le seul.</numerusform>
            <numerusform>Le dossier base contenait %n fichiers de réticule dont les noms ne diffèrent que par la casse&#xa0;: %1. Une copie de chacun a été conservée, et %2 est maintenant le seul.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrosshairDesign</name>
    <message>
        <location filename="../core/designer/crosshairdesign.cpp" line="+33"/>
        <source>picture size</source>
        <translation>la taille de l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dot size</source>
        <translation>la taille du point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arm length</source>
        <translation>la longueur des branches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arm thickness</source>
        <translation>l’épaisseur des branches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gap</source>
        <translation>l’écart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arms</source>
        <translation>les branches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle radius</source>
        <translation>le rayon du cercle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle thickness</source>
        <translation>l’épaisseur du cercle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>diagonal length</source>
        <translation>la longueur des diagonales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>diagonal thickness</source>
        <translation>l’épaisseur des diagonales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal gap</source>
        <translation>l’écart des diagonales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>outline thickness</source>
        <translation>l’épaisseur du contour</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1 vaut %2, hors de %3 à %4</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic Cross</source>
        <translation>Croix classique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross with Gap</source>
        <translation>Croix avec écart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle with Dot</source>
        <translation>Cercle avec point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../core/designer/designfile.cpp" line="+41"/>
        <source>Could not save %1: the design&apos;s %2.</source>
        <translation>Impossible d’enregistrer %1 : dans le dessin, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save %1: the folder %2 could not be made.</source>
        <translation>Impossible d’enregistrer %1 : le dossier %2 n’a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../packaging/desktop/desktoptexts.h" line="+14"/>
        <source>Vantori</source>
        <translation>Vantori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crosshair Installer</source>
        <translation>Installateur de réticule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a bitmap as the crosshair of the game Tribes</source>
        <translation>Installer une image bitmap comme réticule du jeu Tribes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tribes;crosshair;reticle;bitmap;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>Tribes;réticule;viseur;bitmap;crosshair;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PC game Tribes draws its aiming crosshair from the bitmap h_reticle.bmp in its base folder. Vantori lets you browse your disks for bitmaps, preview one, and install it as the game&apos;s crosshair, or remove it to get the game&apos;s own crosshair back.</source>
        <translation>Le jeu PC Tribes dessine son réticule de visée d&apos;après l&apos;image bitmap h_reticle.bmp de son dossier base. Vantori vous permet de parcourir vos disques à la recherche d&apos;images bitmap, d&apos;en prévisualiser une et de l&apos;installer comme réticule du jeu, ou de la retirer pour retrouver le réticule propre au jeu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The crosshair file is replaced in one step, so it is always either the old bitmap whole or the new one whole. Vantori remembers the game&apos;s base folder between runs.</source>
        <translation>Le fichier du réticule est remplacé en une seule étape : il est toujours soit l&apos;ancienne image entière, soit la nouvelle entière. Vantori retient le dossier base du jeu d&apos;une exécution à l&apos;autre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tribes</source>
        <translation>Tribes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crosshair</source>
        <translation>réticule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reticle</source>
        <translation>viseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The main window: a folder of bitmaps, one of them previewed</source>
        <translation>La fenêtre principale : un dossier d&apos;images bitmap, l&apos;une d&apos;elles prévisualisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The options window, where the game&apos;s base folder is chosen</source>
        <translation>La fenêtre des options, où l&apos;on choisit le dossier base du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The splash window shown at start</source>
        <translation>La fenêtre d&apos;accueil affichée au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release.</source>
        <translation>La première version.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse the disks for bitmaps, preview one and install it as the game&apos;s crosshair, or remove it to get the game&apos;s own back</source>
        <translation>Parcourir les disques à la recherche d&apos;images bitmap, en prévisualiser une et l&apos;installer comme réticule du jeu, ou la retirer pour retrouver celui du jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A copy of every crosshair replaced or removed is kept, and the last one can be put back</source>
        <translation>Une copie de chaque réticule remplacé ou retiré est conservée, et le dernier peut être remis en place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a bitmap with Vantori from the file manager, or drop it on the main window</source>
        <translation>Ouvrir une image bitmap avec Vantori depuis le gestionnaire de fichiers, ou la déposer sur la fenêtre principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds Tribes in the usual Wine prefixes when no base folder is saved</source>
        <translation>Trouve Tribes dans les préfixes Wine habituels quand aucun dossier base n&apos;est enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vantori-cli does the same from a terminal, with status as JSON, shell completions and a man page</source>
        <translation>vantori-cli fait de même depuis un terminal, avec status en JSON, des complétions pour le shell et une page de manuel</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <location filename="../ui/windows/folderbrowser.cpp" line="+77"/>
        <source>Home (~)</source>
        <translation>Dossier personnel (~)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crosshairs</source>
        <translation>Réticules</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <location filename="../core/fs/filereplace.cpp" line="+507"/>
        <source>links are not kept on Windows</source>
        <translation>les liens ne sont pas conservés sous Windows</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../ui/toolkit/folderaccess.cpp" line="+45"/>
        <source>access is denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open the folder %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <location filename="../ui/gallery/gallerytile.cpp" line="+43"/>
        <source>%1 x %2, %3-bit</source>
        <translation>%1 x %2, %3 bits</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, shown at %2%</source>
        <translation>%1, affiché à %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <location filename="../core/gamesearch/foundinstall.cpp" line="+12"/>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program Files</source>
        <translation>Program Files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wine (winetricks)</source>
        <translation>Wine (winetricks)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lutris</source>
        <translation>Lutris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heroic</source>
        <translation>Heroic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottles</source>
        <translation>Bottles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PlayOnLinux</source>
        <translation>PlayOnLinux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Steam (Proton)</source>
        <translation>Steam (Proton)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/gamesearch/wineprefix.cpp" line="+22"/>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/gamesearch/wineprefix.cpp" line="+31"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location filename="../core/gamesearch/wineprefix.cpp" line="-29"/>
        <source>winetricks</source>
        <translation>winetricks</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>C: (%1)</source>
        <translation>C: (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>KeptCopies</name>
    <message>
        <location filename="../core/keptcopies/keptcopies.cpp" line="+188"/>
        <source>%1, kept %2</source>
        <translation>%1, conservé le %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, installed %2</source>
        <translation>%1, installé le %2</translation>
    </message>
</context>
<context>
    <name>OperationLock</name>
    <message>
        <location filename="../core/fs/operationlock.cpp" line="+46"/>
        <source>Another Vantori is changing the crosshair just now (%1 is in use), so nothing was changed: try again in a moment</source>
        <translation>Un autre Vantori est en train de changer le réticule (%1 est occupé), rien n&apos;a donc été modifié&#xa0;: réessayez dans un instant</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 cannot be opened to keep other Vantori processes out while the crosshair is changed (%2), so nothing was changed: let the player read the folder</source>
        <translation>%1 ne peut pas être ouvert pour tenir les autres processus Vantori à l&apos;écart pendant que le réticule change (%2), rien n&apos;a donc été modifié&#xa0;: permettez au joueur de lire le dossier</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../core/fs/safefile.cpp" line="+37"/>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+257"/>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is %1, not a file</source>
        <translation>c&apos;est %1, pas un fichier</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>it is a symbolic link, not a file</source>
        <translation>c&apos;est un lien symbolique, pas un fichier</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
</context>
<context>
    <name>ShareCode</name>
    <message>
        <location filename="../core/designer/sharecode.cpp" line="+91"/>
        <source>This crosshair code cannot be used: %1.</source>
        <translation>Ce code de réticule ne peut pas être utilisé : %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it is not a crosshair code (those start with &quot;VC1-&quot;)</source>
        <translation>ce n’est pas un code de réticule (ceux-ci commencent par « VC1- »)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it was made by a newer version of Vantori (code version %1); update Vantori to use it</source>
        <translation>il a été fait par une version plus récente de Vantori (version de code %1) ; mettez Vantori à jour pour l’utiliser</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is damaged: it holds the character &quot;%1&quot;</source>
        <translation>il est endommagé : il contient le caractère « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is cut short: %1 of its %2 characters are there</source>
        <translation>il est tronqué : %1 de ses %2 caractères sont là</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged: it is %1 characters long, not %2</source>
        <translation>il est endommagé : il fait %1 caractères, pas %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is damaged: its last character is not one Vantori writes</source>
        <translation>il est endommagé : son dernier caractère n’est pas un de ceux qu’écrit Vantori</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged: its check value does not match (a character may have been changed or left out)</source>
        <translation>il est endommagé : sa valeur de contrôle ne correspond pas (un caractère a peut-être été changé ou omis)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds a setting this version does not know</source>
        <translation>il contient un réglage que cette version ne connaît pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1</source>
        <translation>dans ce code, %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+27"/>
        <source>Show the options.</source>
        <translation>Afficher les options.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the crosshair designer beside the main window.</source>
        <translation>Ouvre le concepteur de réticules à côté de la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Installs a bitmap as the crosshair of the game Tribes.

With FILE, the main window opens with that bitmap selected, as if it had been dropped there.
Exit status: 0 on success, 1 when no display can be opened, 2 for a usage error.</source>
        <translation>Installe un bitmap comme réticule du jeu Tribes.

Avec FICHIER, la fenêtre principale s&apos;ouvre avec ce bitmap sélectionné, comme s&apos;il y avait été déposé.
Code de sortie&#xa0;: 0 en cas de succès, 1 si aucun affichage ne peut être ouvert, 2 pour une erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a .bmp file to select in the main window</source>
        <translation>un fichier .bmp à sélectionner dans la fenêtre principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>To add Vantori to your applications menu, run %1.</source>
        <translation>Pour ajouter Vantori à votre menu des applications, lancez %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>only one FILE can be given</source>
        <translation>un seul FICHIER peut être indiqué</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>no display to show the windows on: %1. Start Vantori in a desktop session; vantori-cli does the same work in a terminal.</source>
        <translation>aucun affichage où montrer les fenêtres&#xa0;: %1. Lancez Vantori dans une session de bureau&#xa0;; vantori-cli fait le même travail dans un terminal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run &quot;vantori --help&quot; for the options.</source>
        <translation>Lancez «&#xa0;vantori --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vantori was asked to open %1, which does not exist.</source>
        <translation>Vantori devait ouvrir %1, qui n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vantori was asked to open %1, which is a folder, not a bitmap.</source>
        <translation>Vantori devait ouvrir %1, qui est un dossier, pas un bitmap.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which is not a regular file.</source>
        <translation>Vantori devait ouvrir %1, qui n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which cannot be read: %2</source>
        <translation>Vantori devait ouvrir %1, qui ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which is not a .bmp file.</source>
        <translation>Vantori devait ouvrir %1, qui n&apos;est pas un fichier .bmp.</translation>
    </message>
</context>
<context>
    <name>StartupFile</name>
    <message>
        <location filename="../core/settings/startupfile.cpp" line="+73"/>
        <source>The base folder cannot be saved: it contains a double quote (&quot;), which the startup file cannot hold.</source>
        <translation>Impossible d&apos;enregistrer le dossier base&#xa0;: il contient un guillemet droit (&quot;), que le fichier de démarrage ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains a NUL character, which no folder name can hold.</source>
        <translation>Impossible d&apos;enregistrer le dossier base&#xa0;: il contient un caractère NUL, qu&apos;aucun nom de dossier ne peut contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains a line break, which the startup file cannot hold.</source>
        <translation>Impossible d&apos;enregistrer le dossier base&#xa0;: il contient un saut de ligne, que le fichier de démarrage ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains characters that the system&apos;s encoding cannot store.</source>
        <translation>Impossible d&apos;enregistrer le dossier base&#xa0;: il contient des caractères que l&apos;encodage du système ne peut pas stocker.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Could not read the saved base folder from %1: %2</source>
        <translation>Impossible de lire le dossier base enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not save the base folder: the folder %1 could not be created.</source>
        <translation>Impossible d&apos;enregistrer le dossier base&#xa0;: le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the base folder to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le dossier base dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WindowsPath</name>
    <message>
        <location filename="../core/gamesearch/windowspath.cpp" line="+110"/>
        <source>%1 is a Windows path: taken as %2, in the Wine prefix %3</source>
        <translation>%1 est un chemin Windows&#xa0;: pris comme %2, dans le préfixe Wine %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a Windows path, and more than one Wine prefix holds it: %2. Give the Linux path of the one you mean</source>
        <translation>%1 est un chemin Windows, et plusieurs préfixes Wine le contiennent&#xa0;: %2. Indiquez le chemin Linux de celui que vous voulez</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a Windows path, and no Wine prefix was found to look for it in</source>
        <translation>%1 est un chemin Windows, et aucun préfixe Wine n&apos;a été trouvé où le chercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a Windows path, and none of the Wine prefixes found holds it: %2</source>
        <translation>%1 est un chemin Windows, et aucun des préfixes Wine trouvés ne le contient&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>vantori::ColourChooser</name>
    <message>
        <location filename="../ui/designer/colourchooser.cpp" line="+31"/>
        <source>Pick…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick %1</source>
        <translation>Choisir : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Other (%1)</source>
        <translation>Autre (%1)</translation>
    </message>
</context>
<context>
    <name>vantori::DesignPreview</name>
    <message>
        <location filename="../ui/designer/designpreview.cpp" line="+25"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right-click for more choices.</source>
        <translation>Clic droit pour plus de choix.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Crosshair preview</source>
        <translation>Aperçu du réticule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Background:</source>
        <translation>&amp;Fond :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zoom:</source>
        <translation>&amp;Zoom :</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preview background</source>
        <translation>Fond de l’aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game Scene</source>
        <translation>Scène de jeu</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Preview zoom</source>
        <translation>Zoom de l’aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>vantori::DesignerWindow</name>
    <message>
        <location filename="../ui/designer/designerwindow.cpp" line="+63"/>
        <source>Crosshair Designer</source>
        <translation>Concepteur de réticules</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Crosshair</source>
        <translation>Enregistrer le réticule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start from a preset</source>
        <translation>Partir d’un modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(choose a preset)</source>
        <translation>(choisir un modèle)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Size (pixels):</source>
        <translation>&amp;Taille (pixels) :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Colour depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit with a colour table</source>
        <translation>8 bits avec table de couleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour depth:</source>
        <translation>&amp;Profondeur de couleur :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crosshair co&amp;lour:</source>
        <translation>&amp;Couleur du réticule :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bac&amp;kground colour:</source>
        <translation>Couleur du f&amp;ond :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outline (pixels):</source>
        <translation>Co&amp;ntour (pixels) :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;utline colour:</source>
        <translation>Co&amp;uleur du contour :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 arm</source>
        <translation>Branche %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Arms:</source>
        <translation>Branches :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Centre Dot</source>
        <translation>Point central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a centre &amp;dot</source>
        <translation>Dessiner un point &amp;central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dot si&amp;ze:</source>
        <translation>Taille du poin&amp;t :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a c&amp;ircle</source>
        <translation>Dessiner un c&amp;ercle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Radius:</source>
        <translation>&amp;Rayon :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle t&amp;hickness:</source>
        <translation>É&amp;paisseur du cercle :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a cr&amp;oss</source>
        <translation>Dessiner une cro&amp;ix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm &amp;length:</source>
        <translation>&amp;Longueur des branches :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm &amp;thickness:</source>
        <translation>Épaisseur des &amp;branches :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gap:</source>
        <translation>É&amp;cart :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagonal Arms</source>
        <translation>Branches diagonales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw diagonal arms (&amp;X)</source>
        <translation>Dessiner des diagonales (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal le&amp;ngth:</source>
        <translation>Lon&amp;gueur des diagonales :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal thic&amp;kness:</source>
        <translation>Épaisseur des diagonale&amp;s :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal ga&amp;p:</source>
        <translation>Écart des &amp;diagonales :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Crosshair Code</source>
        <translation>Code du réticule</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Crosshair code</source>
        <translation>Code du réticule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share this code: pasted into Vantori&apos;s designer, it draws the same crosshair.</source>
        <translation>Partagez ce code : collé dans le concepteur de Vantori, il dessine le même réticule.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cop&amp;y Code</source>
        <translation>Cop&amp;ier le code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;aste Code</source>
        <translation>Co&amp;ller le code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loads the crosshair code on the clipboard (Ctrl+V).</source>
        <translation>Charge le code de réticule du presse-papiers (Ctrl+V).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Install</source>
        <translation>In&amp;staller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saves the crosshair and installs it as the game&apos;s crosshair.</source>
        <translation>Enregistre le réticule et l’installe comme réticule du jeu.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Installed %1 as the game&apos;s crosshair.</source>
        <translation>%1 installé comme réticule du jeu.</translation>
    </message>
</context>
<context>
    <name>vantori::DirListBox</name>
    <message>
        <location filename="../ui/toolkit/dirlistbox.cpp" line="+44"/>
        <source>Show Hidden Folders</source>
        <translation>Afficher les dossiers cachés</translation>
    </message>
</context>
<context>
    <name>vantori::Form1</name>
    <message>
        <location filename="../ui/windows/form1.cpp" line="+144"/>
        <source>Tribes base folder</source>
        <translation>Dossier base de Tribes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Installed Crosshair</source>
        <translation>Afficher le réticule installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Previous Crosshair</source>
        <translation>Remettre le réticule précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Base Folder</source>
        <translation>Ouvrir le dossier base</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Show Gallery</source>
        <translation>Afficher la galerie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make a Crosshair…</source>
        <translation>Créer un réticule…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kept crosshairs to restore</source>
        <translation>Réticules conservés à remettre</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The game&apos;s own crosshair is in use.</source>
        <translation>Le réticule du jeu est utilisé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vantori banner</source>
        <translation>Bannière Vantori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview of the selected bitmap</source>
        <translation>Aperçu du bitmap sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps in the folder</source>
        <translation>Bitmaps du dossier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Install Default Crosshair</source>
        <translation>Remettre par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installs the default Tribes crosshair.</source>
        <translation>Installe le réticule par défaut de Tribes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install This Crosshair</source>
        <translation>Installer ce réticule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the selected image as the crosshair for use in Tribes</source>
        <translation>Définit l&apos;image sélectionnée comme réticule pour Tribes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quits the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right-click for more choices.</source>
        <translation>Clic droit pour plus de choix.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File Selection</source>
        <translation>Choix du fichier</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Installing %1…</source>
        <translation>Installation de %1…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a bitmap the game can read: %2. Install it anyway?</source>
        <translation>%1 n&apos;est pas un bitmap que le jeu peut lire&#xa0;: %2. L&apos;installer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removing the installed crosshair…</source>
        <translation>Retrait du réticule installé…</translation>
    </message>
    <message>
        <location filename="../ui/windows/foundinstallchooser.cpp" line="+38"/>
        <source>Tribes was found in %1: use it?</source>
        <translation>Tribes a été trouvé dans %1&#xa0;: l&apos;utiliser&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Tribes was found in %n places. Which one should be used as its base folder?</source>
        <translation>
            <numerusform>Tribes a été trouvé à %n endroit. Lequel utiliser comme dossier base&#xa0;?</numerusform>
            <numerusform>Tribes a été trouvé à %n endroits. Lequel utiliser comme dossier base&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/windows/form1.cpp" line="+47"/>
        <source>The game&apos;s own crosshair is in use: there is no %1 in %2.</source>
        <translation>Le réticule du jeu est utilisé&#xa0;: il n&apos;y a pas de %1 dans %2.</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+296"/>
        <source>Restoring the previous crosshair…</source>
        <translation>Remise du réticule précédent…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1 in the file manager.</source>
        <translation>Impossible d&apos;ouvrir %1 dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Only a single .bmp file can be dropped here.</source>
        <translation>Vous ne pouvez déposer ici qu&apos;un seul fichier .bmp.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+10"/>
        <location line="+16"/>
        <source>%1 is not among the folder&apos;s bitmaps.</source>
        <translation>%1 ne figure pas parmi les bitmaps du dossier.</translation>
    </message>
</context>
<context>
    <name>vantori::Form2</name>
    <message>
        <location filename="../ui/windows/form2.cpp" line="+54"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Right-click for the Tribes installations found</source>
        <translation>Clic droit&#xa0;: installations de Tribes trouvées</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vantori logo</source>
        <translation>Logo Vantori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tribes base folder location</source>
        <translation>Emplacement du dossier base de Tribes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this Location</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tribes Base Folder Location</source>
        <translation>Emplacement du dossier base de Tribes</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Found Installations</source>
        <translation>Installations trouvées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None found</source>
        <translation>Aucune trouvée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Still looking…</source>
        <translation>Recherche en cours…</translation>
    </message>
</context>
<context>
    <name>vantori::GalleryDelegate</name>
    <message>
        <location filename="../ui/gallery/gallerydelegate.cpp" line="+75"/>
        <source>not a readable bitmap</source>
        <translation>bitmap illisible</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>vantori::GalleryWindow</name>
    <message>
        <location filename="../ui/gallery/gallerywindow.cpp" line="+58"/>
        <source>Bitmaps in the folder</source>
        <translation>Bitmaps du dossier</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Make a Crosshair…</source>
        <translation>Créer un réticule…</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gallery - %1</source>
        <translation>Galerie - %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No bitmaps in this folder.</source>
        <translation>Aucun bitmap dans ce dossier.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n bitmap(s).</source>
        <translation>
            <numerusform>%n bitmap.</numerusform>
            <numerusform>%n bitmaps.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Click one to preview it; double-click it to install it.</source>
        <translation>%1 Cliquez sur l&apos;un d&apos;eux pour l&apos;afficher en aperçu&#xa0;; double-cliquez pour l&apos;installer.</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewBackdrop</name>
    <message>
        <location filename="../ui/preview/previewbackdrop.cpp" line="+13"/>
        <source>Background of the preview</source>
        <translation>Arrière-plan de l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewPanel</name>
    <message>
        <location filename="../ui/preview/previewpanel.cpp" line="+21"/>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Preview - installed</source>
        <translation>Aperçu - installé</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewStage</name>
    <message>
        <location filename="../ui/preview/previewstage.cpp" line="+25"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Scene</source>
        <translation>Scène de jeu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cut off</source>
        <translation>Tronquée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture is larger than the frame: only its middle is shown.</source>
        <translation>L&apos;image est plus grande que le cadre&#xa0;: seul son centre est affiché.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Why no picture is shown</source>
        <translation>Pourquoi aucune image n&apos;est affichée</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
</context>
<context>
    <name>vantori::RestoreMenu</name>
    <message>
        <location filename="../ui/windows/restoremenu.cpp" line="+17"/>
        <source>Restore</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No crosshair has been kept</source>
        <translation>Aucun réticule conservé</translation>
    </message>
</context>
<context>
    <name>vantori::frmSplash</name>
    <message>
        <location filename="../ui/windows/frmsplash.cpp" line="+36"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vantori</source>
        <translation>Vantori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantori logo</source>
        <translation>Logo Vantori</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Contact: %1</source>
        <translation>Contact&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beta Test Version</source>
        <translation>Version bêta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows 9x</source>
        <translation>Windows 9x</translation>
    </message>
</context>
</TS>
