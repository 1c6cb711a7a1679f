// Linked into every MinGW program that uses the file-system layer (see
// CMakeLists.txt), to run before main().
//
// MinGW-w64's GCC 12 with winpthreads runs a thread's thread_local
// destructors after it has freed the thread's emulated TLS. Qt keeps
// QRegularExpression's JIT stack in a thread_local, taken on by the first
// JIT match on each thread: on a worker thread that matched a pattern (the
// folder reader's name filters, drive paths, the game search, Qt's own
// QDir name filters), its destructor reads freed memory as the thread ends
// and faults inside winpthreads' key-destructor loop, which holds the key
// lock for reading. The loader swallows the fault, the lock is never
// released, and at exit libstdc++'s pthread_key_delete waits for it for
// ever: the process hangs, windowless, after main() has returned. Matched
// without the JIT, a pattern never touches that thread_local. Qt reads the
// setting once, when it compiles its first pattern, so it is set before
// main(); a value the user set is left as it is.

#include <QByteArray>
#include <QtGlobal>

namespace {

void turnOffRegexJit()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(turnOffRegexJit)
