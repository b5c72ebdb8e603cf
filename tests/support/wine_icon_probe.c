/* Usage: wine_icon_probe FILE.ico SIDE DEPTH BACKGROUND OUT.raw
   Draws the image of an icon file of that side and depth (its directory's bit count) as Windows'
   loader draws it: CreateIconFromResourceEx, then DrawIconEx over the background (hex, as a
   32-bit DIB pixel 0x00RRGGBB). Writes the pixels to OUT.raw as BGRA rows, top first. Exits 0
   when it drew, another code naming the step that failed. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>
int main(int argc, char** argv) {
    if (argc < 6)
        return 2;
    FILE* f = fopen(argv[1], "rb");
    if (!f)
        return 3;
    static BYTE file[1 << 22];
    size_t n = fread(file, 1, sizeof file, f);
    fclose(f);
    int side = atoi(argv[2]), depth = atoi(argv[3]);
    WORD count = *(WORD*)(file + 4);
    int pick = -1;
    for (int i = 0; i < count; ++i) {
        BYTE* e = file + 6 + 16 * i;
        int w = e[0] ? e[0] : 256, bits = *(WORD*)(e + 6);
        if (w == side && bits == depth)
            pick = i;
    }
    if (pick < 0)
        return 4;
    BYTE* e = file + 6 + 16 * pick;
    DWORD size = *(DWORD*)(e + 8), offset = *(DWORD*)(e + 12);
    if (offset + size > n)
        return 5;
    HICON icon = CreateIconFromResourceEx(file + offset, size, TRUE, 0x00030000, side, side, 0);
    if (!icon)
        return 6;
    BITMAPINFO bi = {0};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = side;
    bi.bmiHeader.biHeight = -side;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits;
    HDC dc = CreateCompatibleDC(0);
    HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, 0, 0);
    SelectObject(dc, dib);
    DWORD ground = strtoul(argv[4], 0, 16);
    for (int i = 0; i < side * side; ++i)
        ((DWORD*)bits)[i] = ground;
    DrawIconEx(dc, 0, 0, icon, side, side, 0, 0, DI_NORMAL);
    GdiFlush();
    FILE* out = fopen(argv[5], "wb");
    if (!out)
        return 7;
    fwrite(bits, 4, side * side, out);
    fclose(out);
    return 0;
}
