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
    if (!loadProgramTranslation(*program, locale.uiLanguages())) {
        delete program;
        return QString();
    }
    install(program, kProgramTranslatorName);
    QString language = program->language();
    auto *qt = new QTranslator(app);
    if (loadQtTranslation(*qt, QLocale(language)))
        install(qt, kQtTranslatorName);
    else
        delete qt;
    return language;
}

} // namespace vantori
