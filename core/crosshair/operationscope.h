#pragma once

#include "crosshair.h"
#include "keptcopyfolder.h"
#include "operationlock.h"
#include "programfolders.h"
#include "result.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantori {

// The start every operation on a base folder's crosshair shares: the base
// folder checked, the locks taken (held for the scope's life), the kept
// copies read, the base folder listed and its crosshair files looked at.
// Not copied: it holds the operation's locks.
class OperationScope
{
public:
    OperationScope(const QString &baseFolder, const ProgramFolders &folders);

    // Begins the operation unless the base folder, or else `ready` (the
    // operation's own refusal, which comes after the base folder's), says
    // it cannot; nothing is locked or touched before both are met.
    Result begin(const Result &ready = Result::success());

    // Once begun: the base folder's kept copies, and its crosshair files in
    // the order of their variants.
    KeptCopyFolder &kept() { return *m_kept; }
    const QList<CrosshairState> &installed() const { return m_installed; }

private:
    Result lockAndList();

    QString m_baseFolder;
    ProgramFolders m_folders;
    OperationLock m_lock;
    std::optional<KeptCopyFolder> m_kept;
    QList<CrosshairState> m_installed;
};

} // namespace vantori
