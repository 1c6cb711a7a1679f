#pragma once

#include "crosshair.h"
#include "result.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>

namespace vantori {

// Runs one change of the installed crosshair (an install, its removal, a
// restore) off the window's thread, so that the window goes on answering
// and painting while the file work and any wait for another Vantori's lock
// take their time. One at a time: the core's operations take only the
// values they are given, and each is whole or changes nothing, so the
// window has nothing to share with the thread but the result.
class CrosshairOperation : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<ResultOf<CrosshairChange>()>;

    explicit CrosshairOperation(QObject *parent = nullptr);
    // Waits for a running operation to end: it is never cut off half way,
    // so a kept copy is never left for a replacement that did not happen.
    ~CrosshairOperation() override;
    CrosshairOperation(const CrosshairOperation &) = delete;
    CrosshairOperation &operator=(const CrosshairOperation &) = delete;

    bool isRunning() const { return m_running; }

    // Starts `work`; false, and nothing started, while another one runs.
    bool start(Work work);

    // What the operation that finished last returned.
    const ResultOf<CrosshairChange> &result() const { return m_result; }

signals:
    // On the thread this object lives in, once the work has returned.
    void finished();

private:
    void collect();

    QFutureWatcher<ResultOf<CrosshairChange>> m_watcher;
    // From start() until finished() is emitted, so that no second one
    // starts between the work's end and the window's hearing of it.
    bool m_running = false;
    ResultOf<CrosshairChange> m_result;
    // Filled by the running operation's thread with what its change holds
    // (CrosshairChange::held), let go of after finished().
    std::shared_ptr<std::shared_ptr<HeldFiles>> m_held;
};

} // namespace vantori
