#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantori {

// The drives a player can browse: drive letters ("C:") on Windows; on
// Linux "/" and the mount points of real file systems.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    // One mounted file system as the drive list judges it.
    struct Volume
    {
        QString rootPath;
        QByteArray fileSystemType;
        bool usable = true; // valid, ready and a folder
    };

    explicit DriveListBox(QWidget *parent = nullptr);

    QString drive() const;
    // Selects the drive, adding it when the list lacks it.
    void setDrive(const QString &drive);
    // The same without Change(), to step back after a failed move.
    void setDriveQuietly(const QString &drive);
    // Reads the drives again, keeping the current one.
    void refresh();

    static QStringList availableDrives();
    static QString driveOf(const QString &path);

    // The parts of the above that do not ask the system, for testing.
    static QStringList realDrives(const QList<Volume> &volumes);
    static QString driveOfAmong(const QString &path, const QStringList &drives);
    static bool isPseudoFileSystem(const QByteArray &type);
    // "C:" on Windows; elsewhere a cleaned absolute folder.
    static QString normalizedDrive(const QString &drive);

signals:
    void Change();

protected:
    void showPopup() override;

private:
    void fill(QStringList drives);
    void onIndexChanged();

    QString m_drive;
    bool m_quiet = false;
};

} // namespace vantori
