// Drives a program from outside as a player would, through XTest, and sees
// its frames arrive through XDamage, each confirmed by reading the pixels
// back: what the player feels, with no hook in the program.
//
//   xprobe [--proceed-after=MS] [--click=X,Y --region=X,Y,W,H [--down]
//          [--browse=STEPS,MS]] [--timeout=MS] -- PROGRAM ARGS...
//
// Starts PROGRAM and prints, as key=value lines in milliseconds:
//   first_ms    the spawn to its first window's first frame (a frame that
//               holds more than one colour: not the bare background)
//   second_ms   with --proceed-after: MS after that frame Return is pressed
//               (the focused button); the key to the next window's frame
//   click_ms    with --click: a click at X,Y of the newest window until the
//               region (in the same window's coordinates) shows a change
//   down_ms     with --down: then the Down key until the region changes again
//   down_wait_ms  meanwhile, the longest the window left a _NET_WM_PING
//               unanswered: how long any input waited for its event loop
//   browse_shown, browse_dropped, browse_longest_ms  with --browse: then
//               Down pressed STEPS times, one every MS as a held key
//               repeats; a step is shown when the region changes before
//               the next key, dropped when it does not
// then, with --step (see xprobesteps.c), each step of the list in turn,
// the whole list --repeat times, and ends the program. Exit status 1 when
// a step times out. A stand-alone C tool, its steps sharing one event
// loop; this file holds the loop and the fixed steps.
#define _GNU_SOURCE
#include "xprobe.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

static int contains(const Window *list, int count, Window window)
{
    for (int i = 0; i < count; ++i) {
        if (list[i] == window)
            return 1;
    }
    return 0;
}

// An application's window has a WM_CLASS; the window manager's frames have none.
static int isApplicationWindow(Display *display, Window window)
{
    XClassHint hint;
    if (!XGetClassHint(display, window, &hint))
        return 0;
    const int openbox = hint.res_class && strcmp(hint.res_class, "Openbox") == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return !openbox;
}

// The pixels of `area`, or NULL if the window cannot be read (not viewable).
XImage *grab(Display *display, Window window, struct Region area)
{
    return XGetImage(display, window, area.x, area.y, (unsigned)area.width, (unsigned)area.height, AllPlanes, ZPixmap);
}

int manyColours(XImage *image)
{
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height; y += 2) {
        for (int x = 0; x < image->width; x += 2) {
            if (XGetPixel(image, x, y) != first)
                return 1;
        }
    }
    return 0;
}

int differs(XImage *a, XImage *b)
{
    const size_t bytes = (size_t)a->bytes_per_line * (size_t)a->height;
    return bytes != (size_t)b->bytes_per_line * (size_t)b->height || memcmp(a->data, b->data, bytes) != 0;
}

// Waits for the next event, or until `deadline`; 0 on timeout.
static void sendPing(struct Probe *probe)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = probe->pinged;
    event.xclient.message_type = probe->protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)probe->ping;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = (long)probe->pinged;
    XSendEvent(probe->display, probe->pinged, False, NoEventMask, &event);
    XFlush(probe->display);
    probe->pingSentAt = nowMs();
}

// Notes when the watched name was renamed into the watched folder.
static void readWatch(struct Probe *probe)
{
    const double at = nowMs();
    char buffer[4096] __attribute__((aligned(__alignof__(struct inotify_event))));
    const ssize_t length = read(probe->watchFd, buffer, sizeof buffer);
    for (ssize_t offset = 0; offset < length;) {
        const struct inotify_event *event = (const struct inotify_event *)(buffer + offset);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && strcmp(event->name, probe->watchedName) == 0)
            probe->renamedAt = at;
        offset += (ssize_t)(sizeof *event + event->len);
    }
}

int nextEvent(struct Probe *probe, XEvent *event, double deadline)
{
    while (!XPending(probe->display)) {
        if (probe->pinged != None && probe->pingSentAt < 0 && nowMs() >= probe->nextPingAt)
            sendPing(probe);
        double left = deadline - nowMs();
        if (probe->pinged != None && probe->pingSentAt < 0 && probe->nextPingAt - nowMs() < left)
            left = probe->nextPingAt - nowMs();
        if (left <= 0 && nowMs() < deadline)
            continue;
        if (left <= 0)
            return 0;
        // An answer to a ping can sit unread behind a reply read meanwhile
        // (the pixels): while one is out, look at least every millisecond.
        if (probe->pinged != None && probe->pingSentAt >= 0 && left > 1)
            left = 1;
        const int fd = ConnectionNumber(probe->display);
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        if (probe->watchFd >= 0)
            FD_SET(probe->watchFd, &ready);
        const time_t seconds = (time_t)(left / 1e3);
        struct timeval wait = {seconds, (suseconds_t)((left - (double)seconds * 1e3) * 1e3)};
        const int highest = probe->watchFd > fd ? probe->watchFd : fd;
        if (select(highest + 1, &ready, NULL, NULL, &wait) > 0 && probe->watchFd >= 0
            && FD_ISSET(probe->watchFd, &ready))
            readWatch(probe);
    }
    XNextEvent(probe->display, event);
    return 1;
}

