// Lists the bitmaps of one folder through the lists' folder reader, twenty
// times over, each time letting the reader go (its thread ends), prints
// them and returns from main(): the folder reader's test checks that the
// process then ends. One round seldom showed a fault that a thread's end
// leaves behind; twenty showed it each time.
#include "folderreader.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: read_folder_then_end FOLDER\n");
        return 2;
    }
    // Each round a reader of its own, so a thread of its own that matches
    // names and ends.
    vantori::FolderContents listed;
    for (int round = 0; round < 20; ++round) {
        std::shared_ptr<vantori::FolderReader> reader = vantori::FolderReader::shared();
        const auto latest = std::make_shared<std::atomic<quint64>>(0);
        const QMetaObject::Connection done = QObject::connect(reader.get(), &vantori::FolderReader::finished, &app,
                                                              [&](quint64 /*ticket*/,
                                                                  const vantori::FolderContents &listing) {
                                                                  listed = listing;
                                                                  QCoreApplication::quit();
                                                              });
        reader->read({args.at(1), false, {QStringLiteral("*.bmp")}, {}}, latest);
        QCoreApplication::exec();
        QObject::disconnect(done);
    }
    if (!listed.reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(listed.reason));
        return 1;
    }
    for (const QString &name : std::as_const(listed.files))
        std::printf("%s\n", qPrintable(name));
    return 0;
}
