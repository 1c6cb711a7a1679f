/*
 * Turns the core's base folder faults and the outcome of reading the saved setting into translated
 * sentences for the windows. Both functions return plain text and show nothing themselves.
 */
#include "basefoldermessages.h"

#include "messagetext.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace vantori {

namespace {

// The context these texts are translated in.
struct BaseFolderText
{
    Q_DECLARE_TR_FUNCTIONS(BaseFolderMessages)
};

} // namespace

QString BaseFolderMessage(Fault fault, const QString &folder)
{
    const QString shown = QuoteForMessage(PathForMessage(folder));
    switch (fault) {
    case Fault::BaseFolderWindowsPath:
        return BaseFolderText::tr(
                   "The Tribes base folder %1 is a Windows path, which names no folder here: choose it in Options")
            .arg(shown);
    case Fault::BaseFolderNotSet:
        return BaseFolderText::tr("No Tribes base folder is set: choose it in Options");
    case Fault::BaseFolderMissing:
        return BaseFolderText::tr("The Tribes base folder %1 does not exist: choose it in Options").arg(shown);
    case Fault::BaseFolderNotAFolder:
        return BaseFolderText::tr("The Tribes base folder %1 is not a folder: choose it in Options").arg(shown);
    case Fault::None:
        break;
    }
    // Reached for Fault::None and for a fault without a case above; the caller gets an empty
    // string.
    return {};
}

QString StartupReadMessage(const StartupRead &read)
{
    // Only damage is reworded here; with other statuses the message that came with the read passes
    // through unchanged.
    if (read.status != StartupRead::Status::Damaged)
        return read.message;
    // Both values go into one arg() call, so a "%2" inside the file's name is not taken for the
    // second placeholder.
    return BaseFolderText::tr("The saved base folder in %1 is damaged: it holds a NUL character (%2); choose the "
                              "folder again in Options")
        .arg(QDir::toNativeSeparators(read.file), QuoteForMessage(read.record));
}

} // namespace vantori
