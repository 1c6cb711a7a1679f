// Preloaded into a program under test (LD_PRELOAD), notes in the file that
// VANTORI_FLUSH_LOG names, one line each and in the order they happen, the
// calls that decide what a power cut could leave: each flush once it is
// done ("fsync PATH"), each new name as it is asked for ("rename FROM TO",
// "link TO"), each removal ("unlink PATH"). Paths are as the program gave
// them; a flushed file is named by its descriptor's path. A folder's flush
// is held back 20 ms first, as a slow disk would: what does not wait for
// it then runs before it is done, and its line comes after.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void note(const char *what, const char *first, const char *second = nullptr)
{
    const char *log = std::getenv("VANTORI_FLUSH_LOG");
    if (!log)
        return;
    std::string line = std::string(what) + ' ' + first;
    if (second)
        line += std::string(" ") + second;
    line += '\n';
    const int saved = errno;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // One write a line, appended: the lines of two threads never mix.
        [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
        ::close(fd);
    }
    errno = saved;
}

template<typename Function>
Function *next(const char *name)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives every symbol as void *
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd)
{
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        ::usleep(20000);
    const int result = next<int(int)>("fsync")(fd);
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size() - 1);
    if (result == 0 && length > 0)
        note("fsync", path.data());
    return result;
}

int rename(const char *from, const char *to)
{
    note("rename", from, to);
    return next<int(const char *, const char *)>("rename")(from, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    note("rename", from, to);
    return next<int(int, const char *, int, const char *, unsigned int)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                      flags);
}

int link(const char *from, const char *to)
{
    note("link", to);
    return next<int(const char *, const char *)>("link")(from, to);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    note("link", to);
    return next<int(int, const char *, int, const char *, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

int unlink(const char *path)
{
    note("unlink", path);
    return next<int(const char *)>("unlink")(path);
}

} // extern "C"
