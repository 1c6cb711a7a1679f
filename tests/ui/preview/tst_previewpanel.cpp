#include "fixture.h"
#include "framebox.h"
#include "previewbox.h"
#include "previewloader.h"
#include "previewpanel.h"
#include "systemreason.h"

#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWaitCondition>

#include <memory>

using namespace vantori;

namespace {

// Holds every decode back until it is opened, so that a test decides when
// pictures arrive; counts the decodes that ran.
class Gate
{
public:
    void open()
    {
        const QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }
    void close()
    {
        const QMutexLocker lock(&m_mutex);
        m_open = false;
    }
    PreviewImage pass(const QString &path)
    {
        {
            QMutexLocker lock(&m_mutex);
            while (!m_open)
                m_opened.wait(&m_mutex);
        }
        return LoadPreviewImage(path);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = true;
};

} // namespace

// The preview frame decodes off the window's thread: whatever order the
// pictures come in, only the newest selection's is ever shown, and a slow
// one says that it is loading.
class TestPreviewPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lastSelectionWins_data();
    void lastSelectionWins();
    void slowDecodeSaysItIsLoading();
    void clearDropsThePictureComing();
    void noteGivesWayToTheNextPicture();

private:
    QString save(const QString &name, QSize size);
    QLabel *loadingNote() const { return m_frame->findChild<QLabel *>(QStringLiteral("loadingNote")); }
    QLabel *previewNote() const { return m_frame->findChild<QLabel *>(QStringLiteral("previewNote")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_window;
    FrameBox *m_frame = nullptr;
    PreviewBox *m_box = nullptr;
    PreviewPanel *m_panel = nullptr;
    Gate m_gate;
};

void TestPreviewPanel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<QWidget>();
    m_window->resize(320, 240);
    m_frame = new FrameBox(QStringLiteral("Preview"), m_window.get());
    m_frame->setGeometry(8, 8, 297, 201);
    m_box = new PreviewBox(m_frame);
    m_box->hide();
    m_panel = new PreviewPanel(m_frame, m_box, m_window.get());
    m_gate.open();
    m_panel->setDecoder([this](const QString &path) { return m_gate.pass(path); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPreviewPanel::cleanup()
{
    // A decode held back would hold the panel's end back.
    m_gate.open();
    m_window.reset();
    m_dir.reset();
}

QString TestPreviewPanel::save(const QString &name, QSize size)
{
    QString path = m_dir->filePath(name);
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::red);
    if (!image.save(path, "BMP"))
        qFatal("cannot save %s", qPrintable(path));
    return path;
}

void TestPreviewPanel::lastSelectionWins_data()
{
    QTest::addColumn<QStringList>("selections"); // made while the first decode is held back
    QTest::addColumn<QString>("shown");          // the one on screen at the end; empty: none
    QTest::addColumn<QString>("warning");        // a part of what failed() said; empty: nothing
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList all;
        for (const char *name : list)
            all.append(QString::fromLatin1(name));
        return all;
    };
    QTest::newRow("one") << names({"a.bmp"}) << QStringLiteral("a.bmp") << QString();
    QTest::newRow("two, the first still decoding") << names({"a.bmp", "b.bmp"}) << QStringLiteral("b.bmp") << QString();
    QTest::newRow("four in a row") << names({"a.bmp", "b.bmp", "c.bmp", "d.bmp"}) << QStringLiteral("d.bmp")
                                   << QString();
    QTest::newRow("back to the first") << names({"a.bmp", "b.bmp", "a.bmp"}) << QStringLiteral("a.bmp") << QString();
    QTest::newRow("a broken one last") << names({"a.bmp", "broken.bmp"}) << QString()
                                       << QStringLiteral("broken.bmp is not a bitmap");
    QTest::newRow("a broken one first, then a good one")
        << names({"broken.bmp", "c.bmp"}) << QStringLiteral("c.bmp") << QString();
    QTest::newRow("a vanished one last") << names({"b.bmp", "gone.bmp"}) << QString() << systemreason::missingFile();
}

void TestPreviewPanel::lastSelectionWins()
{
    QFETCH(QStringList, selections);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    // Each its own size, so that the picture on screen tells which it is.
    const QHash<QString, QSize> sizes{{QStringLiteral("a.bmp"), QSize(11, 7)},
                                      {QStringLiteral("b.bmp"), QSize(23, 5)},
                                      {QStringLiteral("c.bmp"), QSize(9, 31)},
                                      {QStringLiteral("d.bmp"), QSize(40, 40)}};
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        save(it.key(), it.value());
    fixture::writeFile(m_dir->filePath(QStringLiteral("broken.bmp")), "words, not pixels");
    QSignalSpy shownSpy(m_panel, &PreviewPanel::shown);
    QSignalSpy failedSpy(m_panel, &PreviewPanel::failed);

    m_gate.close();
    for (const QString &name : selections)
        m_panel->show(m_dir->filePath(name));
    QVERIFY(m_panel->isLoading());
    m_gate.open();
    QTRY_VERIFY(!m_panel->isLoading());

    // Never an older selection's picture or message, not even for a moment.
    if (shown.isEmpty()) {
        QCOMPARE(shownSpy.count(), 0);
        QCOMPARE(failedSpy.count(), 1);
        const QString message = failedSpy.first().first().toString();
        QVERIFY2(message.contains(warning), qPrintable(message));
        QVERIFY(!m_box->isVisible());
        QVERIFY(m_box->pixmap().isNull());
        // The frame says it too, in its middle.
        QVERIFY(previewNote()->isVisible());
        QCOMPARE(previewNote()->text(), message);
        QVERIFY(m_frame->rect().contains(previewNote()->geometry()));
        return;
    }
    QCOMPARE(failedSpy.count(), 0);
    QVERIFY(!previewNote()->isVisible());
    QCOMPARE(shownSpy.count(), 1);
    QCOMPARE(shownSpy.first().first().toString(), m_dir->filePath(shown));
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_box->pixmap().size(), sizes.value(shown));
    QCOMPARE(m_box->toolTip(), DescribeBitmap(m_dir->filePath(shown)));
}

void TestPreviewPanel::slowDecodeSaysItIsLoading()
{
    const QString before = save(QStringLiteral("before.bmp"), QSize(12, 10));
    const QString slow = save(QStringLiteral("slow.bmp"), QSize(30, 20));
    QSignalSpy shownSpy(m_panel, &PreviewPanel::shown);
    m_panel->show(before, true);
    QTRY_COMPARE(shownSpy.count(), 1);
    QCOMPARE(m_frame->title(), QStringLiteral("Preview - installed"));
    QVERIFY(!loadingNote()->isVisible());

    m_gate.close();
    m_panel->show(slow);
    // The picture before stays for a moment, then gives way to the note:
    // it is no longer what is selected.
    QVERIFY(m_box->isVisible());
    QTRY_VERIFY(loadingNote()->isVisible());
    QVERIFY(m_panel->isLoadingNoteShown());
    QVERIFY(!m_box->isVisible());
    QVERIFY(m_box->toolTip().isEmpty());
    QCOMPARE(loadingNote()->text(), QStringLiteral("Loading\u2026"));
    QVERIFY(m_frame->rect().contains(loadingNote()->geometry()));

    m_gate.open();
    QTRY_COMPARE(shownSpy.count(), 2);
    QVERIFY(!loadingNote()->isVisible());
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_box->pixmap().size(), QSize(30, 20));
    QCOMPARE(m_frame->title(), QStringLiteral("Preview"));
}

