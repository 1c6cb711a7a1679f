// The baseline for what a player does with Vantori's windows, driven from
// outside (xprobe): the least a Qt Widgets program does to show a window
// whose focused button opens a second window, and in that one a list of
// the bitmaps in the current folder beside a label that shows the one
// picked. The list and the label lie where Form1 has File1 and Picture1,
// so that one set of coordinates drives both programs.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int kAllocationLimitMb = 256;

void showPictureWindow(QWidget *window)
{
    window->setWindowTitle(QStringLiteral("Minimal pictures"));
    window->resize(695, 336);
    auto *picture = new QLabel(window);
    picture->setGeometry(20, 25, 270, 170);
    picture->setAlignment(Qt::AlignCenter);
    auto *list = new QListWidget(window);
    list->setGeometry(470, 22, 210, 240);
    list->addItems(QDir::current().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name));
    // The selection, not the current row, as in File1: the list makes its
    // first row current when it takes the focus.
    QObject::connect(list, &QListWidget::itemSelectionChanged, picture, [picture, list] {
        const QList<QListWidgetItem *> picked = list->selectedItems();
        if (picked.isEmpty())
            return;
        // The preview's own limit: Qt's default refuses the largest.
        QImageReader reader(picked.first()->text());
        reader.setAllocationLimit(kAllocationLimitMb);
        const QImage image = reader.read();
        picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio)));
    });
    window->show();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(500, 300);
    auto *button = new QPushButton(QStringLiteral("Proceed"), &window);
    button->move(380, 120);
    button->setAutoDefault(true);
    button->setFocus();
    QWidget second;
    QObject::connect(button, &QPushButton::clicked, &second, [&second] { showPictureWindow(&second); });
    window.show();
    return QApplication::exec();
}
