// Any bytes as the startup file's content. The field read from them must be
// what a real read of that file gives, and a field the program may store
// must come back unchanged from the record WriteStartupFile writes.
#include "programfolders.h"
#include "startupfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace vantori;

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): made once, used by every run
std::unique_ptr<QTemporaryDir> programFolder;

[[noreturn]] void fail(const char *what, const QByteArray &content, const QString &field)
{
    std::fprintf(stderr, "startup file property broken: %s\n  field: \"%s\" (%lld bytes of input)\n", what,
                 field.toUtf8().constData(), static_cast<long long>(content.size()));
    std::abort();
}

void writeRaw(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A program folder in memory where there is one: every input is written
    // to a real startup file and read back through the program's own code.
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    programFolder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/vantori-fuzz-XXXXXX"));
    if (!programFolder->isValid() || !QDir().mkpath(IniFolder(programFolder->path()))) {
        std::fprintf(stderr, "cannot make a program folder under %s\n", qPrintable(base));
        std::abort();
    }
    std::atexit([] { programFolder.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The file is read only up to 1 MiB; the property holds below that.
    if (size > (1u << 20))
        return 0;
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProgramFolders folders{programFolder->path(), QString()};
    const QString path = StartupFile(folders.program);
    const QString field = ParseStartupField(content);

    writeRaw(path, content);
    const StartupRead read = ReadStartupFile(folders);
    if (content.isEmpty()) {
        if (read.status != StartupRead::Status::NotSavedYet)
            fail("an empty file reads as something saved", content, field);
    } else if (field.contains(QChar(0))) {
        // No folder name holds a NUL: such a file is damaged, and says
        // what it holds.
        if (read.status != StartupRead::Status::Damaged || !read.failed() || read.record != field)
            fail("a field with a NUL reads as a setting", content, field);
    } else if (read.status != StartupRead::Status::Saved || read.baseFolder != field) {
        fail("reading the file differs from parsing its content", content, field);
    }

    if (StartupTextProblem(field).isEmpty()) {
        const QByteArray record = FormatStartupRecord(field);
        if (ParseStartupField(record) != field)
            fail("the record of a storable field parses to other text", content, field);
        const Result written = WriteStartupFile(field, folders);
        if (!written.ok)
            fail(qPrintable(QStringLiteral("a storable field was refused: ") + written.message), content, field);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != record)
            fail("the file written is not the record", content, field);
        const StartupRead again = ReadStartupFile(folders);
        if (again.status != StartupRead::Status::Saved || again.baseFolder != field)
            fail("a saved field reads back as other text", content, field);
    } else {
        // Refused text leaves the file as it was.
        if (WriteStartupFile(field, folders).ok)
            fail("text with a problem was saved", content, field);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != content)
            fail("a refused save changed the file", content, field);
    }
    return 0;
}
