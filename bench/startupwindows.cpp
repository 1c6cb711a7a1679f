// Vantori started exactly as its main() does, on a program folder given as
// the first argument. Prints when the splash window was first shown, then
// presses its Proceed button and prints when the main window was first
// shown, and the peak resident size once it is. With --stop-at=splash or
// --stop-at=main it ends right at that window's first frame, for callgrind.
#include "benchsupport.h"
#include "form1.h"
#include "frmsplash.h"
#include "messagesink.h"
#include "processmemory.h"
#include "translations.h"
#include "windowflow.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// A message box would stop the clock; none is expected.
class PrintingSink : public vantori::MessageSink
{
public:
    void show(QWidget *, Kind, const QString &text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool ask(QWidget *, const QString &) override { return false; }
    bool askNoByDefault(QWidget *, const QString &) override { return false; }
    int choose(QWidget *, const QString &, const QStringList &) override { return -1; }
    bool openFolder(const QString &) override { return false; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [--stop-at=splash|main]\n", qPrintable(args.value(0)));
        return 2;
    }
    const QString stopAt = args.value(2).startsWith(QLatin1String("--stop-at=")) ? args.at(2).mid(10) : QString();
    QApplication::setApplicationName(QStringLiteral("Vantori"));
    vantori::InstallTranslations(QLocale::system());
    QApplication::setQuitOnLastWindowClosed(false);

    PrintingSink messages;
    vantori::WindowFlow flow(vantori::ProgramFolders{args.at(1), QString()}, &messages);

    bench::whenFirstShown("vantori::frmSplash", [&flow, stopAt](qint64 at) {
        std::printf("splash_ns=%lld\nsplash_ms=%.1f\n", static_cast<long long>(at), bench::msSinceProcessStart());
        if (stopAt == QLatin1String("splash"))
            bench::endNow();
        bench::whenFirstShown("vantori::Form1", [stopAt](qint64 mainAt) {
            std::printf("main_ns=%lld\nmain_ms=%.1f\n", static_cast<long long>(mainAt), bench::msSinceProcessStart());
            if (stopAt == QLatin1String("main"))
                bench::endNow();
            QTimer::singleShot(100, [] {
                std::printf("peak_kb=%lld\n", static_cast<long long>(memory::peakResidentKb()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        std::printf("proceed_ns=%lld\n", static_cast<long long>(bench::nowNs()));
        flow.splashWindow()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    flow.start();
    return QApplication::exec();
}
