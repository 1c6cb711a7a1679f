// xprobe's list of steps (--step=NAME:ACTION:ARG, in order, the whole list
// --repeat times), each driven through XTest on the program's newest
// window:
//   key:KEYSYM      a key (an X keysym name: Down, Return, Next, Menu)
//   click:X,Y       a left click at X,Y of the window
//   menu:X,Y        a right click there
//   window:KEYSYM   a key whose answer is a new window of the program's own
//   exec:PROG:ARG.. another program run to its end, its output dropped
//   shown:-         nothing, until the region holds more than one colour
//                   (a list's names have come); untimed, whatever its name
// A step named "-" is only done, with 300 ms to settle after it. Any
// other is timed and printed as "sample NAME_ms MS": from the input until
// the region given before it (--region; none or an empty one: the whole
// window) shows a change, or until the new window's first frame; exec from
// the spawn to the end. With --settle=MS given before it, also NAME_last_ms:
// the last change before the region stayed still for MS. Meanwhile the
// window is pinged every 2 ms: NAME_wait_ms, the longest any input waited
// for its event loop. With --watch=FOLDER/NAME, NAME_rename_ms: when a file
// was last renamed to NAME in FOLDER meanwhile (inotify).
#define _GNU_SOURCE
#include "xprobe.h"

#include <X11/Xutil.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

extern char **environ;

enum { kMaxSteps = 64, kMaxArgs = 16 };

enum Action { kKey, kClick, kMenu, kWindow, kExec, kShown };

struct Step
{
    char name[64];
    enum Action action;
    KeySym key;
    int x, y;
    char *argv[kMaxArgs + 1];
    struct Region region;
    double settleMs;
};

static struct Step steps[kMaxSteps];
static int stepCount = 0;

static int parseAction(struct Step *step, const char *action, char *arg)
{
    if (strcmp(action, "key") == 0 || strcmp(action, "window") == 0) {
        step->action = strcmp(action, "key") == 0 ? kKey : kWindow;
        step->key = XStringToKeysym(arg);
        return step->key != NoSymbol;
    }
    if (strcmp(action, "click") == 0 || strcmp(action, "menu") == 0) {
        step->action = strcmp(action, "click") == 0 ? kClick : kMenu;
        return sscanf(arg, "%d,%d", &step->x, &step->y) == 2;
    }
    if (strcmp(action, "shown") == 0) {
        step->action = kShown;
        return 1;
    }
    if (strcmp(action, "exec") == 0) {
        step->action = kExec;
        int count = 0;
        for (char *word = strtok(arg, ":"); word && count < kMaxArgs; word = strtok(NULL, ":"))
            step->argv[count++] = word;
        step->argv[count] = NULL;
        return count > 0;
    }
    return 0;
}

int addStep(const char *spec, struct Region region, double settleMs)
{
    char *copy = strdup(spec);
    char *action = copy ? strchr(copy, ':') : NULL;
    char *arg = action ? strchr(action + 1, ':') : NULL;
    if (stepCount == kMaxSteps || !arg || (size_t)(action - copy) >= sizeof steps[0].name) {
        fprintf(stderr, "xprobe: a step is NAME:ACTION:ARG, at most %d of them: %s\n", kMaxSteps, spec);
        return 0;
    }
    *action++ = '\0';
    *arg++ = '\0';
    struct Step *step = &steps[stepCount];
    strcpy(step->name, copy);
    step->region = region;
    step->settleMs = settleMs;
    if (!parseAction(step, action, arg)) {
        fprintf(stderr, "xprobe: cannot read the step %s\n", spec);
        return 0;
    }
    ++stepCount;
    return 1;
}

// The step's region of `window`: all of it when none was given.
static struct Region regionOf(struct Probe *probe, const struct Step *step, Window window)
{
    if (step->region.width > 0)
        return step->region;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe->display, window, &attributes))
        return step->region;
    const struct Region all = {0, 0, attributes.width, attributes.height};
    return all;
}

static void act(struct Probe *probe, const struct Step *step, Window window)
{
    if (step->action == kKey || step->action == kWindow)
        pressKey(probe, window, step->key);
    else
        click(probe, window, step->x, step->y, step->action == kMenu ? 3 : 1);
}

