<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BmpHeader</name>
    <message numerus="yes">
        <location filename="../core/bmpheader.cpp" line="+110"/>
        <source>%1 claims a colour table of %2 colours, which a bitmap of %n bit(s) per pixel cannot have</source>
        <translation>
            <numerusform>%1 claims a colour table of %2 colours, which a bitmap of %n bit per pixel cannot have</numerusform>
            <numerusform>%1 claims a colour table of %2 colours, which a bitmap of %n bits per pixel cannot have</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+110"/>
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
        <location filename="../cli/statusreport.cpp" line="+109"/>
        <source>%1 x %2 pixels, %n bit(s) per pixel</source>
        <translation>
            <numerusform>%1 x %2 pixels, %n bit per pixel</numerusform>
            <numerusform>%1 x %2 pixels, %n bits per pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+107"/>
        <source>Size: %1 byte(s)</source>
        <translation>
            <numerusform>Size: %1 byte</numerusform>
            <numerusform>Size: %1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantori::Form1</name>
    <message numerus="yes">
        <location filename="../ui/form1.cpp" line="+372"/>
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
        <location filename="../ui/gallerywindow.cpp" line="+152"/>
        <source>%n bitmap(s).</source>
        <translation>
            <numerusform>%n bitmap.</numerusform>
            <numerusform>%n bitmaps.</numerusform>
        </translation>
    </message>
</context>
</TS>
