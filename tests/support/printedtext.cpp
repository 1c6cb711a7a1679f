/*
 * Decodes output as UTF-8 and, on Windows, unifies line ends.
 */
#include "printedtext.h"

QString PrintedText(const QByteArray &printed)
{
    QString text = QString::fromUtf8(printed);
#ifdef Q_OS_WIN
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}
