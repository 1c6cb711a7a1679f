#pragma once

// The least a crash-safe install that keeps the old file can do, in plain
// POSIX: the floor the benchmarks weigh installs against.
#ifdef __cplusplus
extern "C" {
#endif

// Copies `source` to a temporary file beside `target` and flushes it,
// hard-links the present `target` (if any) as `kept`, renames the copy over
// `target`, then flushes `target`'s folder and `kept`'s. 0 on success, else
// -1 with errno set.
int durable_replace_keeping(const char *source, const char *target, const char *kept);

#ifdef __cplusplus
}
#endif
