<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Backup</name>
    <message>
        <location filename="../core/keptcopies/backup.cpp" line="+74"/>
        <source>Could not keep a copy of %1, so it was left as it was: %2 is a file, not a folder</source>
        <translation>Von %1 konnte keine Sicherungskopie angelegt werden, daher wurde nichts geändert: %2 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not keep a copy of %1, so it was left as it was: the folder %2 could not be created</source>
        <translation>Von %1 konnte keine Sicherungskopie angelegt werden, daher wurde nichts geändert: Der Ordner %2 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Could not read %1 to keep a copy of it, so it was left as it was: %2</source>
        <translation>%1 konnte für die Sicherungskopie nicht gelesen werden, daher wurde nichts geändert: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep a copy of %1 in %2, so it was left as it was: %3</source>
        <translation>Von %1 konnte in %2 keine Sicherungskopie angelegt werden, daher wurde nichts geändert: %3</translation>
    </message>
</context>
<context>
    <name>BaseFolderMessages</name>
    <message>
        <location filename="../ui/windows/basefoldermessages.cpp" line="+26"/>
        <source>The Tribes base folder %1 is a Windows path, which names no folder here: choose it in Options</source>
        <translation>Der Tribes-Basisordner %1 ist ein Windows-Pfad, der hier keinen Ordner bezeichnet: Wählen Sie ihn unter „Optionen“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Tribes base folder is set: choose it in Options</source>
        <translation>Kein Tribes-Basisordner festgelegt: Wählen Sie ihn unter „Optionen“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tribes base folder %1 does not exist: choose it in Options</source>
        <translation>Der Tribes-Basisordner %1 existiert nicht: Wählen Sie ihn unter „Optionen“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Tribes base folder %1 is not a folder: choose it in Options</source>
        <translation>Der Tribes-Basisordner %1 ist kein Ordner: Wählen Sie ihn unter „Optionen“</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The saved base folder in %1 is damaged: it holds a NUL character (%2); choose the folder again in Options</source>
        <translation>Der in %1 gespeicherte Basisordner ist beschädigt: Er enthält ein NUL-Zeichen (%2); wählen Sie den Ordner unter „Optionen“ erneut</translation>
    </message>
</context>
<context>
    <name>BaseFolderTip</name>
    <message>
        <location filename="../ui/windows/basefoldertip.cpp" line="+25"/>
        <source>No base folder is set.</source>
        <translation>Es ist kein Basisordner festgelegt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Base folder: %1
The game is here (Tribes.exe beside it).</source>
        <translation>Basisordner: %1
Das Spiel ist hier (Tribes.exe daneben).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base folder: %1
There is no Tribes.exe beside it.</source>
        <translation>Basisordner: %1
Daneben liegt keine Tribes.exe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Base folder: %1
This folder does not exist.</source>
        <translation>Basisordner: %1
Dieser Ordner existiert nicht.</translation>
    </message>
</context>
<context>
    <name>BitmapDecoding</name>
    <message>
        <location filename="../ui/preview/bitmapdecoding.cpp" line="+34"/>
        <source>%1 is not a bitmap this program can read</source>
        <translation>%1 ist keine Bitmap, die dieses Programm lesen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is damaged: its pixels cannot be read</source>
        <translation>%1 ist beschädigt: Die Pixeldaten können nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+37"/>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is too large to show (%2 x %3 pixels)</source>
        <translation>%1 ist zu groß zum Anzeigen (%2 x %3 Pixel)</translation>
    </message>
