/*
 * Checks the command line of the share-code commands, then carries them out: a code becomes a
 * bitmap, or a bitmap gives its code back. DesignOptionsProblem looks only at the words given and
 * touches no file, while the other three functions do the work and return the exit status.
 * Decoding comes before the target is named or opened, so a bad code leaves no file behind.
 * Failures go through fail, which escapes the message for the terminal.
 */
#include "designcommands.h"

#include "commandline.h"
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "designfile.h"
#include "safefile.h"
#include "sharecode.h"
#include "terminaltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace vantori {

namespace {

struct DesignCliText
{
    // Texts are looked up in the context Cli, not under the struct's name, so renaming the struct
    // leaves their translations in place.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

int fail(QTextStream &err, const QString &message)
{
    err << QStringLiteral("vantori-cli: ") << ForTerminal(message) << Qt::endl;
    return ExitFailed;
}

// The bitmap's bytes on the standard output, past anything the text stream
// still holds.
bool writeToStandardOutput(QTextStream &out, const QByteArray &bytes)
{
    // Text waiting in the stream must leave first, or it would come out after the bitmap and out
    // of order.
    out.flush();
    // A stream over a writable device gets the bytes through that device; one without, such as a
    // stream over a QString, falls back to the process's own standard output. A short write counts
    // as failure.
    if (QIODevice *device = out.device(); device && device->isWritable())
        return device->write(bytes) == bytes.size();
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly))
        return false;
    return standardOutput.write(bytes) == bytes.size() && standardOutput.flush();
}

} // namespace

// The list must hold at least the command, since first() is read unchecked. The first rule broken
// gives the message.
QString DesignOptionsProblem(const QStringList &positional, const DesignOptionsGiven &given)
{
    const QString &command = positional.first();
    const bool make = command == QLatin1String("make");
    if (given.code && command != QLatin1String("install"))
        return DesignCliText::tr("--code goes only with install");
    // The size counts the command itself: "install a.bmp" makes 2, so a FILE was given beside the
    // code.
    if (given.code && positional.size() > 1)
        return DesignCliText::tr("install takes a FILE or --code CODE, not both");
    if (given.output && !make)
        return DesignCliText::tr("-o goes only with make");
    if (given.listPresets && !make)
        return DesignCliText::tr("--list-presets goes only with make");
    if (make && given.listPresets && (positional.size() > 1 || given.output))
        return DesignCliText::tr("make --list-presets takes no CODE and no -o");
    if (make && !given.listPresets && positional.size() < 2)
        return DesignCliText::tr("make needs the CODE to draw, or --list-presets");
    if (command == QLatin1String("code") && positional.size() < 2)
        return DesignCliText::tr("code needs the bitmap FILE to read");
    return QString();
}

int ListPresets(QTextStream &out)
{
    // The name goes through ForTerminal, which writes a tab as \t, so a name cannot add a column.
    for (const DesignPreset &preset : DesignPresets())
        out << preset.id << u'\t' << EncodeShareCode(preset.design) << u'\t' << ForTerminal(preset.name) << Qt::endl;
    return ExitOk;
}

int MakeFromCode(const QString &code, const QString &output, QTextStream &out, QTextStream &err)
{
    const ResultOf<CrosshairDesign> design = DecodeShareCode(code);
    if (!design.ok)
        return fail(err, design.message);
    if (output == QLatin1String("-")) {
        if (!writeToStandardOutput(out, DesignBitmap(design.value)))
            return fail(err, DesignCliText::tr("Could not write the bitmap to the standard output."));
        return ExitOk;
    }
    const QFileInfo target(output.isEmpty() ? DesignFileName(design.value) : output);
    // A path ending in a slash has an empty file name, so "new/" is refused even when no such
    // folder exists yet.
    if (target.isDir() || target.fileName().isEmpty())
        return fail(err, DesignCliText::tr("%1 is a folder: name the bitmap file to write")
                             .arg(QDir::toNativeSeparators(output)));
    const Result saved = SaveDesign(design.value, QDir::toNativeSeparators(target.path()), target.fileName());
    if (!saved.ok)
        return fail(err, saved.message);
    out << ForTerminal(DesignCliText::tr("Wrote %1.").arg(QDir::toNativeSeparators(target.filePath()))) << Qt::endl;
    return ExitOk;
}

int PrintCodeOfBitmap(const QString &path, QTextStream &out, QTextStream &err)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return fail(err, DesignCliText::tr("Could not read %1: %2").arg(shown, reason));
    // Far larger than any picture the designer draws.
    constexpr qint64 kLargestDesignBitmap = qint64(1) << 20;
    // Asking for one byte over the limit tells a file that is too large from one that just fits,
    // without loading it whole: 1048576 bytes are still searched for a code, 1048577 are not.
    const QByteArray bytes = file.read(kLargestDesignBitmap + 1);
    const QString code = bytes.size() > kLargestDesignBitmap ? QString() : ShareCodeInBitmap(bytes);
    if (code.isEmpty())
        return fail(err, DesignCliText::tr("%1 was not made by Vantori's crosshair designer, or has been changed "
                                           "since: it holds no crosshair code.")
                             .arg(shown));
    out << code << Qt::endl;
    return ExitOk;
}

} // namespace vantori