static void printSample(const struct Step *step, const char *what, double ms)
{
    printf("sample %s_%s %.3f\n", step->name, what, ms);
    fflush(stdout);
}

// The last change of `region` before it stayed still for `settleMs`,
// counting from the change at `at`.
static double settle(struct Probe *probe, Window window, struct Region region, double at, double settleMs)
{
    const long timeout = probe->timeoutMs;
    probe->timeoutMs = (long)settleMs;
    for (;;) {
        XImage *now = grab(probe->display, window, region);
        if (!now)
            break;
        const double next = waitRegionChanged(probe, window, region, now);
        XDestroyImage(now);
        if (next < 0)
            break;
        at = next;
    }
    probe->timeoutMs = timeout;
    return at;
}

// Until the answer shows: the region changed, or a new window painted
// (which the region then means). -1 on timeout.
static double waitAnswer(struct Probe *probe, const struct Step *step, Window *window, struct Region *region,
                         XImage *before)
{
    if (step->action != kWindow)
        return waitRegionChanged(probe, *window, *region, before);
    probe->skipPopups = 1;
    const double at = waitNewWindowPainted(probe);
    probe->skipPopups = 0;
    if (at >= 0) {
        *window = probe->painted[probe->paintedCount - 1];
        *region = regionOf(probe, step, *window);
    }
    return at;
}

static int timeStep(struct Probe *probe, const struct Step *step)
{
    Window window = probe->painted[probe->paintedCount - 1];
    idle(probe, 300);
    struct Region region = regionOf(probe, step, window);
    XImage *before = grab(probe->display, window, region);
    if (!before) {
        fprintf(stderr, "xprobe: cannot read the region of %s\n", step->name);
        return 0;
    }
    probe->renamedAt = -1;
    const double start = nowMs();
    startPings(probe, window);
    act(probe, step, window);
    const double at = waitAnswer(probe, step, &window, &region, before);
    XDestroyImage(before);
    if (at < 0) {
        endPings(probe);
        fprintf(stderr, "xprobe: %s timed out\n", step->name);
        return 0;
    }
    printSample(step, "ms", at - start);
    if (step->settleMs > 0)
        printSample(step, "last_ms", settle(probe, window, region, at, step->settleMs) - start);
    printSample(step, "wait_ms", endPings(probe));
    if (probe->watchFd >= 0 && probe->renamedAt >= start)
        printSample(step, "rename_ms", probe->renamedAt - start);
    return 1;
}

// Until the region of the newest window shows more than one colour.
static int shownStep(struct Probe *probe, const struct Step *step)
{
    const Window window = probe->painted[probe->paintedCount - 1];
    const struct Region region = regionOf(probe, step, window);
    const double deadline = nowMs() + (double)probe->timeoutMs;
    while (nowMs() < deadline) {
        XImage *image = grab(probe->display, window, region);
        const int shown = image && manyColours(image);
        if (image)
            XDestroyImage(image);
        if (shown)
            return 1;
        idle(probe, 10);
    }
    fprintf(stderr, "xprobe: the region never showed anything\n");
    return 0;
}

static int execStep(const struct Step *step)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = nowMs();
    pid_t pid = 0;
    int status = 0;
    const int failed = posix_spawn(&pid, step->argv[0], &actions, NULL, step->argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "xprobe: %s failed\n", step->argv[0]);
        return 0;
    }
    if (strcmp(step->name, "-") != 0)
        printSample(step, "ms", nowMs() - start);
    return 1;
}

int runSteps(struct Probe *probe, int repeat)
{
    for (int round = 0; round < repeat; ++round) {
        for (int i = 0; i < stepCount; ++i) {
            const struct Step *step = &steps[i];
            if (step->action == kExec || step->action == kShown) {
                if (!(step->action == kExec ? execStep(step) : shownStep(probe, step)))
                    return 0;
            } else if (strcmp(step->name, "-") == 0) {
                act(probe, step, probe->painted[probe->paintedCount - 1]);
                idle(probe, 300);
            } else if (!timeStep(probe, step)) {
                return 0;
            }
        }
    }
    return 1;
}