// Follows windows as they are made and mapped; damage is watched from the
// making on. Returns the window a damage event is for, or None; with
// `mappedToo`, also the window a map is for: a program quick enough to
// paint before the damage watch was in place has painted by the time its
// map is read, since the watch was asked for before the map was read.
Window track(struct Probe *probe, const XEvent *event, int mappedToo)
{
    if (event->type == CreateNotify) {
        const Window window = event->xcreatewindow.window;
        XSelectInput(probe->display, window, StructureNotifyMask);
        XDamageCreate(probe->display, window, XDamageReportRawRectangles);
        XFlush(probe->display);
        if (probe->createdCount < kMaxWindows)
            probe->created[probe->createdCount++] = window;
    } else if (event->type == MapNotify) {
        if (probe->mappedCount < kMaxWindows && !contains(probe->mapped, probe->mappedCount, event->xmap.window))
            probe->mapped[probe->mappedCount++] = event->xmap.window;
        return mappedToo ? event->xmap.window : None;
    } else if (event->type == ClientMessage && event->xclient.message_type == probe->protocols
               && (Atom)event->xclient.data.l[0] == probe->ping && (Window)event->xclient.data.l[2] == probe->pinged
               && probe->pingSentAt >= 0) {
        const double now = nowMs();
        if (now - probe->pingSentAt > probe->longestPing)
            probe->longestPing = now - probe->pingSentAt;
        probe->pingSentAt = -1;
        probe->nextPingAt = now + 2;
    } else if (event->type == probe->damageEvent + XDamageNotify) {
        return ((const XDamageNotifyEvent *)event)->drawable;
    }
    return None;
}

// Whether `window` is a viewable window of the program's showing a frame.
static int showsFrame(struct Probe *probe, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe->display, window, &attributes) || attributes.map_state != IsViewable
        || (probe->skipPopups && attributes.override_redirect) || !isApplicationWindow(probe->display, window))
        return 0;
    const struct Region area = {0, 0, attributes.width, attributes.height};
    XImage *image = grab(probe->display, window, area);
    const int shown = image && manyColours(image);
    if (image)
        XDestroyImage(image);
    return shown;
}

// The moment a window of the program not seen painted before shows its
// first frame; -1 on timeout. Damage and maps say when to look; when the
// program was quicker than the watch set on its window (a map or a frame
// before it), looking every 2 ms while nothing comes still finds it.
double waitNewWindowPainted(struct Probe *probe)
{
    const double deadline = nowMs() + (double)probe->timeoutMs;
    while (nowMs() < deadline) {
        XEvent event;
        const double until = nowMs() + 2 < deadline ? nowMs() + 2 : deadline;
        Window window = None;
        if (nextEvent(probe, &event, until)) {
            window = track(probe, &event, 1);
            if (window == None || !contains(probe->mapped, probe->mappedCount, window))
                continue;
        }
        const double at = nowMs();
        for (int i = 0; i < probe->createdCount; ++i) {
            const Window candidate = window != None ? window : probe->created[i];
            if (!contains(probe->painted, probe->paintedCount, candidate) && probe->paintedCount < kMaxWindows
                && showsFrame(probe, candidate)) {
                probe->painted[probe->paintedCount++] = candidate;
                return at;
            }
            if (window != None)
                break;
        }
    }
    return -1;
}

// The moment `region` of `window` first differs from `before`; -1 on timeout.
double waitRegionChanged(struct Probe *probe, Window window, struct Region region, XImage *before)
{
    const double deadline = nowMs() + (double)probe->timeoutMs;
    XEvent event;
    while (nextEvent(probe, &event, deadline)) {
        const double at = nowMs();
        if (track(probe, &event, 0) != window)
            continue;
        const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
        if (damage->area.x >= region.x + region.width || damage->area.y >= region.y + region.height
            || damage->area.x + damage->area.width <= region.x || damage->area.y + damage->area.height <= region.y)
            continue;
        XImage *now = grab(probe->display, window, region);
        const int changed = now && differs(now, before);
        if (now)
            XDestroyImage(now);
        if (changed)
            return at;
    }
    return -1;
}

// Lets the events of `ms` pass, keeping track of windows meanwhile.
void idle(struct Probe *probe, double ms)
{
    const double deadline = nowMs() + ms;
    XEvent event;
    while (nextEvent(probe, &event, deadline))
        track(probe, &event, 0);
}

