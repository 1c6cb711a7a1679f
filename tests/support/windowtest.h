#pragma once

#include "windowfixture.h"

#include <QObject>

#include <memory>

class QLabel;

namespace vantori {
class FileListBox;
}

// A test class on the program's windows: every test function gets a fresh
// WindowFixture whose startup file names the fixture's game base folder.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    // The main window and the two controls most tests look at.
    QWidget *main() { return m_fixture->form1(); }
    vantori::FileListBox *file1();
    QLabel *picture1();
    QString crosshair() const { return m_fixture->base + QStringLiteral("/h_reticle.bmp"); }
    // Triggers an entry of the preview frame's menu, or of one of its
    // submenus, checking that it is there.
    void trigger(const char *action);

    std::unique_ptr<WindowFixture> m_fixture;
};
