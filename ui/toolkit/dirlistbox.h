#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace vantori {

// A classic folder list: the chain of folders from the drive's root down
// to the current folder, each one step further in, then the current
// folder's sub-folders one step deeper. Double click or Enter opens an
// entry; a click or the arrow keys only highlight one.
class DirListBox : public QListWidget
{
    Q_OBJECT

public:
    enum Role {
        PathRole = Qt::UserRole, // the entry's folder, native separators
        LevelRole,               // how many steps the entry is indented
        SubfolderRole,           // true below the current folder
    };

    explicit DirListBox(QWidget *parent = nullptr);

    // Native separators, no trailing separator except on a root.
    QString path() const;
    // Moves to the folder, reading it again when it is already current.
    // On failure the list stays as it was and *error says why.
    bool setPath(const QString &path, QString *error = nullptr);
    // Moves to the current folder when it lies on the drive, else its root.
    bool setDrive(const QString &drive, QString *error = nullptr);

    QStringList subfolders() const;
    // Opens the entry in the row as a double click would.
    void openRow(int row);

signals:
    void Change();
    void OpenFailed(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QListWidgetItem *> chainItems(const QString &folder) const;
    QListWidgetItem *newItem(const QString &label, const QString &folder, int level, bool subfolder) const;
    void replaceItems(const QList<QListWidgetItem *> &items);

    QString m_path; // Qt's form
};

} // namespace vantori
