#pragma once

// What xprobe's parts share: the probe's state, and the ways it reads the
// program's windows and drives them.
#include <X11/Xlib.h>

enum { kMaxWindows = 256 };

struct Region
{
    int x, y, width, height;
};

struct Probe
{
    Display *display;
    Window root;
    int damageEvent;
    long timeoutMs;
    // The program's windows in the order they were first painted.
    Window painted[kMaxWindows];
    int paintedCount;
    Window mapped[kMaxWindows];
    int mappedCount;
    Window created[kMaxWindows];
    int createdCount;
    // Pings to one window while a step runs, one at a time, 2 ms apart.
    Atom protocols;
    Atom ping;
    Window pinged;
    double pingSentAt; // -1 when none is out
    double nextPingAt;
    double longestPing;
    // With --watch: an inotify descriptor on a folder, and when a file was
    // last renamed to `watchedName` in it (-1 for not since it was reset).
    int watchFd;
    const char *watchedName;
    double renamedAt;
    // Whether a popup (a menu, a tool tip) is left out of the windows a
    // step waits for: set when it waits for a window of the program's own.
    int skipPopups;
};

double nowMs(void);
XImage *grab(Display *display, Window window, struct Region area);
int differs(XImage *a, XImage *b);
int manyColours(XImage *image);
int nextEvent(struct Probe *probe, XEvent *event, double deadline);
Window track(struct Probe *probe, const XEvent *event, int mappedToo);
double waitNewWindowPainted(struct Probe *probe);
double waitRegionChanged(struct Probe *probe, Window window, struct Region region, XImage *before);
void idle(struct Probe *probe, double ms);
void pressKey(struct Probe *probe, Window window, KeySym key);
void click(struct Probe *probe, Window window, int x, int y, unsigned button);
void startPings(struct Probe *probe, Window window);
double endPings(struct Probe *probe);

// The steps of --step, in xprobesteps.c: 0 when one failed.
int addStep(const char *spec, struct Region region, double settleMs);
int runSteps(struct Probe *probe, int repeat);
