#pragma once

#include "folderreader.h"

#include <QHash>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QAction;

namespace vantori {

class IndentDelegate;

// A classic folder list: the chain of folders from the drive's root down
// to the current folder, each one step further in, then the current
// folder's sub-folders one step deeper. Double click or Enter opens an
// entry; a click or the arrow keys only highlight one. Opening the current
// folder, or F5, reads it again.
//
// Hidden folders (names starting with a dot) are left out of the
// sub-folders unless the context menu's "Show Hidden Folders" (Ctrl+H) is
// on, or the folder is one named for its parent (see setHiddenShownIn). The
// chain always shows the current folder's own path, hidden folders and all.
//
// A small folder is listed before setPath returns. A large one is read
// away from the window's thread and its sub-folders follow a moment later,
// a batch of rows per turn of the event loop, so that the window keeps
// answering; isLoading() tells, and Loaded() says when they are all in.
class DirListBox : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirListBox)

public:
    enum Role {
        PathRole = Qt::UserRole, // the entry's folder, native separators
        LevelRole,               // how many steps the entry is indented
        SubfolderRole,           // true below the current folder
    };

    explicit DirListBox(QWidget *parent = nullptr);
    ~DirListBox() override;

    // Native separators, no trailing separator except on a root.
    QString path() const;
    // Moves to the folder, reading it again when it is already current.
    // On failure the list stays as it was and *error says why.
    bool setPath(const QString &path, QString *error = nullptr);
    // Moves to the current folder when it lies on the drive, else its root.
    bool setDrive(const QString &drive, QString *error = nullptr);

    QStringList subfolders() const;
    bool isLoading() const;
    // Opens the entry in the row as a double click would.
    void openRow(int row);
    // Reads the current folder again, as opening it does.
    void readAgain();

    // Lists every hidden sub-folder, or none but those named; reads the
    // current folder again when it changes.
    void setShowHidden(bool show);
    bool showsHidden() const;
    // The hidden sub-folders of `folder` listed even while hidden folders
    // are not shown, such as the home folder's .wine.
    void setHiddenShownIn(const QString &folder, const QStringList &names);

signals:
    void Change();
    // The current folder was opened again by the player and read again.
    void Reopened();
    void OpenFailed(const QString &message);
    // The current folder's sub-folders are all listed.
    void Loaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    HiddenFolders hiddenIn(const QString &folder) const;
    QList<QListWidgetItem *> chainItems(const QString &folder) const;
    void replaceItems(const QList<QListWidgetItem *> &items);
    void onRead(quint64 ticket, const FolderContents &listing);
    void addSubfolderBatch();
    void finishLoading(const QStringList &subfolders);
    void fitWidestRow(const QStringList &subfolders);

    IndentDelegate *m_delegate;
    QString m_path;        // Qt's form
    int m_chainLength = 0; // rows from the root down to the current folder
    std::shared_ptr<FolderReader> m_reader;
    FolderReader::Latest m_latest;
    quint64 m_ticket = 0;
    bool m_loading = false;
    QStringList m_arriving; // sub-folders read, not yet shown
    qsizetype m_shown = 0;  // how many of them are
    QTimer m_batches;
    QAction *m_showHidden;
    bool m_allHidden = false;
    QHash<QString, QStringList> m_hiddenShownIn; // by folder, Qt's form
};

} // namespace vantori
