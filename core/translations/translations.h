#pragma once

#include <QString>

class QLocale;

namespace vantori {

// Installs the program's translation for the first of the locale's languages
// (QLocale::uiLanguages(): on Unix, Qt reads them from LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG; for the system's locale, LANGUAGE counts
// only when that locale is not C or POSIX, as in GNU gettext) that the
// program speaks, and Qt's own
// translation for the same language, which words the buttons of message
// boxes and the command lines' usage and parse errors. English, the
// language the texts are written in, is what remains; its translation holds
// only their plural forms ("1 byte", "190 bytes"). Translators installed by
// an earlier call are removed first. Returns the language installed, as in
// "de".
QString InstallTranslations(const QLocale &locale);

// `sourceText` of `context` in the language InstallTranslations would pick,
// for a text needed before the application exists (no translator can be
// installed then); the text itself when it has no translation.
QString TranslateForLocale(const QLocale &locale, const char *context, const char *sourceText);

} // namespace vantori
