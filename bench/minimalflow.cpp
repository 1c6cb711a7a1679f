// The baseline for what a player does with Vantori's windows, driven from
// outside (xprobe): the least a Qt Widgets program does to show a window
// whose focused button opens a second window, and in that one a list of
// the bitmaps in the current folder beside a label that shows the one
// picked, and a list of its sub-folders. The lists and the label lie
// where Form1 has File1, Dir1 and Picture1, so that one set of coordinates
// drives both programs. The folder list has the focus, the folder itself
// as its first row: Down and Return open the first sub-folder, read at
// once. The file list's context menu shows a gallery: a list of the same
// names in icon mode, each icon the file, loaded as it is drawn.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int kAllocationLimitMb = 256;
// The gallery's pictures are drawn at most this wide and high.
constexpr int kTileSide = 128;

// The folder's own row, then its sub-folders.
void listFolders(QListWidget *folders)
{
    folders->clear();
    folders->addItem(QStringLiteral("."));
    folders->addItems(QDir::current().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    folders->setCurrentRow(0);
}

void listFiles(QListWidget *list)
{
    list->clear();
    list->addItems(QDir::current().entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name));
}

void showGallery(QListWidget *gallery, const QStringList &names)
{
    gallery->setWindowTitle(QStringLiteral("Minimal gallery"));
    gallery->setViewMode(QListView::IconMode);
    gallery->setIconSize(QSize(kTileSide, kTileSide));
    gallery->setUniformItemSizes(true);
    gallery->setResizeMode(QListView::Adjust);
    gallery->clear();
    for (const QString &name : names)
        new QListWidgetItem(QIcon(QDir::current().absoluteFilePath(name)), name, gallery);
    gallery->resize(800, 600);
    gallery->show();
}

void showPictureWindow(QWidget *window)
{
    window->setWindowTitle(QStringLiteral("Minimal pictures"));
    window->resize(695, 336);
    auto *picture = new QLabel(window);
    picture->setGeometry(20, 25, 270, 170);
    picture->setAlignment(Qt::AlignCenter);
    auto *list = new QListWidget(window);
    list->setGeometry(470, 22, 210, 240);
    listFiles(list);
    auto *folders = new QListWidget(window);
    folders->setGeometry(320, 49, 176, 214);
    listFolders(folders);
    QObject::connect(folders, &QListWidget::itemActivated, folders, [folders, list](QListWidgetItem *item) {
        QDir::setCurrent(item->text());
        listFolders(folders);
        listFiles(list);
    });
    auto *gallery = new QListWidget(window);
    gallery->setWindowFlag(Qt::Window);
    auto *showTiles = new QAction(QStringLiteral("Show Gallery"), list);
    QObject::connect(showTiles, &QAction::triggered, gallery, [gallery, list] {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text());
        showGallery(gallery, names);
    });
    list->addAction(showTiles);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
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
    folders->setFocus();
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
