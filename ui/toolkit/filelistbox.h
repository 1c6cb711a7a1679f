#pragma once

#include "folderreader.h"

#include <QFutureWatcher>
#include <QListView>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QStringListModel;

namespace vantori {

// A classic file list: the names of one folder's files matching a pattern
// such as "*.bmp". The folder is read away from the window's thread, so a
// huge or slow folder never stops the window; the newest setPath wins.
class FileListBox : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)

public:
    explicit FileListBox(QWidget *parent = nullptr);
    ~FileListBox() override;

    // Wildcards matched without regard to case, several separated by ';'.
    // A change reads the folder again.
    void setPattern(const QString &pattern);
    QString pattern() const;

    // Empties the list and starts reading the folder; Loaded() or
    // LoadFailed() follows. Never emits Click().
    void setPath(const QString &folder);
    QString path() const;
    // Empties the list and reads its folder again.
    void refresh();
    // Reads the folder again (F5), showing the names as they were meanwhile
    // and keeping the selected one when it is still there, without Click().
    void readAgain();

    // The selected name alone, empty while nothing is selected.
    QString fileName() const;
    // Selects the name as a click would, emitting Click(); false when the
    // list does not show it.
    bool selectFileName(const QString &name);
    QStringList fileNames() const;
    bool isLoading() const;

    static QStringList splitPattern(const QString &pattern);

    // Gives each entry a tool tip, asked for the entry's full path only when
    // the pointer rests on it. The provider runs off the window's thread
    // (it reads the file), so it must be safe on any thread; the tip shows
    // when it is ready, unless the pointer has asked for another since. A
    // name too long for the list is said whole in its tip, above what the
    // provider says.
    using ToolTipProvider = std::function<QString(const QString &path)>;
    void setToolTipProvider(ToolTipProvider provider);
    // The same tip, on the caller's thread.
    QString toolTipFor(const QString &name) const;

signals:
    void Click();
    void Loaded();
    void LoadFailed(const QString &message);

protected:
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;

private:
    void startReading();
    void selectQuietly(const QString &name);
    void selectRow(int row);
    void finishLayout();
    void onRead(quint64 ticket, const FolderContents &listing);
    void onSelectionChanged();
    void replaceNames(const QStringList &names);
    bool isCutOff(const QString &name) const;
    QString composeTip(const QString &name, const QString &tip) const;
    void askForTip(const QModelIndex &index, const QPoint &globalPos);

    // Rows laid out in one turn of the event loop, about half a millisecond's.
    static constexpr int LayoutBatch = 50000;

    QStringListModel *m_model;
    QString m_pattern = QStringLiteral("*");
    QString m_path; // Qt's form
    bool m_loading = false;
    bool m_quietSelection = false;
    std::shared_ptr<FolderReader> m_reader;
    FolderReader::Latest m_latest;
    quint64 m_ticket = 0;
    ToolTipProvider m_toolTips;
    QPersistentModelIndex m_scrollPending;
    quint64 m_tipsAsked = 0; // a tip that finds a newer one asked is dropped
};

} // namespace vantori
