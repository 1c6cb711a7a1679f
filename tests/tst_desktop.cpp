#include "artwork.h"
#include "fixture.h"
#include "vantoriversion.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;

namespace {

// Renders an icon to pixels in one fixed format. QImage's equality also looks at the format, so
// without the conversion two identical pictures could compare as different.
QImage at32(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// What the program does to fit in a desktop: its icon from the icon theme.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void iconFromTheTheme_data();
    void iconFromTheTheme();

private:
    // Held by the class and not by the test, so that the folder outlives an early return from a
    // failed check and is still there when cleanup resets the search paths.
    std::unique_ptr<QTemporaryDir> m_themes;
};

// Runs after every data row, passed or failed. The search paths are reset before the folder is
// deleted, so Qt's global setting does not keep pointing at a folder that is gone.
void TestDesktop::cleanup()
{
    QIcon::setThemeSearchPaths({});
    m_themes.reset();
}

void TestDesktop::iconFromTheTheme_data()
{
    QTest::addColumn<bool>("installed"); // the theme has an icon under the desktop id
    QTest::newRow("installed in the theme") << true;
    QTest::newRow("not in the theme") << false;
}

void TestDesktop::iconFromTheTheme()
{
    QFETCH(bool, installed);
    // A theme of one folder, holding a plain blue icon under the desktop id
    // when it is installed.
    m_themes = std::make_unique<QTemporaryDir>();
    QVERIFY(m_themes->isValid());
    const QString theme = m_themes->filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/32x32/apps")));
    // The index declares the one folder as fixed at size 32, the size at32 asks for, so the blue
    // icon is used without scaling and can be compared pixel by pixel.
    fixture::writeFile(theme + QStringLiteral("/index.theme"),
                       "[Icon Theme]\nName=hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    if (installed)
        QVERIFY(blue.save(theme + QStringLiteral("/32x32/apps/" VANTORI_APP_ID ".png")));
    // Selected only after the index and the icon are on disk, so that Qt finds the theme complete
    // when it loads it.
    QIcon::setThemeSearchPaths({m_themes->path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    // Guards the next comparison: were the built-in icon plain blue too, the installed row would
    // pass without the theme being used.
    QVERIFY(at32(BuiltInProgramIcon()) != blue);
    QCOMPARE(at32(ProgramIcon()), installed ? blue : at32(BuiltInProgramIcon()));
}

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// below; without it the class would not link.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
