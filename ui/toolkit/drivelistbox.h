#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantori {

class DriveCatalog;

// The drives a player can browse (see drives.h), one of them current.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    QString drive() const;
    // Selects the drive, adding it when the list lacks it.
    void setDrive(const QString &drive);
    // The same without Change(), to step back after a failed move.
    void setDriveQuietly(const QString &drive);
    // Shows the drives as last read and has them read again in the
    // background, keeping the current one; the list follows if they differ.
    void refresh();

signals:
    void Change();

protected:
    void showPopup() override;

private:
    void fill(QStringList drives);
    QStringList shownDrives() const;
    void onIndexChanged();

    QString m_drive;
    bool m_quiet = false;
    std::shared_ptr<DriveCatalog> m_catalog;
};

} // namespace vantori
