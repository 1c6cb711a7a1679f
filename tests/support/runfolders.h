#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary tree for the tests whose crosshair changes run in processes
// of their own, round after round: bitmaps/ holds the files to install and
// base/ is the game's base folder, both made here; program/ is the program
// folder the processes are told to take for theirs, so that the copies
// they keep of what they replace land in the tree, not beside the test.
class RunFolders
{
public:
    RunFolders();

    // False when the tree could not be made.
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString bitmaps() const { return m_bitmaps; }
    QString base() const { return m_base; }
    QString program() const { return m_program; }

private:
    QTemporaryDir m_dir;
    QString m_bitmaps;
    QString m_base;
    QString m_program;
    bool m_valid = false;
};

// How many rounds such a test runs: `fallback`, or, when the environment
// variable `name` is set, its value divided by `share`, for a test that
// runs a part of the rounds the variable names.
int RoundCount(const char *name, int fallback, int share = 1);
