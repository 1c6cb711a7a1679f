/*
 * Lays out one temporary tree, making two of its three folders, and takes round counts from the
 * environment.
 */
#include "runfolders.h"

#include <QDir>

RunFolders::RunFolders()
    : m_bitmaps(m_dir.path() + QStringLiteral("/bitmaps"))
    , m_base(m_dir.path() + QStringLiteral("/base"))
    , m_program(m_dir.path() + QStringLiteral("/program"))
{
    m_valid = m_dir.isValid() && QDir().mkpath(m_bitmaps) && QDir().mkpath(m_base);
}

int RoundCount(const char *name, int fallback, int share)
{
    // Integer division: a value of 10 with share 4 gives 2 rounds.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) / share : fallback;
}
