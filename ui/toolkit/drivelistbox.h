#pragma once

#include "drives.h"

#include <QComboBox>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantori {

class DriveCatalog;

// The drives a player can browse (see drives.h), one of them current, and
// after them the extra drives the program adds: folders it knows a player
// wants, such as the home folder and each Wine prefix's drive C:.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    enum Role {
        FolderRole = Qt::UserRole, // the entry's folder, in Qt's form
    };

    explicit DriveListBox(QWidget *parent = nullptr);

    // The current entry's folder: a drive, or an extra drive's folder.
    QString drive() const;
    bool isExtraDrive() const;
    // Selects the drive or extra drive, adding a drive the list lacks.
    void setDrive(const QString &drive);
    // The same without Change(), to step back after a failed move.
    void setDriveQuietly(const QString &drive);
    // The entries offered after the drives, in this order; a folder that is
    // a drive already is listed once, as the drive.
    void setExtraDrives(const QList<ExtraDrive> &extras);
    QList<ExtraDrive> extraDrives() const { return m_extras; }
    // Makes current, without Change(), the entry the folder lies on: the
    // deepest of the drives and extra drives that holds it. One look-up per
    // step of the folder's path, however many entries the list has.
    void followFolder(const QString &folder);
    // Shows the drives as last read and has them read again in the
    // background, keeping the current one; the list follows if they differ.
    void refresh();

signals:
    void Change();

protected:
    void showPopup() override;

private:
    void fill(QStringList drives);
    void selectCurrent();
    void onIndexChanged();

    QString m_drive;
    bool m_quiet = false;
    QList<ExtraDrive> m_extras;
    QStringList m_shownDrives;
    QList<ExtraDrive> m_shownExtras; // those not drives already
    QHash<QString, int> m_rowOf;     // each entry's folder
    std::shared_ptr<DriveCatalog> m_catalog;
};

} // namespace vantori
