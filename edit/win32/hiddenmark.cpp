// The hidden-lines mark under an edit row.
#include "edit/win32/hiddenmark.h"

void HiddenMarkDraw(HDC dc, COLORREF colour, int prefixWidth, int hexMode, int rowBottom, int right) {
    if (prefixWidth <= 1) return;
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    if (!pen) return;
    HGDIOBJ old = SelectObject(dc, pen);
    const int y = rowBottom - (hexMode ? 5 : 2);
    MoveToEx(dc, 4, y, nullptr);
    LineTo(dc, right, y);
    if (hexMode) {
        // Under a hex group the mark is two pixels thick.
        MoveToEx(dc, 4, y + 1, nullptr);
        LineTo(dc, right, y + 1);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}
