#pragma once

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace vantori {

// Widgets, pixmaps and the objects that share the lists' readers live on
// the thread of the application's event loop alone. Where code relies on
// that, it says so with this check, which holds in every build: a call from
// another thread would corrupt memory quietly, so it stops the program
// loudly instead. `where` names the caller in the message.
inline void AssertWindowThread(const char *where = "")
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        std::fprintf(stderr, "vantori: %s called away from the window's thread\n", where);
        std::abort();
    }
}

} // namespace vantori
