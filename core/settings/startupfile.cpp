#include "startupfile.h"

#include "filereplace.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantori {

namespace {

// The record is one short line; anything past this is never looked at.
constexpr qint64 kMaxStartupBytes = 1 << 20;

// The context this file's texts are translated in.
struct StartupFileText
{
    Q_DECLARE_TR_FUNCTIONS(StartupFile)
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

QString ParseStartupField(const QByteArray &content)
{
    const qsizetype size = content.size();
    // A byte order mark, as some editors put before UTF-8 text, is no part
    // of the field.
    qsizetype pos = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < size && isBlank(content.at(pos)))
        ++pos;

    if (pos < size && content.at(pos) == '"') {
        const qsizetype start = pos + 1;
        qsizetype end = content.indexOf('"', start);
        if (end < 0) {
            // Never written by the program: take the rest of the line.
            end = start;
            while (end < size && !isLineEnd(content.at(end)))
                ++end;
        }
        return DecodeFileName(content.mid(start, end - start));
    }

    qsizetype end = pos;
    while (end < size && content.at(end) != ',' && !isLineEnd(content.at(end)))
        ++end;
    while (end > pos && isBlank(content.at(end - 1)))
        --end;
    return DecodeFileName(content.mid(pos, end - pos));
}

QByteArray FormatStartupRecord(const QString &text)
{
    return '"' + EncodeFileName(text) + "\"\r\n";
}

QString StartupTextProblem(const QString &text)
{
    if (text.contains(QLatin1Char('"')))
        return StartupFileText::tr("The base folder cannot be saved: it contains a double quote (\"), "
                                   "which the startup file cannot hold.");
    if (text.contains(QChar(0)))
        return StartupFileText::tr(
            "The base folder cannot be saved: it contains a NUL character, which no folder name can hold.");
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return StartupFileText::tr("The base folder cannot be saved: it contains a line break, "
                                   "which the startup file cannot hold.");
    if (DecodeFileName(EncodeFileName(text)) != text)
        return StartupFileText::tr("The base folder cannot be saved: it contains characters that "
                                   "the system's encoding cannot store.");
    return {};
}

StartupRead ReadStartupFile(const ProgramFolders &folders)
{
    const QString path = StartupFileForReading(folders);
    StartupRead read;

    // A first start, before any base folder was chosen, is not a failure;
    // a link that leads nowhere or in a loop is, and says so.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;

    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason)) {
        read.status = StartupRead::Status::Failed;
        read.message = StartupFileText::tr("Could not read the saved base folder from %1: %2")
                           .arg(QDir::toNativeSeparators(path), reason);
        return read;
    }
    const QByteArray content = file.read(kMaxStartupBytes);
    if (file.error() != QFileDevice::NoError) {
        read.status = StartupRead::Status::Failed;
        read.message = StartupFileText::tr("Could not read the saved base folder from %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    if (content.isEmpty())
        return read;

    const QString field = ParseStartupField(content);
    // No folder name holds a NUL: the file is damaged, not a setting.
    if (field.contains(QChar(0))) {
        read.status = StartupRead::Status::Damaged;
        read.file = path;
        read.record = field;
        return read;
    }
    read.status = StartupRead::Status::Saved;
    read.baseFolder = field;
    return read;
}

Result WriteStartupFile(const QString &text, const ProgramFolders &folders)
{
    const QString problem = StartupTextProblem(text);
    if (!problem.isEmpty())
        return Result::failure(problem);

    const QString settings = SettingsFolder(folders);
    const QString native = QDir::toNativeSeparators(settings + StartupFileName());
    if (!QFileInfo(settings).isDir() && !MakeOwnFolders(settings))
        return Result::failure(
            StartupFileText::tr("Could not save the base folder: the folder %1 could not be created.")
                .arg(QDir::toNativeSeparators(settings)));

    // The record goes to a fresh file that is renamed over the old one, so a
    // failed or interrupted save leaves the previous record whole.
    const ReplaceResult replaced = ReplaceFileWithBytes(FormatStartupRecord(text),
                                                        settings.chopped(PathSeparator().size()), StartupFileName());
    if (!replaced.ok)
        return Result::failure(
            StartupFileText::tr("Could not save the base folder to %1: %2").arg(native, replaced.reason));
    return Result::success();
}

QString AbsoluteBaseFolder(const QString &typed)
{
    const QString path = typed.trimmed();
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return typed;
    QString absolute;
    if (path == QLatin1String("~"))
        absolute = QDir::homePath();
    else if (path.startsWith(QLatin1String("~/")) || path.startsWith(QLatin1String("~\\")))
        absolute = QDir::homePath() + u'/' + path.mid(2);
    else
        absolute = QDir::currentPath() + u'/' + path;
    return QDir::toNativeSeparators(QDir::cleanPath(absolute));
}

ResultOf<QString> SaveBaseFolder(const QString &text, const ProgramFolders &folders)
{
    const Result written = WriteStartupFile(text, folders);
    if (!written.ok)
        return ResultOf<QString>::failure(written);
    const StartupRead read = ReadStartupFile(folders);
    // Damaged only if another process wrote it meanwhile: no NUL is written.
    if (read.status == StartupRead::Status::Damaged)
        return ResultOf<QString>::failure(StartupTextProblem(read.record));
    if (read.failed())
        return ResultOf<QString>::failure(read.message);
    return ResultOf<QString>::success(read.baseFolder);
}

} // namespace vantori
