#pragma once

#include <QString>
#include <QStringList>

// Drive letters as Windows has them, for the drive lists' tests there.

// A drive letter ("X:") defined for the life of the object on a letter
// no drive uses, leading to a folder, as a stick plugged in while the
// program runs. On Windows only; error() says why it could not be made.
class TempDrive
{
public:
    explicit TempDrive(const QString &folder);
    ~TempDrive();
    TempDrive(const TempDrive &) = delete;
    TempDrive &operator=(const TempDrive &) = delete;

    QString letter() const { return m_letter; }
    QString error() const { return m_error; }
    // Takes the letter away now, as the stick pulled out.
    void remove();

private:
    QString m_letter;
    QString m_target;
    QString m_error;
};

// The letters the system says it has (GetLogicalDrives), "C:" and so on.
QStringList SystemDriveLetters();

// Under Wine, the letters of the prefix's dosdevices folder ("c:" leading
// to drive_c, "z:" to "/"...), upper case; empty elsewhere.
QStringList WinePrefixDriveLetters();
