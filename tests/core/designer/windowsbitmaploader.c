/* Loads each bitmap named on the command line with Windows' own loader, as
 * a game on Windows (or under Wine) loads its crosshair, and prints its
 * width, height and bits per pixel, then every pixel as RRGGBB, a row a
 * line, the top row first; "refused" when the loader does not take it.
 * Built with MinGW and run under Wine by tst_designerwindows. */
#include <stdio.h>
#include <windows.h>

static void describe(const wchar_t *path)
{
    HBITMAP bitmap = (HBITMAP)LoadImageW(NULL, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!bitmap) {
        printf("refused\n");
        return;
    }
    DIBSECTION dib;
    GetObjectW(bitmap, sizeof dib, &dib);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    printf("%ld %ld %d\n", dib.dsBm.bmWidth, dib.dsBm.bmHeight, dib.dsBm.bmBitsPixel);
    for (LONG y = 0; y < dib.dsBm.bmHeight; ++y) {
        for (LONG x = 0; x < dib.dsBm.bmWidth; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            printf("%s%02x%02x%02x", x ? " " : "", GetRValue(c), GetGValue(c), GetBValue(c));
        }
        printf("\n");
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

int wmain(int argc, wchar_t **argv)
{
    for (int i = 1; i < argc; ++i)
        describe(argv[i]);
    return 0;
}
