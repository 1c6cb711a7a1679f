// The durable floor as a process of its own, as a shell would run it:
//   bench_durable_replace SOURCE TARGET KEPT
#include "durablereplace.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s SOURCE TARGET KEPT\n", argv[0]);
        return 2;
    }
    if (durable_replace_keeping(argv[1], argv[2], argv[3]) != 0) {
        fprintf(stderr, "%s: %s\n", argv[0], strerror(errno));
        return 1;
    }
    return 0;
}
