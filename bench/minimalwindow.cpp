// The baseline for start-up time and memory: the least a Qt Widgets
// program does to put one window with a button on screen. Prints, as
// key=value lines, when the window was first shown (nowNs() and the time
// since the process started) and the peak resident size once it is.
// With --stop-at-first-frame it ends right at that frame, for callgrind.
#include "benchsupport.h"
#include "processmemory.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool stopAtFirstFrame = QCoreApplication::arguments().contains(QStringLiteral("--stop-at-first-frame"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(500, 300);
    auto *button = new QPushButton(QStringLiteral("Proceed"), &window);
    button->move(380, 120);

    bench::whenFirstShown(&window, [stopAtFirstFrame](qint64 at) {
        std::printf("shown_ns=%lld\nshown_ms=%.1f\n", static_cast<long long>(at), bench::msSinceProcessStart());
        if (stopAtFirstFrame)
            bench::endNow();
        // Whatever the first frames still allocate counts towards the peak.
        QTimer::singleShot(100, [] {
            std::printf("peak_kb=%lld\n", static_cast<long long>(memory::peakResidentKb()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    window.show();
    return QApplication::exec();
}
