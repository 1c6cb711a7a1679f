#pragma once

#include <QString>

class QLocale;

namespace vantori {

// Installs the program's translation for the first of the locale's languages
// (QLocale::uiLanguages(): on Unix, Qt reads them from LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG) that the program speaks, and Qt's own
// translation for the same language, which words the buttons of message
// boxes and the command lines' usage and parse errors. English, the
// language the texts are written in, is what remains; its translation holds
// only their plural forms ("1 byte", "190 bytes"). Translators installed by
// an earlier call are removed first. Returns the language installed, as in
// "de".
QString InstallTranslations(const QLocale &locale);

} // namespace vantori
