#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <memory>

class QSocketNotifier;

namespace vantori {

// The drives as last read, for every drive list and for DriveOf, which
// a folder list asks at each move. They are
// read on first use, then again away from the window's thread whenever a
// list asks (when it is opened) and, on Linux, whenever the system's table
// of mounts changes. A table of a thousand mounts thus costs a folder
// change nothing, and the window never waits on a slow drive.
class DriveCatalog : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DriveCatalog)

public:
    // The catalog of every drive list alive; the last one to go ends it.
    static std::shared_ptr<DriveCatalog> shared();
    ~DriveCatalog() override;

    // The drives as last read, the root first; the first call in the
    // process reads them on the caller's thread.
    static QStringList drives();
    // Reads the drives now, on the caller's thread, as drives() holds them.
    static QStringList readDrives();

    // Reads them again in the background; changed() follows if they differ.
    void refresh();

signals:
    void changed();

private:
    DriveCatalog();
    void onRead();
    void watchMountTable();

    QFutureWatcher<void> m_reading;
    QStringList m_before; // the drives when the running read began
    bool m_again = false; // asked again while it ran
    QSocketNotifier *m_mountTable = nullptr;
    int m_mountTableFile = -1;
};

} // namespace vantori
