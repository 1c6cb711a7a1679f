#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QListView;

namespace vantori {

class GalleryModel;

// Every bitmap of a folder as a tile, on a dark ground: the picture, its
// name and what it is. A window of its own beside the main window, hidden
// rather than destroyed when closed. Tiles are made only for what is in
// view, off the window's thread; hidden, the window lets go of them.
//
// Escape closes it.
//
// It only shows: a tile clicked (or reached with the arrow keys) and one
// double-clicked (or Enter pressed on it) are said by its signals, for
// the main window to act on as if its own file list had been used.
class GalleryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    // The folder and its bitmaps, as the main window's file list shows them.
    void showFolder(const QString &folder, const QStringList &names);
    QString folder() const;
    // Marks the tile of this name as the one selected, without a signal;
    // no tile when the folder has none of that name.
    void setCurrentName(const QString &name);
    QString currentName() const;

signals:
    void tileClicked(const QString &name);
    void tileActivated(const QString &name);
    // "Make a Crosshair…": the player wants the designer.
    void designerRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectEvents();
    void scheduleFetch();
    void fetchVisible();
    int firstVisibleRow() const;
    int lastVisibleRow() const;
    void onCurrentChanged(const QModelIndex &current);
    void updateSummary();

    GalleryModel *m_model = nullptr;
    QListView *m_tiles = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_summary = nullptr;
    QTimer m_fetchTimer;
    bool m_quiet = false;
    bool m_pressedOnCurrent = false;
};

} // namespace vantori
