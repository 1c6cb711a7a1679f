#include "fallbackfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace vantori {

void UseInstalledApplicationFont()
{
#ifdef Q_OS_WIN
    {
        // Where the system draws text without smoothing (Wine's default),
        // Wine's Tahoma loses strokes at these sizes: "Beta" comes out as
        // "3eta". Smoothed it is whole; with ClearType on this changes
        // nothing, ClearType coming first.
        QFont smoothed = QApplication::font();
        smoothed.setStyleStrategy(QFont::PreferAntialias);
        QApplication::setFont(smoothed);
    }
#endif
    const QFont font = QApplication::font();
    if (!QFontDatabase::styles(font.family()).isEmpty())
        return;
    // Windows' own, then those Wine and Linux systems carry.
    static const char *const kSansSerif[] = {"Segoe UI",        "Tahoma",      "Microsoft Sans Serif", "Arial",
                                             "Liberation Sans", "DejaVu Sans", "Nimbus Sans"};
    for (const char *family : kSansSerif) {
        const QString name = QString::fromLatin1(family);
        if (QFontDatabase::styles(name).isEmpty())
            continue;
        QFont installed = font;
        installed.setFamilies({name});
        QApplication::setFont(installed);
        return;
    }
    QFont hinted = font;
    hinted.setStyleHint(QFont::SansSerif);
    QApplication::setFont(hinted);
}

} // namespace vantori
