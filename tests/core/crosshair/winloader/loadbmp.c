/* Loads one bitmap file the way the game's own Windows code does and says
 * on one line what came of it:
 *   loaded WxH BPP   a picture with at least one pixel drawn
 *   empty WxH BPP    a picture handed back with none of its pixels drawn
 *   refused          no picture
 *   crashed          an access violation inside the loader
 * Built with MinGW-w64 and run under Wine by the tests; no Qt. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

static LONG WINAPI reportCrash(EXCEPTION_POINTERS *info)
{
    (void)info;
    fputs("crashed\n", stdout);
    fflush(stdout);
    ExitProcess(3);
    return EXCEPTION_EXECUTE_HANDLER;
}

/* Whether any byte of the picture's pixels was written: a DIB section
 * starts out all zero. */
static int anyPixelDrawn(const DIBSECTION *dib)
{
    const unsigned char *bits = dib->dsBm.bmBits;
    const size_t count = (size_t)dib->dsBm.bmWidthBytes * (size_t)dib->dsBm.bmHeight;
    for (size_t i = 0; i < count; ++i)
        if (bits[i] != 0)
            return 1;
    return 0;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fputs("usage: loadbmp FILE\n", stderr);
        return 2;
    }
    /* Only what nothing else handles: the game has no handler of its own. */
    SetUnhandledExceptionFilter(reportCrash);
    HANDLE image = LoadImageW(NULL, argv[1], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    DIBSECTION dib;
    if (!image || GetObjectW(image, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits) {
        fputs("refused\n", stdout);
        return 1;
    }
    printf("%s %ldx%ld %d\n", anyPixelDrawn(&dib) ? "loaded" : "empty", dib.dsBmih.biWidth, labs(dib.dsBmih.biHeight),
           dib.dsBmih.biBitCount);
    DeleteObject(image);
    return 0;
}
