#include "backup.h"
#include "filelistbox.h"
#include "fixture.h"
#include "windowtest.h"

#include <QFile>
#include <QLabel>
#include <QTest>

// The crosshair named in other letter cases, as Wine finds it whatever the
// case: shown, replaced and removed by the window's actions, each saying so
// when there are several.
class TestCrosshairCases : public WindowTest
{
    Q_OBJECT

private slots:
    void crosshairNamedInOtherLetterCases_data();
    void crosshairNamedInOtherLetterCases();
};

void TestCrosshairCases::crosshairNamedInOtherLetterCases_data()
{
    QTest::addColumn<QStringList>("names"); // the crosshair files, the one the game draws first
    QTest::newRow("one, H_Reticle.BMP") << QStringList{QStringLiteral("H_Reticle.BMP")};
#ifndef Q_OS_WIN
    // Names that ignore letter case (NTFS) hold only one of them.
    QTest::newRow("two, h_reticle.bmp and H_RETICLE.BMP")
        << QStringList{QStringLiteral("h_reticle.bmp"), QStringLiteral("H_RETICLE.BMP")};
#endif
}

void TestCrosshairCases::crosshairNamedInOtherLetterCases()
{
    // Wine finds the crosshair whatever the case of its name; so does every
    // action of the window.
    QFETCH(QStringList, names);
    const QString pick = m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 30, 20, Qt::green);
    const QString drawn = m_fixture->saveBitmap(QStringLiteral("drawn.bmp"), 12, 10);
    const QString other = m_fixture->saveBitmap(QStringLiteral("other.bmp"), 8, 8, Qt::blue);
    const auto lay = [&] {
        for (int i = 0; i < names.size(); ++i)
            fixture::writeFile(m_fixture->base + QLatin1Char('/') + names.at(i),
                               fixture::readFile(i == 0 ? drawn : other));
    };
    const auto checkNote = [&](const QString &part) {
        const RecordingSink &sink = m_fixture->sink;
        QVERIFY2(sink.warnings.isEmpty(), qPrintable(sink.warnings.join(u'\n')));
        if (names.size() == 1) {
            QVERIFY2(sink.notes.isEmpty(), qPrintable(sink.notes.join(u'\n')));
            return;
        }
        QCOMPARE(sink.notes.size(), 1);
        QVERIFY2(sink.notes.first().contains(part), qPrintable(sink.notes.first()));
        for (const QString &name : names)
            QVERIFY2(sink.notes.first().contains(name), qPrintable(sink.notes.first()));
    };
    lay();
    m_fixture->startAtMainWindow();

    trigger("showInstalledAction");
    m_fixture->waitForPreview();
    QVERIFY(picture1()->isVisible());
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    checkNote(QStringLiteral("Tribes may draw any of them"));
    m_fixture->sink.notes.clear();

    QTRY_VERIFY(file1()->fileNames().contains(QStringLiteral("pick.bmp")));
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    const QStringList installed = fixture::entries(m_fixture->base);
#ifdef Q_OS_WIN
    // H_Reticle.BMP is h_reticle.bmp there; the file system may keep the
    // name's old letter case.
    QCOMPARE(installed.size(), 1);
    QCOMPARE(installed.first().toLower(), QStringLiteral("h_reticle.bmp"));
#else
    QCOMPARE(installed, QStringList{QStringLiteral("h_reticle.bmp")});
#endif
    QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(pick));
    checkNote(QStringLiteral("h_reticle.bmp is now the only one"));
    m_fixture->sink.notes.clear();

    QVERIFY(QFile::remove(crosshair()));
    lay();
    WindowFixture::click(main(), "Command3");
    m_fixture->waitForCrosshairChange();
    QCOMPARE(fixture::entries(m_fixture->base), QStringList());
    checkNote(QStringLiteral("all were removed"));
    // Every file the game might have drawn is among the kept copies (the
    // installed one was removed by hand).
    QStringList kept;
    for (const QString &copy : vantori::CrosshairBackups(m_fixture->base, {m_fixture->programFolder, QString()}))
        kept << QString::fromLatin1(fixture::readFile(copy).toHex());
    QVERIFY(kept.contains(QString::fromLatin1(fixture::readFile(drawn).toHex())));
    if (names.size() > 1)
        QVERIFY(kept.contains(QString::fromLatin1(fixture::readFile(other).toHex())));
}

QTEST_MAIN(TestCrosshairCases)
#include "tst_crosshaircases.moc"