</context>
<context>
    <name>BmpHeader</name>
    <message>
        <location filename="../core/crosshair/bmpheader.cpp" line="+131"/>
        <source>%1 claims a size of %2 x %3 pixels, which cannot be right</source>
        <translation>%1 gibt eine Größe von %2 x %3 Pixeln an, was nicht stimmen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it claims a size of %1 x %2 pixels, which cannot be right</source>
        <translation>Die Datei gibt eine Größe von %1 x %2 Pixeln an, was nicht stimmen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 claims %2 colour planes, where a bitmap has one</source>
        <translation>%1 gibt %2 Farbebenen an, eine Bitmap hat aber genau eine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it claims %1 colour planes, where a bitmap has one</source>
        <translation>Die Datei gibt %1 Farbebenen an, eine Bitmap hat aber genau eine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has %2 bits per pixel, which a bitmap cannot have</source>
        <translation>%1 hat %2 Bit pro Pixel, was bei einer Bitmap nicht möglich ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has %1 bits per pixel, which a bitmap cannot have</source>
        <translation>Die Datei hat %1 Bit pro Pixel, was bei einer Bitmap nicht möglich ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 uses an unknown compression (%2)</source>
        <translation>%1 verwendet eine unbekannte Kompression (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it uses an unknown compression (%1)</source>
        <translation>Die Datei verwendet eine unbekannte Kompression (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds %2 pixels, which the game cannot show</source>
        <translation>%1 enthält %2-Pixeldaten, die das Spiel nicht anzeigen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it holds %1 pixels, which the game cannot show</source>
        <translation>Die Datei enthält %1-Pixeldaten, die das Spiel nicht anzeigen kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is damaged: %2 compression does not go with its other fields</source>
        <translation>%1 ist beschädigt: Die Kompression %2 passt nicht zu den übrigen Angaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is damaged: %1 compression does not go with its other fields</source>
        <translation>Die Datei ist beschädigt: Die Kompression %1 passt nicht zu den übrigen Angaben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it does not say how long its compressed pixels are</source>
        <translation>%1 ist beschädigt: Die Länge der komprimierten Pixeldaten fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is damaged: it does not say how long its compressed pixels are</source>
        <translation>Die Datei ist beschädigt: Die Länge der komprimierten Pixeldaten fehlt</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is damaged: its pixels are said to start inside its file header, so the game may crash on it</source>
        <translation>%1 ist beschädigt: Die Pixeldaten beginnen angeblich mitten im Dateikopf, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is damaged: its pixels are said to start inside its file header, so the game may crash on it</source>
        <translation>Die Datei ist beschädigt: Die Pixeldaten beginnen angeblich mitten im Dateikopf, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is cut short: its colour table runs past the end of the file, so the game may crash on it</source>
        <translation>%1 ist unvollständig: Die Farbtabelle reicht über das Dateiende hinaus, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is cut short: its colour table runs past the end of the file, so the game may crash on it</source>
        <translation>Die Datei ist unvollständig: Die Farbtabelle reicht über das Dateiende hinaus, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: its pixels are said to start past the end of the file, so the game may crash on it</source>
        <translation>%1 ist beschädigt: Die Pixeldaten beginnen angeblich hinter dem Dateiende, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is damaged: its pixels are said to start past the end of the file, so the game may crash on it</source>
        <translation>Die Datei ist beschädigt: Die Pixeldaten beginnen angeblich hinter dem Dateiende, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is cut short: its pixels need %2 bytes but the file holds %3, so the game may crash on it</source>
        <translation>%1 ist unvollständig: Die Pixeldaten brauchen %2 Byte, die Datei enthält aber nur %3, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is cut short: its pixels need %1 bytes but the file holds %2, so the game may crash on it</source>
        <translation>Die Datei ist unvollständig: Die Pixeldaten brauchen %1 Byte, die Datei enthält aber nur %2, daran kann das Spiel abstürzen</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+9"/>
        <location line="+74"/>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>%1 is empty, not a bitmap</source>
        <translation>%1 ist leer und keine Bitmap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a bitmap: it does not start with &quot;BM&quot;</source>
        <translation>%1 ist keine Bitmap: Die Datei beginnt nicht mit „BM“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;BM&quot;</source>
        <translation>Die Datei beginnt nicht mit „BM“</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>%1 is cut short: its header ends after %2 bytes</source>
        <translation>%1 ist unvollständig: Der Dateikopf endet nach %2 Byte</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>it is cut short: its header ends after %1 bytes</source>
        <translation>Die Datei ist unvollständig: Der Dateikopf endet nach %1 Byte</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>%1 has a header of an unknown kind (%2 bytes)</source>
        <translation>%1 hat einen Dateikopf unbekannter Art (%2 Byte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it has a header of an unknown kind (%1 bytes)</source>
        <translation>Die Datei hat einen Dateikopf unbekannter Art (%1 Byte)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is damaged: its colour masks overlap</source>
        <translation>%1 ist beschädigt: seine Farbmasken überschneiden sich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is damaged: its colour masks overlap</source>
        <translation>Die Datei ist beschädigt: Ihre Farbmasken überschneiden sich</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>bit fields</source>
        <translation>Bitfelder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>bit fields with alpha</source>
        <translation>Bitfelder mit Alpha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown (%1)</source>
        <translation>unbekannt (%1)</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%L1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 x %2 pixels, %3-bit colour, %4</source>
        <translation>%1 x %2 Pixel, %3-Bit-Farbe, %4</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+89"/>
        <source>Run &quot;vantori-cli --help&quot; for the commands.</source>
        <translation>„vantori-cli --help“ zeigt die Befehle.</translation>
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
        <translation>Installiert ein Fadenkreuz für Tribes, entfernt es oder stellt ein früher
ersetztes wieder her; findet das Spiel und speichert seinen Basisordner.

Befehle:
  install DATEI    die Bitmap DATEI als Fadenkreuz des Spiels installieren;
                   eine, die das Spiel nicht lesen kann, nur mit --force
  default          das installierte Fadenkreuz entfernen: Das Spiel zeichnet
                   sein eigenes
  restore          das zuletzt ersetzte oder entfernte Fadenkreuz
                   wiederherstellen
  restore N        Nummer N der Liste wiederherstellen
  list             die aufbewahrten Fadenkreuze des Basisordners auflisten,
                   das neueste (1) zuerst: Nummer, Zeit und die Datei, aus
                   der jedes installiert wurde
  status           den Basisordner und das installierte Fadenkreuz anzeigen
  find             die gefundenen Tribes-Installationen auflisten, die
                   wahrscheinlichste zuerst: der Basisordner, ein Tabulator
                   und wo er gefunden wurde
  set-base ORDNER  ORDNER als Basisordner speichern, wie es die Optionen von
                   Vantori tun
  make CODE        die Bitmap schreiben, die ein Designer-Code zeichnet (-o
                   DATEI, „-o -“ für die Standardausgabe)
  make --list-presets  die Vorlagen des Designers und ihre Codes auflisten
  code DATEI       den Code ausgeben, der in einer Bitmap des Designers steht
  install --code CODE  das Fadenkreuz installieren, das ein Designer-Code
                   zeichnet

Der Basisordner ist der in Vantori gespeicherte, außer --base gibt einen an.
Exit-Status: 0 bei Erfolg, 1 wenn der Befehl scheitert, 2 bei Aufruffehlern.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>install needs the FILE to install</source>
        <translation>install braucht die zu installierende DATEI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>set-base needs the DIR to save</source>
        <translation>set-base braucht den zu speichernden ORDNER</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>too many arguments for %1: %2</source>
        <translation>zu viele Argumente für %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--base does not go with %1</source>
        <translation>--base passt nicht zu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--force goes only with install</source>
        <translation>--force passt nur zu install</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The saved base folder in %1 is damaged: it holds a NUL character (%2); give the folder again with set-base DIR</source>
        <translation>Der in %1 gespeicherte Basisordner ist beschädigt: Er enthält ein NUL-Zeichen (%2); geben Sie den Ordner mit set-base ORDNER erneut an</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The crosshair it replaced is kept as %1.</source>
        <translation>Das ersetzte Fadenkreuz ist als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 is a folder, not a bitmap: name the bitmap file to install</source>
        <translation>%1 ist ein Ordner, keine Bitmap: Geben Sie die zu installierende Bitmap-Datei an</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+23"/>
        <source>Installed %1 as %2.</source>
        <translation>%1 ist als %2 installiert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Removed %1: Tribes draws its own crosshair.</source>
        <translation>%1 ist entfernt: Tribes zeichnet sein eigenes Fadenkreuz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No crosshair of your own is installed in %1: Tribes already draws its own.</source>
        <translation>In %1 ist kein eigenes Fadenkreuz installiert: Tribes zeichnet bereits sein eigenes.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Restored the crosshair kept on %1 as %2.</source>
        <translation>Das am %1 aufbewahrte Fadenkreuz ist als %2 wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <location filename="../cli/statusreport.cpp" line="+107"/>
        <source>%1 x %2 pixels, %n bit(s) per pixel</source>
        <translation>
            <numerusform>%1 x %2 Pixel, %n Bit pro Pixel</numerusform>
            <numerusform>%1 x %2 Pixel, %n Bit pro Pixel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Crosshair: %1</source>
        <translation>Fadenkreuz: %1</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-219"/>
        <source>restore takes the number of a kept crosshair (1 is the newest), not &quot;%1&quot;</source>
        <translation>restore erwartet die Nummer eines aufbewahrten Fadenkreuzes (1 ist das neueste), nicht „%1“</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--base was given an empty folder</source>
        <translation>--base wurde ein leerer Ordner übergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no Tribes base folder is set: give one with --base DIR or save one with set-base DIR</source>
        <translation>kein Tribes-Basisordner festgelegt: Geben Sie einen mit --base ORDNER an oder speichern Sie einen mit set-base ORDNER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the Tribes base folder %1 given with --base does not exist</source>
        <translation>der mit --base angegebene Tribes-Basisordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the saved Tribes base folder %1 does not exist: give another with --base DIR or set-base DIR</source>
        <translation>der gespeicherte Tribes-Basisordner %1 existiert nicht: Geben Sie einen anderen mit --base ORDNER oder set-base ORDNER an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the Tribes base folder %1 given with --base is not a folder</source>
        <translation>der mit --base angegebene Tribes-Basisordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the saved Tribes base folder %1 is not a folder: give another with --base DIR or set-base DIR</source>
        <translation>der gespeicherte Tribes-Basisordner %1 ist kein Ordner: Geben Sie einen anderen mit --base ORDNER oder set-base ORDNER an</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 is kept as %2.</source>
        <translation>%1 ist als %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not a bitmap the game can read: %2; give --force to install it anyway</source>
        <translation>%1 ist keine Bitmap, die das Spiel lesen kann: %2; geben Sie --force an, um sie trotzdem zu installieren</translation>
    </message>
    <message numerus="yes">
        <location line="+53"/>
        <source>Removed %n crosshair files from %1: Tribes draws its own crosshair.</source>
        <translation>
            <numerusform>%n Fadenkreuzdatei aus %1 entfernt: Tribes zeichnet sein eigenes Fadenkreuz.</numerusform>
            <numerusform>%n Fadenkreuzdateien aus %1 entfernt: Tribes zeichnet sein eigenes Fadenkreuz.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42"/>
        <source>(not known: kept as %1)</source>
        <translation>(unbekannt: aufbewahrt als %1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No crosshair of %1 has been kept.</source>
        <translation>Von %1 ist kein Fadenkreuz aufbewahrt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Tribes was not found in the usual places: save its base folder with &quot;vantori-cli set-base DIR&quot;</source>
        <translation>Tribes wurde an den üblichen Orten nicht gefunden: Speichern Sie seinen Basisordner mit „vantori-cli set-base ORDNER“</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Saved an empty base folder: none is set now.</source>
        <translation>Ein leerer Basisordner ist gespeichert: Jetzt ist keiner festgelegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved the base folder: %1</source>
        <translation>Basisordner gespeichert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: %1 is not a folder that exists now.</source>
        <translation>Hinweis: %1 ist derzeit kein vorhandener Ordner.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Show the commands and options.</source>
        <translation>Die Befehle und Optionen anzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>install: install FILE even when the game cannot read it.</source>
        <translation>install: DATEI auch dann installieren, wenn das Spiel sie nicht lesen kann.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status, list, find: print a JSON object in place of the text.</source>
        <translation>status, list, find: ein JSON-Objekt statt des Textes ausgeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>install: install the crosshair CODE draws.</source>
        <translation>install: das Fadenkreuz installieren, das CODE zeichnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>make: write to FILE; - is the standard output.</source>
        <translation>make: in DATEI schreiben; - ist die Standardausgabe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make: list the designer&apos;s presets and their codes.</source>
        <translation>make: die Vorlagen des Designers und ihre Codes auflisten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>install FILE, default, restore [N], list, status, find, set-base DIR, make CODE or code FILE</source>
        <translation>install DATEI, default, restore [N], list, status, find, set-base ORDNER, make CODE oder code DATEI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>command [FILE | DIR | N | CODE]</source>
        <translation>Befehl [DATEI | ORDNER | N | CODE]</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--json goes only with status, list and find</source>
        <translation>--json geht nur mit status, list und find</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Print nothing but errors: the exit status tells the outcome.</source>
        <translation>Nur Fehler ausgeben: Der Exit-Status zeigt das Ergebnis.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>--json and --quiet cannot be used together</source>
        <translation>--json und --quiet können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location filename="../cli/statusreport.cpp" line="-165"/>
        <source>%1 is a folder, not a crosshair file</source>
        <translation>%1 ist ein Ordner, keine Fadenkreuzdatei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 leads to something that is not a file, not a crosshair file</source>
        <translation>%1 führt zu etwas, das keine Datei ist, also zu keiner Fadenkreuzdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, not a crosshair file</source>
        <translation>%1 ist %2, keine Fadenkreuzdatei</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>, top row first</source>
        <translation>, oberste Zeile zuerst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 compression</source>
        <translation>, Kompression %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Base folder: %1</source>
        <translation>Basisordner: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Crosshair: the game&apos;s own (no %1)</source>
        <translation>Fadenkreuz: das des Spiels (keine %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Crosshair: your own, %1</source>
        <translation>Fadenkreuz: ein eigenes, %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Size: %L1 byte(s)</source>
        <translation>
            <numerusform>Größe: %L1 Byte</numerusform>
            <numerusform>Größe: %L1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kept crosshairs: none</source>
        <translation>Aufbewahrte Fadenkreuze: keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept crosshairs: %1, the newest from %2</source>
        <translation>Aufbewahrte Fadenkreuze: %1, das neueste vom %2</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-33"/>
        <source>Use DIR as the Tribes base folder, not the saved one.</source>
        <translation>ORDNER statt des gespeicherten als Tribes-Basisordner verwenden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location filename="../cli/designcommands.cpp" line="+54"/>
        <source>--code goes only with install</source>
        <translation>--code geht nur mit install</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>install takes a FILE or --code CODE, not both</source>
        <translation>install nimmt eine DATEI oder --code CODE, nicht beides</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o goes only with make</source>
        <translation>-o geht nur mit make</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--list-presets goes only with make</source>
        <translation>--list-presets geht nur mit make</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make --list-presets takes no CODE and no -o</source>
        <translation>make --list-presets nimmt keinen CODE und kein -o</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>make needs the CODE to draw, or --list-presets</source>
        <translation>make braucht den zu zeichnenden CODE oder --list-presets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>code needs the bitmap FILE to read</source>
        <translation>code braucht die zu lesende Bitmap-DATEI</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write the bitmap to the standard output.</source>
        <translation>Die Bitmap konnte nicht in die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a folder: name the bitmap file to write</source>
        <translation>%1 ist ein Ordner: Nennen Sie die zu schreibende Bitmap-Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wrote %1.</source>
        <translation>%1 geschrieben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not made by Vantori&apos;s crosshair designer, or has been changed since: it holds no crosshair code.</source>
        <translation>%1 wurde nicht mit dem Fadenkreuz-Designer von Vantori erstellt oder seither geändert: Die Datei enthält keinen Fadenkreuz-Code.</translation>
    </message>
</context>
<context>
    <name>Crosshair</name>
    <message>
        <location filename="../core/crosshair/crosshair.cpp" line="+53"/>
        <source>%1 is a folder, not a crosshair file, so it was left in place</source>
        <translation>%1 ist ein Ordner, keine Fadenkreuzdatei, daher wurde nichts verändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, not a crosshair file, so it was left in place</source>
        <translation>%1 ist %2, keine Fadenkreuzdatei, daher wurde nichts verändert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is read-only, so it was left in place: clear its read-only flag to replace it</source>
        <translation>%1 ist schreibgeschützt, daher wurde nichts verändert: Heben Sie den Schreibschutz auf, um die Datei zu ersetzen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+163"/>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>%1 could not be removed: the folder would not say whether it tells letter cases apart, so it may be the new crosshair itself</source>
        <translation>%1 konnte nicht entfernt werden: Der Ordner ließ nicht erkennen, ob er Groß- und Kleinschreibung unterscheidet, daher könnte es das neue Fadenkreuz selbst sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The crosshair is installed as %1, but %2. Tribes may still draw it: remove it by hand.</source>
        <translation>Das Fadenkreuz ist als %1 installiert, aber %2. Tribes zeichnet es womöglich noch: Entfernen Sie es von Hand.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Could not replace %1: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>No bitmap is selected</source>
        <translation>Keine Bitmap ausgewählt</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is read-only, so it was left in place: clear its read-only flag to remove it</source>
        <translation>%1 ist schreibgeschützt, daher wurde nichts verändert: Heben Sie den Schreibschutz auf, um die Datei zu entfernen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>. The other crosshair files were removed, each with a copy kept</source>
        <translation>. Die übrigen Fadenkreuzdateien wurden entfernt, von jeder ist eine Kopie aufbewahrt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No earlier crosshair has been kept in %1, so there is nothing to restore</source>
        <translation>In %1 ist kein früheres Fadenkreuz aufbewahrt, daher gibt es nichts wiederherzustellen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Every crosshair kept in %1 is the one installed now, so there is nothing to restore</source>
        <translation>Jedes in %1 aufbewahrte Fadenkreuz ist das jetzt installierte, daher gibt es nichts wiederherzustellen</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n</source>
        <translation>
            <numerusform>Es gibt kein aufbewahrtes Fadenkreuz Nummer %1 von %2: Die Liste seiner aufbewahrten Fadenkreuze hat %n Eintrag</numerusform>
            <numerusform>Es gibt kein aufbewahrtes Fadenkreuz Nummer %1 von %2: Die Liste seiner aufbewahrten Fadenkreuze hat %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The kept crosshair %1 is no longer there, so nothing was restored</source>
        <translation>Das aufbewahrte Fadenkreuz %1 ist nicht mehr da, daher wurde nichts wiederhergestellt</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>The base folder holds %n crosshair files whose names differ only in letter case: %1. Tribes may draw any of them; installing a crosshair, or the default one, replaces or removes them all.</source>
        <translation>
            <numerusform>Der Basisordner enthält %n Fadenkreuzdatei, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Tribes kann jede davon zeichnen; ein Fadenkreuz oder das Standard-Fadenkreuz zu installieren ersetzt oder entfernt sie alle.</numerusform>
            <numerusform>Der Basisordner enthält %n Fadenkreuzdateien, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Tribes kann jede davon zeichnen; ein Fadenkreuz oder das Standard-Fadenkreuz zu installieren ersetzt oder entfernt sie alle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and all were removed.</source>
        <translation>
            <numerusform>Der Basisordner enthielt %n Fadenkreuzdatei, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Von jeder ist eine Kopie aufbewahrt, und alle wurden entfernt.</numerusform>
            <numerusform>Der Basisordner enthielt %n Fadenkreuzdateien, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Von jeder ist eine Kopie aufbewahrt, und alle wurden entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and %2 is now the only one.</source>
        <translation>
            <numerusform>Der Basisordner enthielt %n Fadenkreuzdatei, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Von jeder ist eine Kopie aufbewahrt, und jetzt gibt es nur noch %2.</numerusform>
            <numerusform>Der Basisordner enthielt %n Fadenkreuzdateien, deren Namen sich nur in der Groß-/Kleinschreibung unterscheiden: %1. Von jeder ist eine Kopie aufbewahrt, und jetzt gibt es nur noch %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrosshairDesign</name>
    <message>
        <location filename="../core/designer/crosshairdesign.cpp" line="+33"/>
        <source>picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dot size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arm length</source>
        <translation>Armlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arm thickness</source>
        <translation>Armstärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gap</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arms</source>
        <translation>Arme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle radius</source>
        <translation>Kreisradius</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle thickness</source>
        <translation>Kreisstärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>diagonal length</source>
        <translation>Diagonalenlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>diagonal thickness</source>
        <translation>Diagonalenstärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagonal gap</source>
        <translation>Diagonalenabstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>outline thickness</source>
        <translation>Umrissstärke</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is %2, outside %3 to %4</source>
        <translation>%1 ist %2, außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic Cross</source>
        <translation>Klassisches Kreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross with Gap</source>
        <translation>Kreuz mit Lücke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle with Dot</source>
        <translation>Kreis mit Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../core/designer/designfile.cpp" line="+41"/>
        <source>Could not save %1: the design&apos;s %2.</source>
        <translation>%1 konnte nicht gespeichert werden: Beim Entwurf ist %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save %1: the folder %2 could not be made.</source>
        <translation>%1 konnte nicht gespeichert werden: Der Ordner %2 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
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
        <translation>Fadenkreuz-Installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install a bitmap as the crosshair of the game Tribes</source>
        <translation>Eine Bitmap als Fadenkreuz des Spiels Tribes installieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tribes;crosshair;reticle;bitmap;</source>
        <extracomment>Words a menu search finds the program by, each followed by a semicolon.</extracomment>
        <translation>Tribes;Fadenkreuz;Zielkreuz;Bitmap;crosshair;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PC game Tribes draws its aiming crosshair from the bitmap h_reticle.bmp in its base folder. Vantori lets you browse your disks for bitmaps, preview one, and install it as the game&apos;s crosshair, or remove it to get the game&apos;s own crosshair back.</source>
        <translation>Das PC-Spiel Tribes zeichnet sein Fadenkreuz nach der Bitmap h_reticle.bmp in seinem Basisordner. Mit Vantori durchsuchen Sie Ihre Laufwerke nach Bitmaps, sehen sich eine in der Vorschau an und installieren sie als Fadenkreuz des Spiels, oder Sie entfernen sie und bekommen das eigene Fadenkreuz des Spiels zurück.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The crosshair file is replaced in one step, so it is always either the old bitmap whole or the new one whole. Vantori remembers the game&apos;s base folder between runs.</source>
        <translation>Die Fadenkreuz-Datei wird in einem Schritt ersetzt: Sie ist stets entweder ganz die alte Bitmap oder ganz die neue. Vantori merkt sich den Basisordner des Spiels von einem Start zum nächsten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tribes</source>
        <translation>Tribes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crosshair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reticle</source>
        <translation>Zielkreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The main window: a folder of bitmaps, one of them previewed</source>
        <translation>Das Hauptfenster: ein Ordner mit Bitmaps, eine davon in der Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The options window, where the game&apos;s base folder is chosen</source>
        <translation>Das Optionsfenster, in dem der Basisordner des Spiels gewählt wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The splash window shown at start</source>
        <translation>Das Startfenster, das beim Start erscheint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first release.</source>
        <translation>Die erste Version.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse the disks for bitmaps, preview one and install it as the game&apos;s crosshair, or remove it to get the game&apos;s own back</source>
        <translation>Die Laufwerke nach Bitmaps durchsuchen, eine in der Vorschau ansehen und als Fadenkreuz des Spiels installieren, oder sie entfernen und das eigene des Spiels zurückbekommen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A copy of every crosshair replaced or removed is kept, and the last one can be put back</source>
        <translation>Von jedem ersetzten oder entfernten Fadenkreuz wird eine Kopie aufbewahrt, und das letzte lässt sich wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a bitmap with Vantori from the file manager, or drop it on the main window</source>
        <translation>Eine Bitmap aus der Dateiverwaltung mit Vantori öffnen oder sie auf das Hauptfenster ziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finds Tribes in the usual Wine prefixes when no base folder is saved</source>
        <translation>Findet Tribes in den üblichen Wine-Präfixen, wenn kein Basisordner gespeichert ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vantori-cli does the same from a terminal, with status as JSON, shell completions and a man page</source>
        <translation>vantori-cli tut dasselbe im Terminal, mit status als JSON, Vervollständigungen für die Shell und einer Handbuchseite</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <location filename="../ui/windows/folderbrowser.cpp" line="+77"/>
        <source>Home (~)</source>
        <translation>Persönlicher Ordner (~)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crosshairs</source>
        <translation>Fadenkreuze</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <location filename="../core/fs/filereplace.cpp" line="+507"/>
        <source>links are not kept on Windows</source>
        <translation>unter Windows werden Links nicht aufbewahrt</translation>
    </message>
</context>
<context>
    <name>FolderAccess</name>
    <message>
        <location filename="../ui/toolkit/folderaccess.cpp" line="+45"/>
        <source>access is denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <location filename="../ui/gallery/gallerytile.cpp" line="+43"/>
        <source>%1 x %2, %3-bit</source>
        <translation>%1 x %2, %3 Bit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1, shown at %2%</source>
        <translation>%1, angezeigt mit %2&#xa0;%</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <location filename="../core/gamesearch/foundinstall.cpp" line="+12"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/gamesearch/wineprefix.cpp" line="+31"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>%1, aufbewahrt %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, installed %2</source>
        <translation>%1, installiert %2</translation>
    </message>
</context>
<context>
    <name>OperationLock</name>
    <message>
        <location filename="../core/fs/operationlock.cpp" line="+46"/>
        <source>Another Vantori is changing the crosshair just now (%1 is in use), so nothing was changed: try again in a moment</source>
        <translation>Ein anderes Vantori ändert gerade das Fadenkreuz (%1 ist belegt), daher wurde nichts geändert: Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 cannot be opened to keep other Vantori processes out while the crosshair is changed (%2), so nothing was changed: let the player read the folder</source>
        <translation>%1 kann nicht geöffnet werden, um andere Vantori-Prozesse fernzuhalten, während das Fadenkreuz geändert wird (%2), daher wurde nichts geändert: Erlauben Sie dem Spieler, den Ordner zu lesen</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../core/fs/safefile.cpp" line="+37"/>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+257"/>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is %1, not a file</source>
        <translation>es ist %1, keine Datei</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>it is a symbolic link, not a file</source>
        <translation>es ist eine symbolische Verknüpfung, keine Datei</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
</context>
<context>
    <name>ShareCode</name>
    <message>
        <location filename="../core/designer/sharecode.cpp" line="+91"/>
        <source>This crosshair code cannot be used: %1.</source>
        <translation>Dieser Fadenkreuz-Code kann nicht verwendet werden: %1.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it is not a crosshair code (those start with &quot;VC1-&quot;)</source>
        <translation>Er ist kein Fadenkreuz-Code (diese beginnen mit „VC1-“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it was made by a newer version of Vantori (code version %1); update Vantori to use it</source>
        <translation>Er stammt aus einer neueren Version von Vantori (Code-Version %1); aktualisieren Sie Vantori, um ihn zu verwenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is damaged: it holds the character &quot;%1&quot;</source>
        <translation>Er ist beschädigt: Er enthält das Zeichen „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is cut short: %1 of its %2 characters are there</source>
        <translation>Er ist abgeschnitten: %1 seiner %2 Zeichen sind da</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged: it is %1 characters long, not %2</source>
        <translation>Er ist beschädigt: Er ist %1 Zeichen lang, nicht %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is damaged: its last character is not one Vantori writes</source>
        <translation>Er ist beschädigt: Sein letztes Zeichen ist keines, das Vantori schreibt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is damaged: its check value does not match (a character may have been changed or left out)</source>
        <translation>Er ist beschädigt: Sein Prüfwert stimmt nicht (ein Zeichen wurde vielleicht geändert oder ausgelassen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds a setting this version does not know</source>
        <translation>Er enthält eine Einstellung, die diese Version nicht kennt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1</source>
        <translation>Bei ihm ist %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+27"/>
        <source>Show the options.</source>
        <translation>Die Optionen anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the crosshair designer beside the main window.</source>
        <translation>Den Fadenkreuz-Designer neben dem Hauptfenster öffnen.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Installs a bitmap as the crosshair of the game Tribes.

With FILE, the main window opens with that bitmap selected, as if it had been dropped there.
Exit status: 0 on success, 1 when no display can be opened, 2 for a usage error.</source>
        <translation>Installiert eine Bitmap als Fadenkreuz des Spiels Tribes.

Mit DATEI öffnet sich das Hauptfenster mit dieser Bitmap ausgewählt, als wäre sie dort abgelegt worden.
Exit-Status: 0 bei Erfolg, 1 wenn sich keine Anzeige öffnen lässt, 2 bei einem Aufruffehler.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a .bmp file to select in the main window</source>
        <translation>eine .bmp-Datei, die im Hauptfenster ausgewählt wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>To add Vantori to your applications menu, run %1.</source>
        <translation>Um Vantori in Ihr Anwendungsmenü aufzunehmen, führen Sie %1 aus.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>only one FILE can be given</source>
        <translation>nur eine DATEI kann angegeben werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>no display to show the windows on: %1. Start Vantori in a desktop session; vantori-cli does the same work in a terminal.</source>
        <translation>keine Anzeige, auf der die Fenster erscheinen können: %1. Starten Sie Vantori in einer Desktop-Sitzung; vantori-cli erledigt dieselbe Arbeit im Terminal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run &quot;vantori --help&quot; for the options.</source>
        <translation>„vantori --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vantori was asked to open %1, which does not exist.</source>
        <translation>Vantori sollte %1 öffnen, doch die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vantori was asked to open %1, which is a folder, not a bitmap.</source>
        <translation>Vantori sollte %1 öffnen, doch das ist ein Ordner, keine Bitmap.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which is not a regular file.</source>
        <translation>Vantori sollte %1 öffnen, doch das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which cannot be read: %2</source>
        <translation>Vantori sollte %1 öffnen, doch die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vantori was asked to open %1, which is not a .bmp file.</source>
        <translation>Vantori sollte %1 öffnen, doch das ist keine .bmp-Datei.</translation>
    </message>
</context>
<context>
    <name>StartupFile</name>
    <message>
        <location filename="../core/settings/startupfile.cpp" line="+73"/>
        <source>The base folder cannot be saved: it contains a double quote (&quot;), which the startup file cannot hold.</source>
        <translation>Der Basisordner kann nicht gespeichert werden: Er enthält ein doppeltes Anführungszeichen (&quot;), das die Startdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains a NUL character, which no folder name can hold.</source>
        <translation>Der Basisordner kann nicht gespeichert werden: Er enthält ein NUL-Zeichen, das in keinem Ordnernamen vorkommen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains a line break, which the startup file cannot hold.</source>
        <translation>Der Basisordner kann nicht gespeichert werden: Er enthält einen Zeilenumbruch, den die Startdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The base folder cannot be saved: it contains characters that the system&apos;s encoding cannot store.</source>
        <translation>Der Basisordner kann nicht gespeichert werden: Er enthält Zeichen, die die Zeichenkodierung des Systems nicht speichern kann.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+7"/>
        <source>Could not read the saved base folder from %1: %2</source>
        <translation>Der gespeicherte Basisordner konnte nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not save the base folder: the folder %1 could not be created.</source>
        <translation>Der Basisordner konnte nicht gespeichert werden: Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the base folder to %1: %2</source>
        <translation>Der Basisordner konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>WindowsPath</name>
    <message>
        <location filename="../core/gamesearch/windowspath.cpp" line="+110"/>
        <source>%1 is a Windows path: taken as %2, in the Wine prefix %3</source>
        <translation>%1 ist ein Windows-Pfad: verwendet wird %2 im Wine-Präfix %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a Windows path, and more than one Wine prefix holds it: %2. Give the Linux path of the one you mean</source>
        <translation>%1 ist ein Windows-Pfad, und mehrere Wine-Präfixe enthalten ihn: %2. Geben Sie den Linux-Pfad des gemeinten an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a Windows path, and no Wine prefix was found to look for it in</source>
        <translation>%1 ist ein Windows-Pfad, und es wurde kein Wine-Präfix gefunden, in dem er gesucht werden könnte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a Windows path, and none of the Wine prefixes found holds it: %2</source>
        <translation>%1 ist ein Windows-Pfad, und keines der gefundenen Wine-Präfixe enthält ihn: %2</translation>
    </message>
</context>
<context>
    <name>vantori::ColourChooser</name>
    <message>
        <location filename="../ui/designer/colourchooser.cpp" line="+31"/>
        <source>Pick…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Other (%1)</source>
        <translation>Andere (%1)</translation>
    </message>
</context>
<context>
    <name>vantori::DesignPreview</name>
    <message>
        <location filename="../ui/designer/designpreview.cpp" line="+25"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right-click for more choices.</source>
        <translation>Rechtsklick für weitere Möglichkeiten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Crosshair preview</source>
        <translation>Fadenkreuz-Vorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zoom:</source>
        <translation>&amp;Vergrößerung:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Preview background</source>
        <translation>Hintergrund der Vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game Scene</source>
        <translation>Spielszene</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Preview zoom</source>
        <translation>Vergrößerung der Vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>vantori::DesignerWindow</name>
    <message>
        <location filename="../ui/designer/designerwindow.cpp" line="+63"/>
        <source>Crosshair Designer</source>
        <translation>Fadenkreuz-Designer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Crosshair</source>
        <translation>Fadenkreuz speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start from a preset</source>
        <translation>Mit einer Vorlage beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(choose a preset)</source>
        <translation>(Vorlage wählen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pr&amp;eset:</source>
        <translation>V&amp;orlage:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Size (pixels):</source>
        <translation>&amp;Größe (Pixel):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Colour depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>24-bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit with a colour table</source>
        <translation>8 Bit mit Farbtabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour depth:</source>
        <translation>&amp;Farbtiefe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crosshair co&amp;lour:</source>
        <translation>Fadenkreuz&amp;farbe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bac&amp;kground colour:</source>
        <translation>Hinter&amp;grundfarbe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outline (pixels):</source>
        <translation>&amp;Umriss (Pixel):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;utline colour:</source>
        <translation>Umr&amp;issfarbe:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 arm</source>
        <translation>Arm %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Arms:</source>
        <translation>Arme:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Centre Dot</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a centre &amp;dot</source>
        <translation>&amp;Mittelpunkt zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dot si&amp;ze:</source>
        <translation>Punktgröß&amp;e:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a c&amp;ircle</source>
        <translation>&amp;Kreis zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Radius:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle t&amp;hickness:</source>
        <translation>Kreis&amp;stärke:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a cr&amp;oss</source>
        <translation>Kreu&amp;z zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm &amp;length:</source>
        <translation>Arm&amp;länge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm &amp;thickness:</source>
        <translation>Arms&amp;tärke:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Gap:</source>
        <translation>&amp;Abstand:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagonal Arms</source>
        <translation>Diagonale Arme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw diagonal arms (&amp;X)</source>
        <translation>Diagonale Arme zeichnen (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagonal le&amp;ngth:</source>
        <translation>Diagonalen&amp;länge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal thic&amp;kness:</source>
        <translation>Diagonalens&amp;tärke:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagonal ga&amp;p:</source>
        <translation>Diagonalenab&amp;stand:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Crosshair Code</source>
        <translation>Fadenkreuz-Code</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Crosshair code</source>
        <translation>Fadenkreuz-Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share this code: pasted into Vantori&apos;s designer, it draws the same crosshair.</source>
        <translation>Teilen Sie diesen Code: In den Designer von Vantori eingefügt, zeichnet er dasselbe Fadenkreuz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cop&amp;y Code</source>
        <translation>Code &amp;kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P&amp;aste Code</source>
        <translation>Code ein&amp;fügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loads the crosshair code on the clipboard (Ctrl+V).</source>
        <translation>Lädt den Fadenkreuz-Code aus der Zwischenablage (Strg+V).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saves the crosshair and installs it as the game&apos;s crosshair.</source>
        <translation>Speichert das Fadenkreuz und installiert es als Fadenkreuz des Spiels.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Installed %1 as the game&apos;s crosshair.</source>
        <translation>%1 als Fadenkreuz des Spiels installiert.</translation>
    </message>
</context>
<context>
    <name>vantori::DirListBox</name>
    <message>
        <location filename="../ui/toolkit/dirlistbox.cpp" line="+44"/>
        <source>Show Hidden Folders</source>
        <translation>Versteckte Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>vantori::Form1</name>
    <message>
        <location filename="../ui/windows/form1.cpp" line="+144"/>
        <source>Tribes base folder</source>
        <translation>Tribes-Basisordner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Installed Crosshair</source>
        <translation>Installiertes Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Previous Crosshair</source>
        <translation>Vorheriges Fadenkreuz wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Base Folder</source>
        <translation>Basisordner öffnen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Show Gallery</source>
        <translation>Galerie anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make a Crosshair…</source>
        <translation>Fadenkreuz erstellen…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Kept crosshairs to restore</source>
        <translation>Aufbewahrte Fadenkreuze zum Wiederherstellen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The game&apos;s own crosshair is in use.</source>
        <translation>Das eigene Fadenkreuz des Spiels ist in Gebrauch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vantori banner</source>
        <translation>Vantori-Banner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview of the selected bitmap</source>
        <translation>Vorschau der ausgewählten Bitmap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps in the folder</source>
        <translation>Bitmaps im Ordner</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Install Default Crosshair</source>
        <translation>Standard installieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installs the default Tribes crosshair.</source>
        <translation>Installiert das Standard-Fadenkreuz von Tribes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install This Crosshair</source>
        <translation>Fadenkreuz installieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the selected image as the crosshair for use in Tribes</source>
        <translation>Setzt das ausgewählte Bild als Fadenkreuz für Tribes ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quits the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right-click for more choices.</source>
        <translation>Rechtsklick für weitere Möglichkeiten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File Selection</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Installing %1…</source>
        <translation>%1 wird installiert…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a bitmap the game can read: %2. Install it anyway?</source>
        <translation>%1 ist keine Bitmap, die das Spiel lesen kann: %2. Trotzdem installieren?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removing the installed crosshair…</source>
        <translation>Das installierte Fadenkreuz wird entfernt…</translation>
    </message>
    <message>
        <location filename="../ui/windows/foundinstallchooser.cpp" line="+38"/>
        <source>Tribes was found in %1: use it?</source>
        <translation>Tribes wurde in %1 gefunden. Diesen Ordner verwenden?</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Tribes was found in %n places. Which one should be used as its base folder?</source>
        <translation>
            <numerusform>Tribes wurde an %n Ort gefunden. Welcher soll als Basisordner dienen?</numerusform>
            <numerusform>Tribes wurde an %n Orten gefunden. Welcher soll als Basisordner dienen?</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/windows/form1.cpp" line="+47"/>
        <source>The game&apos;s own crosshair is in use: there is no %1 in %2.</source>
        <translation>Das eigene Fadenkreuz des Spiels ist in Gebrauch: In %2 gibt es keine %1.</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+296"/>
        <source>Restoring the previous crosshair…</source>
        <translation>Das vorherige Fadenkreuz wird wiederhergestellt…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1 in the file manager.</source>
        <translation>%1 konnte nicht im Dateimanager geöffnet werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Only a single .bmp file can be dropped here.</source>
        <translation>Hier kann nur eine einzelne .bmp-Datei abgelegt werden.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+10"/>
        <location line="+16"/>
        <source>%1 is not among the folder&apos;s bitmaps.</source>
        <translation>%1 ist nicht unter den Bitmaps des Ordners.</translation>
    </message>
</context>
<context>
    <name>vantori::Form2</name>
    <message>
        <location filename="../ui/windows/form2.cpp" line="+54"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Right-click for the Tribes installations found</source>
        <translation>Rechtsklick zeigt die gefundenen Tribes-Installationen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vantori logo</source>
        <translation>Vantori-Logo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tribes base folder location</source>
        <translation>Speicherort des Tribes-Basisordners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this Location</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tribes Base Folder Location</source>
        <translation>Speicherort des Tribes-Basisordners</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Found Installations</source>
        <translation>Gefundene Installationen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None found</source>
        <translation>Keine gefunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Still looking…</source>
        <translation>Suche läuft…</translation>
    </message>
</context>
<context>
    <name>vantori::GalleryDelegate</name>
    <message>
        <location filename="../ui/gallery/gallerydelegate.cpp" line="+75"/>
        <source>not a readable bitmap</source>
        <translation>keine lesbare Bitmap</translation>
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
        <translation>Bitmaps im Ordner</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Make a Crosshair…</source>
        <translation>Fadenkreuz erstellen…</translation>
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
        <translation>Keine Bitmaps in diesem Ordner.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n bitmap(s).</source>
        <translation>
            <numerusform>%n Bitmap.</numerusform>
            <numerusform>%n Bitmaps.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Click one to preview it; double-click it to install it.</source>
        <translation>%1 Klicken Sie auf eine, um sie in der Vorschau zu sehen; doppelklicken Sie, um sie zu installieren.</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewBackdrop</name>
    <message>
        <location filename="../ui/preview/previewbackdrop.cpp" line="+13"/>
        <source>Background of the preview</source>
        <translation>Hintergrund der Vorschau</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewPanel</name>
    <message>
        <location filename="../ui/preview/previewpanel.cpp" line="+21"/>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Preview - installed</source>
        <translation>Vorschau - installiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>vantori::PreviewStage</name>
    <message>
        <location filename="../ui/preview/previewstage.cpp" line="+25"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Scene</source>
        <translation>Spielszene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cut off</source>
        <translation>Abgeschnitten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The picture is larger than the frame: only its middle is shown.</source>
        <translation>Das Bild ist größer als der Rahmen: Nur seine Mitte wird gezeigt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Why no picture is shown</source>
        <translation>Warum kein Bild gezeigt wird</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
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
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No crosshair has been kept</source>
        <translation>Kein Fadenkreuz aufbewahrt</translation>
    </message>
</context>
<context>
    <name>vantori::frmSplash</name>
    <message>
        <location filename="../ui/windows/frmsplash.cpp" line="+36"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vantori</source>
        <translation>Vantori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vantori logo</source>
        <translation>Vantori-Logo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Contact: %1</source>
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beta Test Version</source>
        <translation>Beta-Testversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows 9x</source>
        <translation>Windows 9x</translation>
    </message>
</context>
</TS>
