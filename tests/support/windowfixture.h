#pragma once

#include "recordingsink.h"
#include "windowflow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A program folder, a folder of bitmaps and a game base folder, all in a
// temporary folder, and the program's windows on top of them. The process's
// current folder is the bitmap folder while it lives, so the windows' lists
// start there.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    bool isValid() const { return m_dir.isValid(); }

    // Creates the windows and starts the program as main() does, with the
    // bitmap named on its command line, if any.
    void start(const QString &bitmapPath = QString());
    // Starts, presses "Proceed", and waits for the main window on screen
    // with its file list filled.
    void startAtMainWindow();

    vantori::WindowFlow &flow() { return *m_flow; }
    // Destroys the windows as the end of main() does; the folders stay.
    void destroyWindows() { m_flow.reset(); }
    QWidget *form1();
    QWidget *form2();
    QWidget *splash();

    // The top-level windows now visible.
    QList<QWidget *> visibleWindows() const;

    template<typename T>
    static T *control(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Clicks a button the way a player does.
    static void click(QWidget *window, const char *button);
    // Waits until the change of the crosshair the main window started, if
    // any, has ended and said what it had to say.
    void waitForCrosshairChange();
    // Waits until the preview shows what was asked of it last (its picture,
    // or the message saying why there is none).
    void waitForPreview();
    // Waits until "Use this Location" has saved, or said why it could not.
    void waitForSave();

    void writeStartupFile(const QByteArray &content) const;
    QByteArray startupFile() const;
    // Saves a 24-bit bitmap of the given size in the bitmap folder.
    QString saveBitmap(const QString &name, int width, int height, Qt::GlobalColor colour = Qt::red) const;

    QString root;
    QString programFolder;
    QString bitmaps;
    QString base;
    // The home folder the program looks for the game in; empty at first.
    QString home;
    // Program Files folders the program looks for the game in, as Windows
    // names its own; none unless a test adds one.
    QStringList programFilesFolders;
    RecordingSink sink;

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
    std::unique_ptr<vantori::WindowFlow> m_flow;
};