void pressKey(struct Probe *probe, Window window, KeySym key)
{
    XSetInputFocus(probe->display, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(probe->display, key);
    XTestFakeKeyEvent(probe->display, code, True, CurrentTime);
    XTestFakeKeyEvent(probe->display, code, False, CurrentTime);
    XFlush(probe->display);
}

void click(struct Probe *probe, Window window, int x, int y, unsigned button)
{
    int rootX = 0;
    int rootY = 0;
    Window child;
    XTranslateCoordinates(probe->display, window, probe->root, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(probe->display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(probe->display, button, True, CurrentTime);
    XTestFakeButtonEvent(probe->display, button, False, CurrentTime);
    XFlush(probe->display);
}

// Pings `window` every 2 ms from now on, until endPings.
void startPings(struct Probe *probe, Window window)
{
    probe->pinged = window;
    probe->pingSentAt = -1;
    probe->nextPingAt = nowMs();
    probe->longestPing = 0;
}

// The longest a ping was left unanswered since startPings, one still out
// included.
double endPings(struct Probe *probe)
{
    const double now = nowMs();
    if (probe->pingSentAt >= 0 && now - probe->pingSentAt > probe->longestPing)
        probe->longestPing = now - probe->pingSentAt;
    probe->pinged = None;
    return probe->longestPing;
}

static void leftClick(struct Probe *probe, Window window, int x, int y)
{
    click(probe, window, x, y, 1);
}

// Windows come and go while they are looked at: a window destroyed
// meanwhile makes its request fail, which only means it shows nothing.
static int ignoreError(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

// --watch=FOLDER/NAME: renames to NAME in FOLDER are noted from now on.
static int watchFolder(struct Probe *probe, const char *path)
{
    static char folder[4096];
    const char *slash = strrchr(path, '/');
    if (!slash || (size_t)(slash - path) >= sizeof folder) {
        fprintf(stderr, "xprobe: --watch wants FOLDER/NAME\n");
        return 0;
    }
    memcpy(folder, path, (size_t)(slash - path));
    folder[slash - path] = '\0';
    probe->watchedName = slash + 1;
    probe->watchFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (probe->watchFd < 0 || inotify_add_watch(probe->watchFd, folder, IN_MOVED_TO) < 0) {
        fprintf(stderr, "xprobe: cannot watch %s\n", folder);
        return 0;
    }
    return 1;
}

static pid_t child = 0;

static int finish(int status)
{
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, NULL, 0);
    }
    return status;
}

// Runs one timed step: prints KEY=MS, or says it timed out.
static int report(const char *key, double from, double to)
{
    if (to < 0) {
        fprintf(stderr, "xprobe: %s timed out\n", key);
        return 0;
    }
    printf("%s=%.3f\n", key, to - from);
    fflush(stdout);
    return 1;
}

// Waits for `region` to change after `act` ran on `window`; prints KEY,
// and with `waitKey` the longest the window left a ping unanswered meanwhile.
static int timeChange(struct Probe *probe, const char *key, const char *waitKey, Window window, struct Region region,
                      void (*act)(struct Probe *, Window, int, int), int x, int y)
{
    idle(probe, 300);
    XImage *before = grab(probe->display, window, region);
    if (!before) {
        fprintf(stderr, "xprobe: cannot read the region\n");
        return 0;
    }
    const double start = nowMs();
    if (waitKey)
        startPings(probe, window);
    act(probe, window, x, y);
    int ok = report(key, start, waitRegionChanged(probe, window, region, before));
    XDestroyImage(before);
    if (waitKey) {
        const double longest = endPings(probe);
        ok = ok && report(waitKey, 0, longest);
    }
    return ok;
}

// Down held for `steps` repeats `intervalMs` apart: how many of them showed
// a new picture before the next came, and the longest any took to show.
static int browse(struct Probe *probe, Window window, struct Region region, int steps, double intervalMs)
{
    idle(probe, 300);
    int shown = 0;
    double longest = 0;
    for (int step = 0; step < steps; ++step) {
        XImage *before = grab(probe->display, window, region);
        if (!before)
            return 0;
        const double start = nowMs();
        pressKey(probe, window, XK_Down);
        const long timeout = probe->timeoutMs;
        probe->timeoutMs = (long)intervalMs;
        const double at = waitRegionChanged(probe, window, region, before);
        probe->timeoutMs = timeout;
        XDestroyImage(before);
        if (at >= 0) {
            ++shown;
            if (at - start > longest)
                longest = at - start;
            idle(probe, start + intervalMs - nowMs());
        }
    }
    printf("browse_shown=%d\nbrowse_dropped=%d\nbrowse_longest_ms=%.3f\n", shown, steps - shown, longest);
    fflush(stdout);
    return 1;
}

static void pressDown(struct Probe *probe, Window window, int x, int y)
{
    (void)x;
    (void)y;
    pressKey(probe, window, XK_Down);
}

int main(int argc, char **argv)
{
    double proceedAfter = -1;
    int clickX = -1;
    int clickY = -1;
    int down = 0;
    int browseSteps = 0;
    double browseMs = 0;
    struct Region region = {0, 0, 0, 0};
    long timeoutMs = 20000;
    double settleMs = 0;
    int repeat = 1;
    int steps = 0;
    const char *watched = NULL;
    int first = 1;
    for (; first < argc && strcmp(argv[first], "--") != 0; ++first) {
        const char *arg = argv[first];
        if (strncmp(arg, "--proceed-after=", 16) == 0)
            proceedAfter = atof(arg + 16);
        else if (sscanf(arg, "--click=%d,%d", &clickX, &clickY) == 2)
            ;
        else if (sscanf(arg, "--region=%d,%d,%d,%d", &region.x, &region.y, &region.width, &region.height) == 4)
            ;
        else if (strcmp(arg, "--down") == 0)
            down = 1;
        else if (sscanf(arg, "--browse=%d,%lf", &browseSteps, &browseMs) == 2)
            ;
        else if (strncmp(arg, "--timeout=", 10) == 0)
            timeoutMs = atol(arg + 10);
        else if (strncmp(arg, "--settle=", 9) == 0)
            settleMs = atof(arg + 9);
        else if (strncmp(arg, "--repeat=", 9) == 0)
            repeat = atoi(arg + 9);
        else if (strncmp(arg, "--watch=", 8) == 0)
            watched = arg + 8;
        else if (strncmp(arg, "--step=", 7) == 0) {
            if (!addStep(arg + 7, region, settleMs))
                return 2;
            steps = 1;
        } else
            break;
    }
    if (first + 1 >= argc || strcmp(argv[first], "--") != 0 || (clickX >= 0 && region.width <= 0)) {
        fprintf(stderr,
                "usage: %s [--proceed-after=MS] [--click=X,Y --region=X,Y,W,H [--down] [--browse=STEPS,MS]] "
                "[--watch=FOLDER/NAME] [[--region=X,Y,W,H] [--settle=MS] --step=NAME:ACTION:ARG]... [--repeat=N] "
                "[--timeout=MS] -- PROGRAM ARGS...\n",
                argv[0]);
        return 2;
    }

    struct Probe probe = {0};
    probe.display = XOpenDisplay(NULL);
    int damageError = 0;
    int major = 0;
    int minor = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    if (!probe.display || !XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError)
        || !XTestQueryExtension(probe.display, &xtestEvent, &xtestError, &major, &minor)) {
        fprintf(stderr, "xprobe: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    probe.root = DefaultRootWindow(probe.display);
    probe.timeoutMs = timeoutMs;
    probe.protocols = XInternAtom(probe.display, "WM_PROTOCOLS", False);
    probe.ping = XInternAtom(probe.display, "_NET_WM_PING", False);
    probe.pinged = None;
    probe.pingSentAt = -1;
    probe.watchFd = -1;
    probe.renamedAt = -1;
    if (watched && !watchFolder(&probe, watched))
        return 2;
    // Qt answers a ping to the root window for StructureNotify listeners.
    XSelectInput(probe.display, probe.root, SubstructureNotifyMask | StructureNotifyMask);
    XSync(probe.display, False);

    // What the program prints is none of ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double spawned = nowMs();
    const int failed = posix_spawn(&child, argv[first + 1], &actions, NULL, argv + first + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        fprintf(stderr, "xprobe: cannot start %s\n", argv[first + 1]);
        return 2;
    }
    if (!report("first_ms", spawned, waitNewWindowPainted(&probe)))
        return finish(1);
    if (proceedAfter >= 0) {
        idle(&probe, proceedAfter);
        const double pressed = nowMs();
        pressKey(&probe, probe.painted[0], XK_Return);
        if (!report("second_ms", pressed, waitNewWindowPainted(&probe)))
            return finish(1);
    }
    if (clickX >= 0) {
        const Window target = probe.painted[probe.paintedCount - 1];
        if (!timeChange(&probe, "click_ms", NULL, target, region, leftClick, clickX, clickY)
            || (down && !timeChange(&probe, "down_ms", "down_wait_ms", target, region, pressDown, 0, 0))
            || (browseSteps > 0 && !browse(&probe, target, region, browseSteps, browseMs)))
            return finish(1);
    }
    if (steps && !runSteps(&probe, repeat))
        return finish(1);
    XCloseDisplay(probe.display);
    return finish(0);
}
