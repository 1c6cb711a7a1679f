/*
 * Swaps in new content so that a crash leaves the old or the new file under the target name, not a
 * partial one. Data is flushed before the rename exposes it, the folder entries afterwards.
 */
#define _GNU_SOURCE
#include "durablereplace.h"

#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kChunk = 1 << 20 };

static int copy_flushed(int in, int out)
{
    /* Static keeps this 1 MiB off the stack, but concurrent calls would share it. */
    static char buffer[kChunk];
    ssize_t got;
    while ((got = read(in, buffer, sizeof buffer)) > 0) {
        /* A write may be short: after 4096 of 10000 bytes, the next starts at 4096 with 5904 left. */
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(out, buffer + done, (size_t)(got - done));
            if (put < 0)
                return -1;
            done += put;
        }
    }
    return got < 0 ? -1 : fsync(out);
}

static int flush_folder_of(const char *path)
{
    /* dirname may modify its argument, so it gets a copy. */
    char copy[PATH_MAX];
    if (snprintf(copy, sizeof copy, "%s", path) >= (int)sizeof copy) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int folder = open(dirname(copy), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    const int flushed = fsync(folder);
    close(folder);
    return flushed;
}

int durable_replace_keeping(const char *source, const char *target, const char *kept)
{
    char temporary[PATH_MAX];
    if (snprintf(temporary, sizeof temporary, "%s.floor-tmp", target) >= (int)sizeof temporary) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int in = open(source, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return -1;
    const int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        close(in);
        return -1;
    }
    const int copied = copy_flushed(in, out);
    close(in);
    /* The old file must gain its second name before rename takes the first; ENOENT counts as
       nothing to keep. */
    if (close(out) != 0 || copied != 0 || (link(target, kept) != 0 && errno != ENOENT)
        || rename(temporary, target) != 0) {
        /* unlink may overwrite the errno callers report. */
        const int saved = errno;
        unlink(temporary);
        errno = saved;
        return -1;
    }
    return flush_folder_of(target) == 0 && flush_folder_of(kept) == 0 ? 0 : -1;
}