void TestPreviewPanel::clearDropsThePictureComing()
{
    const QString path = save(QStringLiteral("late.bmp"), QSize(16, 16));
    QSignalSpy shownSpy(m_panel, &PreviewPanel::shown);
    m_gate.close();
    m_panel->show(path);
    m_panel->clear();
    m_gate.open();
    QTRY_VERIFY(!m_panel->isLoading());
    QCOMPARE(shownSpy.count(), 0);
    QVERIFY(!m_box->isVisible());
    QVERIFY(!loadingNote()->isVisible());
}

// Why the file before could not be shown never stands over the next one,
// nor over the loading note; whether it was named is passed on as given.
void TestPreviewPanel::noteGivesWayToTheNextPicture()
{
    const QString broken = m_dir->filePath(QStringLiteral("broken.bmp"));
    fixture::writeFile(broken, "words, not pixels");
    const QString next = save(QStringLiteral("next.bmp"), QSize(14, 6));
    QSignalSpy shownSpy(m_panel, &PreviewPanel::shown);
    QSignalSpy failedSpy(m_panel, &PreviewPanel::failed);
    m_panel->show(broken, false, false);
    QTRY_COMPARE(failedSpy.count(), 1);
    QCOMPARE(failedSpy.first().at(1).toBool(), false);
    QVERIFY(previewNote()->isVisible());

    m_gate.close();
    m_panel->show(next);
    QTRY_VERIFY(loadingNote()->isVisible());
    QVERIFY(!previewNote()->isVisible());
    m_gate.open();
    QTRY_COMPARE(shownSpy.count(), 1);
    QVERIFY(!previewNote()->isVisible());
    QVERIFY(m_box->isVisible());

    m_panel->show(broken);
    QTRY_COMPARE(failedSpy.count(), 2);
    QCOMPARE(failedSpy.last().at(1).toBool(), true);
    m_panel->showNote(QStringLiteral("Nothing to show."));
    QCOMPARE(previewNote()->text(), QStringLiteral("Nothing to show."));
    QVERIFY(!m_box->isVisible());
    m_panel->clear();
    QVERIFY(!previewNote()->isVisible());
}

QTEST_MAIN(TestPreviewPanel)
#include "tst_previewpanel.moc"
