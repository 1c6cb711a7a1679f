#include "previewbox.h"

#include <QImage>
#include <QTest>
#include <QThreadPool>

using namespace vantori;

namespace {

// A picture whose every pixel says where it is and which picture it is.
QImage patterned(int side, int seed)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x + seed) & 0xff, (y * 3 + seed) & 0xff, (x ^ y) & 0xff));
    }
    return image;
}

} // namespace

class TestPreviewBox : public QObject
{
    Q_OBJECT

private slots:
    void replacingShowsTheNewPicture_data();
    void replacingShowsTheNewPicture();
    void clearingALargePictureLeavesNone();
};

// Sides on either side of the size from which the replaced pixels are
// freed on a pool thread.
void TestPreviewBox::replacingShowsTheNewPicture_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("small by small") << 64 << 65;
    QTest::newRow("large by large") << 2100 << 2101;
    QTest::newRow("large by small") << 2100 << 64;
    QTest::newRow("small by large") << 64 << 2100;
}

void TestPreviewBox::replacingShowsTheNewPicture()
{
    QFETCH(int, first);
    QFETCH(int, second);
    PreviewBox box;
    box.setPicture(patterned(first, 1));
    const QImage next = patterned(second, 2);
    box.setPicture(next);
    // Once the old pixels are surely gone, the box still shows the new ones.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(box.pixmap().size(), QSize(second, second));
    QCOMPARE(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32), next);
    QCOMPARE(box.zoomedSize(), QSize(second, second));
}

void TestPreviewBox::clearingALargePictureLeavesNone()
{
    PreviewBox box;
    box.setPicture(patterned(2100, 1));
    box.clearPicture();
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(box.pixmap().isNull());
    box.setPicture(patterned(64, 3));
    QCOMPARE(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32), patterned(64, 3));
}

QTEST_MAIN(TestPreviewBox)
#include "tst_previewbox.moc"
