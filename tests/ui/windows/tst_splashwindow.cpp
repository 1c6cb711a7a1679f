#include "framebox.h"
#include "textfit.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// The splash window: a frameless tool window with its captions, logo and
// contact lines. Where its controls sit and how Tab moves between its two
// buttons are in tst_windowlayout.
class TestSplashWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void splashWindow();
    void textsFitAnyFont_data();
    void textsFitAnyFont();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    QFont m_font;
};

void TestSplashWindow::init()
{
    m_font = QApplication::font();
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile("\"/saved\"\r\n");
    m_fixture->start();
}

void TestSplashWindow::cleanup()
{
    m_fixture.reset();
    QApplication::setFont(m_font);
}

void TestSplashWindow::splashWindow()
{
    QWidget *splash = m_fixture->splash();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    // A tool window stays out of the task bar.
    QCOMPARE(splash->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    auto *client = splash->findChild<QWidget *>(QStringLiteral("client"));
    QCOMPARE(client->size(), QSize(492, 283));
    QCOMPARE(WindowFixture::control<QPushButton>(splash, "Command1")->text(), QStringLiteral("Proceed"));
    QCOMPARE(WindowFixture::control<QPushButton>(splash, "Command2")->text(), QStringLiteral("Exit"));
    QCOMPARE(WindowFixture::control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Beta Test Version"));
    QCOMPARE(WindowFixture::control<QLabel>(splash, "lblPlatform")->text(), QStringLiteral("Windows 9x"));
    QVERIFY(WindowFixture::control<QLabel>(splash, "Label1")->text().startsWith(QStringLiteral("Contact: ")));
    QVERIFY(WindowFixture::control<vantori::FrameBox>(splash, "Frame1")->title().isEmpty());
    auto *logo = WindowFixture::control<QLabel>(splash, "imgLogo");
    QVERIFY(logo->hasScaledContents());
    QCOMPARE(logo->pixmap().size(), logo->size());
    // The contact lines are read whole, not cut off at the label's edge.
    for (const char *name : {"Label1", "Label2"}) {
        auto *label = WindowFixture::control<QLabel>(splash, name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    for (const char *name : {"lblVersion", "lblPlatform"}) {
        auto *label = WindowFixture::control<QLabel>(splash, name);
        QVERIFY(label->alignment() & Qt::AlignRight);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->font().bold(), true);
    }
}

void TestSplashWindow::textsFitAnyFont_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("the system's font") << 1.0;
    // A player's larger text, or a system whose font runs wider than the
    // one the places were laid out for.
    QTest::newRow("a font a fifth larger") << 1.2;
}

void TestSplashWindow::textsFitAnyFont()
{
    QFETCH(qreal, scale);
    m_fixture.reset();
    QFont font = m_font;
    font.setPointSizeF(m_font.pointSizeF() * scale);
    QApplication::setFont(font);
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->writeStartupFile("\"/saved\"\r\n");
    m_fixture->start();
    QWidget *splash = m_fixture->splash();

    // Every text whole, each control inside the frame and clear of the
    // logo, the contact lines still aligned.
    auto *logo = WindowFixture::control<QLabel>(splash, "imgLogo");
    for (const char *name : {"Label1", "Label2", "lblVersion", "lblPlatform", "Command1", "Command2"}) {
        auto *control = WindowFixture::control<QWidget>(splash, name);
        QString why;
        QVERIFY2(TextFits(control, &why), qPrintable(QLatin1String(name) + QStringLiteral(": ") + why));
        if (control->parentWidget() == logo->parentWidget()) {
            QVERIFY2(!control->geometry().intersects(logo->geometry()), name);
            const auto *frame = qobject_cast<vantori::FrameBox *>(control->parentWidget());
            QVERIFY2(frame && frame->insideRect().contains(control->geometry()), name);
        }
    }
    QCOMPARE(WindowFixture::control<QLabel>(splash, "Label1")->x(),
             WindowFixture::control<QLabel>(splash, "Label2")->x());
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splashwindow.moc"
