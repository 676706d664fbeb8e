// The hidden-lines mark as both editions' painters draw it: its place under the row, its length
// and its thickness in HEX view, read back from a bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include "edit/win32/hiddenmark.h"

namespace {

TEST(HiddenMark, UnderThePrefixTwoPixelsUpOrFiveAndThickInHexView) {
    const COLORREF kMark = RGB(200, 0, 0), kBack = RGB(255, 255, 255);
    struct Case {
        const char* what;
        int prefixWidth, hexMode;
        int markedY;    // -1: nothing drawn
        int secondY;    // the second pixel row of a thick mark, -1 for none
    } cases[] = {
        {"a line two pixels above the row's bottom", 9, 0, 38, -1},
        {"HEX view: five pixels above it, two thick", 9, 1, 35, 36},
        {"a prefix of one column: no mark", 1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bm = CreateCompatibleBitmap(screen, 80, 60);
        ReleaseDC(nullptr, screen);
        ASSERT_TRUE(dc && bm) << c.what;
        HGDIOBJ old = SelectObject(dc, bm);
        RECT all = {0, 0, 80, 60};
        HBRUSH back = CreateSolidBrush(kBack);
        FillRect(dc, &all, back);
        DeleteObject(back);
        HiddenMarkDraw(dc, kMark, c.prefixWidth, c.hexMode, 40, 50);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool on = GetPixel(dc, x, y) == kMark;
                const bool want = (y == c.markedY || y == c.secondY) && x >= 4 && x < 50;
                if (on != want) ADD_FAILURE() << c.what << ": pixel " << x << "," << y;
            }
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
    }
}

}  // namespace
