#pragma once

#include <QByteArray>
#include <QString>

// What a program of the package printed, as text with "\n" line ends. A
// Windows console program writes its text mode's CR LF; the tests compare
// lines whatever the platform ends them with.
QString PrintedText(const QByteArray &printed);
