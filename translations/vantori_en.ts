<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BmpHeader</name>
    <message numerus="yes">
        <location filename="../core/crosshair/bmpheader.cpp" line="+316"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <location filename="../cli/statusreport.cpp" line="+107"/>
        <source>%1 x %2 pixels, %n bit(s) per pixel</source>
        <translation>
            <numerusform>%1 x %2 pixels, %n bit per pixel</numerusform>
            <numerusform>%1 x %2 pixels, %n bits per pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+136"/>
        <source>Size: %L1 byte(s)</source>
        <translation>
            <numerusform>Size: %L1 byte</numerusform>
            <numerusform>Size: %L1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../cli/commandline.cpp" line="+351"/>
        <source>Removed %n crosshair files from %1: Tribes draws its own crosshair.</source>
        <translation>
            <numerusform>Removed %n crosshair file from %1: Tribes draws its own crosshair.</numerusform>
            <numerusform>Removed %n crosshair files from %1: Tribes draws its own crosshair.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Crosshair</name>
    <message numerus="yes">
        <location filename="../core/crosshair/crosshair.cpp" line="+462"/>
        <source>There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n</source>
        <translation>
            <numerusform>There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n</numerusform>
            <numerusform>There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>The base folder holds %n crosshair files whose names differ only in letter case: %1. Tribes may draw any of them; installing a crosshair, or the default one, replaces or removes them all.</source>
        <translation>
            <numerusform>The base folder holds %n crosshair file whose name differs only in letter case: %1. Tribes may draw it; installing a crosshair, or the default one, replaces or removes it.</numerusform>
            <numerusform>The base folder holds %n crosshair files whose names differ only in letter case: %1. Tribes may draw any of them; installing a crosshair, or the default one, replaces or removes them all.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and all were removed.</source>
        <translation>
            <numerusform>The base folder held %n crosshair file whose name differs only in letter case: %1. A copy of it was kept, and it was removed.</numerusform>
            <numerusform>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and all were removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and %2 is now the only one.</source>
        <translation>
            <numerusform>The base folder held %n crosshair file whose name differs only in letter case: %1. A copy of it was kept, and %2 is now the only one.</numerusform>
            <numerusform>The base folder held %n crosshair files whose names differ only in letter case: %1. A copy of each was kept, and %2 is now the only one.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantori::Form1</name>
    <message numerus="yes">
        <location filename="../ui/windows/foundinstallchooser.cpp" line="+46"/>
        <source>Tribes was found in %n places. Which one should be used as its base folder?</source>
        <translation>
            <numerusform>Tribes was found in %n place. Which one should be used as its base folder?</numerusform>
            <numerusform>Tribes was found in %n places. Which one should be used as its base folder?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantori::GalleryWindow</name>
    <message numerus="yes">
        <location filename="../ui/gallery/gallerywindow.cpp" line="+185"/>
        <source>%n bitmap(s).</source>
        <translation>
            <numerusform>%n bitmap.</numerusform>
            <numerusform>%n bitmaps.</numerusform>
        </translation>
    </message>
</context>
</TS>
