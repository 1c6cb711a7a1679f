#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantori {

namespace {

// Both are built in: see translations/CMakeLists.txt.
const QString kBuiltIn = QStringLiteral(":/i18n");
const QString kProgramTranslatorName = QStringLiteral("vantori_translator");
const QString kQtTranslatorName = QStringLiteral("vantori_qt_translator");

void removeInstalledTranslators()
{
    QCoreApplication *app = QCoreApplication::instance();
    const auto translators = app->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        // Deleting a translator also removes it from the application.
        if (translator->objectName() == kProgramTranslatorName || translator->objectName() == kQtTranslatorName)
            delete translator;
    }
}

// The first language of the list the program has a translation for.
bool loadProgramTranslation(QTranslator &translator, const QStringList &languages)
{
    const QString name = QStringLiteral("vantori");
    const QString separator = QStringLiteral("_");
    for (const QString &language : languages) {
        if (translator.load(QLocale(language), name, separator, kBuiltIn))
            return true;
    }
    return translator.load(QLocale(QLocale::English), name, separator, kBuiltIn);
}

// Those of the Qt the program runs with, when it has them installed, match
// its texts best; the copy built in serves everywhere else (the portable
// archives, Windows, a system without Qt's translations).
bool loadQtTranslation(QTranslator &translator, const QLocale &language)
{
    const QString name = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), kBuiltIn}) {
        if (translator.load(language, name, separator, folder))
            return true;
    }
    return false;
}

// Whether the messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is C
// or POSIX, also by default when none is set.
bool messagesInTheCLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

// The languages to look for. As GNU gettext does, a C or POSIX locale
// disables LANGUAGE, so that "LC_ALL=C vantori-cli ... | grep" reads
// English whatever LANGUAGE says.
QStringList languagesOf(const QLocale &locale)
{
#ifdef Q_OS_UNIX
    if (locale == QLocale::system() && messagesInTheCLocale())
        return {};
#endif
    return locale.uiLanguages();
}

void install(QTranslator *translator, const QString &name)
{
    translator->setObjectName(name);
    QCoreApplication::installTranslator(translator);
}

} // namespace

QString InstallTranslations(const QLocale &locale)
{
    removeInstalledTranslators();
    QCoreApplication *app = QCoreApplication::instance();
    auto *program = new QTranslator(app);
    if (!loadProgramTranslation(*program, languagesOf(locale))) {
        delete program;
        return QString();
    }
    install(program, kProgramTranslatorName);
    QString language = program->language();
    // Qt's texts are written in English, and its English translation holds
    // nothing (16 bytes); looking for it cost a command's start 4 %.
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
        return language;
    auto *qt = new QTranslator(app);
    if (loadQtTranslation(*qt, QLocale(language)))
        install(qt, kQtTranslatorName);
    else
        delete qt;
    return language;
}

QString TranslateForLocale(const QLocale &locale, const char *context, const char *sourceText)
{
    QTranslator translator;
    if (loadProgramTranslation(translator, languagesOf(locale))) {
        if (QString text = translator.translate(context, sourceText); !text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

} // namespace vantori
