// The screen painter: the one place that draws into the main window.
#include "tobel/core/paint_te.h"

#include <cassert>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "edit/lineprim.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/paint.h"
#include "edit/win32/hiddenmark.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

static const struct {
    const char* name;
    COLORREF rgb;
} kOutline[] = {
    {"Red", RGB(255, 0, 0)},       {"Green", RGB(0, 255, 0)}, {"Blue", RGB(0, 0, 255)},
    {"White", RGB(255, 255, 255)}, {"Black", RGB(0, 0, 0)},   {"Gray", RGB(128, 128, 128)},
};

int OutlineColourNumber(const char* name) {
    for (int i = 0; i < 6; i++)
        if (name && !strcmp(name, kOutline[i].name)) return i + 1;
    return 0;
}

const char* OutlineColourName(int number) { return number >= 1 && number <= 6 ? kOutline[number - 1].name : ""; }

// The outline colour's RGB; an unknown name draws in gray, the default outline colour.
static COLORREF OutlineColourRgb(int number) { return number >= 1 && number <= 6 ? kOutline[number - 1].rgb : RGB(128, 128, 128); }

int OutlineColourResolve(int number, COLORREF labelBg, COLORREF inputBg, int* switched) {
    *switched = 0;
    if (number < 1 || number > 6) number = 6;
    for (int guard = 0; guard < 6; guard++) {
        COLORREF c = OutlineColourRgb(number);
        if (c != labelBg && c != inputBg) break;
        number = number == 6 ? 1 : number + 1;
        *switched = 1;
    }
    return number;
}

void OutlineColourCheck(SessionContext* s) {
    char before[16];
    StrCopyField(before, VarGet(s, "ZOUTLINECOLOR"));
    int switched;
    int n = OutlineColourResolve(OutlineColourNumber(before), PaletteRgb(s, ElemBg(ELEM_DIALOGLABEL)),
                                 PaletteRgb(s, ElemBg(ELEM_DIALOGINPUT)), &switched);
    VarPut(s, "ZOUTLINECOLOR", OutlineColourName(n));
    if (switched)
        MsgShowTeF(s, "PAINTEVENT5",
                   "Outline color '%s' may not match dialog background or input background.\n\nOutline color switched "
                   "to '%s'.\n\nSee OPTIONS, item DISPLAY, field 'OutlineColor', to make change permanent.",
                   before, OutlineColourName(n));
}

void PaintRowsFor(int updateTop, int updateBottom, int rows, int lineHeight, int menuBar, int* first, int* last) {
    *first = 1;
    *last = 0;
    if (rows < 1 || lineHeight < 1) return;
    int top = updateTop < 1 ? 1 : updateTop;
    int bottom = updateBottom > rows * lineHeight ? rows * lineHeight : updateBottom;
    if (top > rows * lineHeight) {  // wholly below the last row: everything
        *first = 1;
        *last = rows;
        return;
    }
    *first = (top - 1) / lineHeight + 1;
    *last = bottom >= 1 ? (bottom - 1) / lineHeight + 1 : rows;
    if (*first == 2 && menuBar) *first = 1;
}

int ScrollThumbOffset(int64_t track, int64_t index, int64_t count) {
    if (index <= 0 || count <= 0 || track <= 0) return 1;
    int64_t p = track * index / count;
    if (p > track) p = track;
    return p < 2 ? 1 : static_cast<int>(p);
}

void ScrollThumbPlace(int y1, int H, int arrow, int offset, int* top, int* bottom) {
    *top = y1 + 1 + arrow + offset;
    *bottom = *top + 5;
    int limit = y1 + H - arrow - 1;
    if (*bottom >= limit) {
        int up = *bottom - limit + 1;
        *top -= up;
        *bottom -= up;
    }
}

int GapStripWanted(int lastRun, int flistPanel, int bottomBand, int row, int firstEditRow, int col) {
    if (lastRun) return bottomBand || (flistPanel && row > firstEditRow + 2 && col > 4);
    return flistPanel && row > firstEditRow + 3 && col > 4 && !bottomBand;
}

int EditThumbOffset(EditRecord* e, int track) {
    LineRecord* top = e ? e->frame[0] : nullptr;
    if (!top || top->type == LINE_TOP) return 1;
    if (top->type == LINE_BOTTOM) return track < 1 ? 1 : track;
    LineRecord* l = top;
    while (l && l->type != LINE_DATA) l = l->next;
    if (!l || LineNumberOf(e, l) < 2) return 1;
    return ScrollThumbOffset(track, l->lineNumber, EditLastNumber(e));
}

// A fill with the device context's own brush in the colour: no brush is made for it.
static void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
    if (r <= l || b <= t) return;
    RECT rc = {l, t, r, b};
    SetDCBrushColor(dc, c);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A run's text over its opaque cells. Plain ASCII, the common case, goes out as it is in wide
// characters (the same glyphs) without the conversion that ExtTextOutA makes on every call; other
// bytes go through the code page.
static void RunTextOut(HDC dc, int x, int y, const RECT* cells, const char* text, int n) {
    assert(n >= 0 && n <= PANEL_MAX_COLS);
    WCHAR wide[PANEL_MAX_COLS + 1];
    int i = 0;
    while (i < n && !(static_cast<unsigned char>(text[i]) & 0x80)) {
        wide[i] = static_cast<WCHAR>(static_cast<unsigned char>(text[i]));
        ++i;
    }
    if (i == n)
        ExtTextOutW(dc, x, y, ETO_OPAQUE, cells, wide, static_cast<UINT>(n), nullptr);
    else
        ExtTextOutA(dc, x, y, ETO_OPAQUE, cells, text, static_cast<UINT>(n), nullptr);
}

static void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

int FieldEffectRowGap(const char* effect) {
    static const struct {
        const char* name;
        int gap;
    } kEffects[] = {{"3Dimensional", 5}, {"OpenOutline", 4}, {"TightOutline", 1}, {"None", 0}};
    for (const auto& e : kEffects)
        if (effect && !strcmp(effect, e.name)) return e.gap;
    return -1;
}

void FieldEffectApply(SessionContext* s) {
    const int gap = FieldEffectRowGap(VarGet(s, "ZFIELDEFFECT"));
    if (gap >= 0) Te()->rowGap = gap;
}

void PanelPaint(SessionContext* s) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    if (!p || !PanelStackTop() || !s->mainWindow) return;
    const char fe = *VarGet(s, "ZFIELDEFFECT");
    if (fe == 'O' || fe == 'T' || fe == 'N' || p->scrollBar) OutlineColourCheck(s);
    RECT upd;
    if (!GetUpdateRect(s->mainWindow, &upd, FALSE)) return;
    int first, last;
    PaintRowsFor(upd.top, upd.bottom, p->rowCount, TeLineHeight(), p->chromeLayout == 2, &first, &last);
    if (first > last) return;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(s->mainWindow, &ps);
    RECT client;
    GetClientRect(s->mainWindow, &client);
    PanelPaintRows(s, dc, first, last, client.bottom);
    EndPaint(s->mainWindow, &ps);
}

// The edit band's fills beside the text of its rows first..last, the same on every row and so drawn
// once for all of them: before the text (voids 0), the row gaps above the prefix and the data area
// (not above the first edit row); after it (voids 1), the void beyond the record length (from the
// text's top on the first edit row) and the margin after the row width (under the scroll bar).
static void EditBandFills(SessionContext* s, HDC dc, EditRecord* e, int first, int last, int W, int a, int a2,
                          int voids) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    const int cw = t->charWidth, lh = t->charHeight + t->rowGap;
    const int pw = e->prefixWidth > 0 ? e->prefixWidth : 0;
    int D, V;
    EditFillWidths(W, pw, e->horizOffset, EditMaxRecLen(e), &D, &V);
    const int bottom = last * lh;
    if (voids) {
        Fill(dc, W * cw + 2, (first - 1) * lh, p->cols * cw + 3, bottom, PaletteRgb(s, ElemBg(ELEM_DIALOGLABEL)));
        if (V > 0) {
            const int top = (first - 1) * lh + (first == p->firstEditRow ? t->rowGap : 0);
            const int left = cw * (pw + D) - a + 2;
            Fill(dc, left, top, left + V * cw + a2, bottom, PaletteRgb(s, ElemBg(ELEM_VOIDAREA)));
        }
        return;
    }
    const int r0 = first > p->firstEditRow ? first : p->firstEditRow + 1;
    if (t->rowGap <= 0 || r0 > last) return;
    const int top = (r0 - 1) * lh;
    if (pw > 0) Fill(dc, 2, top, cw * pw + 2, bottom, PaletteRgb(s, ElemBg(ELEM_LINENUMBERS)));
    const int left = cw * pw - a + 2;
    Fill(dc, left, top, left + D * cw + a2, bottom, PaletteRgb(s, ElemBg(e->mode == 'B' ? ELEM_BROWSETEXT : ELEM_EDITTEXT)));
}

void PanelPaintRows(SessionContext* s, HDC dc, int first, int last, int clientHeight) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    PanelStackEntry* topEntry = PanelStackTop();
    if (!p || !topEntry) return;
    const char* kind = topEntry->kind;
    // An edit panel shows an edit with its profile; a File List panel the current File List.
    EditRecord* edit = !strcmp(kind, "task") && topEntry->edit && topEntry->edit->profile ? topEntry->edit : nullptr;
    const bool flistPanel = !strcmp(kind, "filelist");
    int64_t flistTop = 0, flistLines = 0;  // where the File List's rows stand in its list
    const bool flist = flistPanel && CallFListScrollPosTe(&flistTop, &flistLines);
    const char fe = *VarGet(s, "ZFIELDEFFECT");
    const int cw = t->charWidth, ch = t->charHeight, g = t->rowGap, lh = ch + g;
    const int C = p->cols, R = p->rowCount;
    // The fills of the row gaps and the void area reach a pixel further out where the face's
    // characters overhang their cells.
    const int a = LeadingWiden(g, VarGet(s, "ZFONT.DISPLAY"), 1);
    const int a2 = a == 1 ? a + 1 : a;  // the right reach of a widened fill
    const RECT client = {0, 0, C * cw + 4, clientHeight};
    // The painted rows of an edit's band, and its row width.
    const int band0 = first > p->firstEditRow ? first : p->firstEditRow;
    const int band1 = last < p->lastEditRow ? last : p->lastEditRow;
    const int bandWidth = EditRowWidthTe(p);
    HGDIOBJ oldFont = SelectObject(dc, t->displayFont ? t->displayFont : GetStockObject(SYSTEM_FIXED_FONT));
    // The outline colour through the device context's own pen (set where it is drawn): no pen is
    // made for a paint.
    const COLORREF outline = OutlineColourRgb(OutlineColourNumber(VarGet(s, "ZOUTLINECOLOR")));
    HGDIOBJ outlinePen = GetStockObject(DC_PEN);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    const COLORREF labelBg = PaletteRgb(s, ElemBg(ELEM_DIALOGLABEL));
    const COLORREF inputBg = PaletteRgb(s, ElemBg(ELEM_DIALOGINPUT));

    // The body's background. A placeholder on top is filled like a dialog, so that nothing stale
    // stays in sight.
    if (!strcmp(kind, "menu") || !strcmp(kind, "dialog") || flistPanel || !strcmp(kind, "dummy")) {
        Fill(dc, 1, (first - 1) * lh, C * cw + 3, client.bottom - 1, labelBg);
    } else if (edit) {
        Fill(dc, 1, client.bottom - g - lh, C * cw + 3, client.bottom - 1, labelBg);
        if (first < p->firstEditRow && g > 0)
            Fill(dc, 2, 0, C * cw + 2, (lh + g) * (p->chromeLayout == 2 ? 2 : 1), labelBg);
    }

    COLORREF dcBg = GetBkColor(dc), dcFg = GetTextColor(dc);  // as the device context has them
    bool bandPainted = false;  // a row of a File List's or an edit's band was painted
    char chars[PANEL_MAX_COLS + 1];
    uint8_t kinds[PANEL_MAX_COLS + 1], fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
    if (edit && band0 <= band1) EditBandFills(s, dc, edit, band0, band1, bandWidth, a, a2, 0);
    for (int r = first; r <= last; r++) {
        const int rowTop = (r - 1) * lh, textTop = rowTop + g;
        const bool inBand = r >= p->firstEditRow && r <= p->lastEditRow;
        const bool editRow = edit && inBand;
        if (inBand && (edit || flist)) bandPainted = true;
        const int W = editRow ? bandWidth : C;
        memset(kinds, CELL_NONE, sizeof kinds);
        int L = 0;
        const int hiddenMark = DLMRowCompose(p, r, W, chars, kinds, fg, bg, &L);
        if (L < W && !editRow) {
            memset(chars + L, ' ', W - L);
            memset(fg + L, ElemFg(ELEM_DIALOGLABEL), W - L);
            memset(bg + L, ElemBg(ELEM_DIALOGLABEL), W - L);
            L = W;
        }
        const bool bottomBand = PanelRowInBottomBand(p, r) != 0;
        int x0 = 2;
        for (int c0 = 0; c0 < L;) {
            int n = 1;
            while (c0 + n < L && fg[c0 + n] == fg[c0] && bg[c0 + n] == bg[c0]) n++;
            const int w = n * cw;
            const bool lastRun = c0 + n >= L;
            const COLORREF runBg = PaletteRgb(s, bg[c0]);
            // The gap above a run shows its colour where the run continues a list or a key line.
            if (g > 0 && GapStripWanted(lastRun, flistPanel, bottomBand, r, p->firstEditRow, c0 + 1))
                Fill(dc, x0 - a, rowTop, x0 + w + a2, textTop, runBg);
            if (g > 0 && !lastRun && kinds[c0] == CELL_BUTTON && fe == '3')
                Fill(dc, x0 - 1, textTop - 1, x0 + w + 1, textTop, runBg);
            if (runBg != dcBg) SetBkColor(dc, dcBg = runBg);
            const COLORREF runFg = PaletteRgb(s, fg[c0]);
            if (runFg != dcFg) SetTextColor(dc, dcFg = runFg);
            // The run's background as one rectangle and its text without the trailing blanks, which
            // would only draw that background again glyph by glyph.
            int shown = n;
            while (shown > 0 && chars[c0 + shown - 1] == ' ') shown--;
            const RECT cells = {x0, textTop, x0 + w, textTop + ch};
            RunTextOut(dc, x0, textTop, &cells, chars + c0, shown);
            if (g == 0 && !lastRun && kinds[c0] == CELL_BUTTON && fe == 'N') {
                const COLORREF oc = outline;
                Fill(dc, x0 - 1, textTop - 1, x0 + w, textTop, oc);
                Fill(dc, x0 - 1, textTop, x0, textTop + lh - 1, oc);
                Fill(dc, x0 + w - 1, textTop, x0 + w, textTop + lh - 1, oc);
                Fill(dc, x0 - 1, textTop + lh - 1, x0 + w, textTop + lh, oc);
            }
            x0 += w;
            c0 += n;
        }
        // After the band's last painted row: the void past the record length over the text.
        if (editRow && r == band1) EditBandFills(s, dc, edit, band0, band1, W, a, a2, 1);
        // The hidden-lines mark under the prefix of the row its composition marked.
        if (hiddenMark && topEntry->edit)
            HiddenMarkDraw(dc, PaletteRgb(s, L > 0 ? fg[0] : ElemFg(ELEM_DIALOGLABEL)), topEntry->edit->prefixWidth,
                           topEntry->edit->hexMode, rowTop + lh, (topEntry->edit->prefixWidth - 1) * cw + 2);
        // Field effects over runs of input cells and of button cells.
        for (int c = 1; c <= C;) {
            uint8_t k = kinds[c - 1];
            if (k != CELL_INPUT && k != CELL_BUTTON) {
                c++;
                continue;
            }
            int n = 1;
            while (c + n <= C && kinds[c + n - 1] == k) n++;
            const int x1 = (c - 1) * cw + 1, w = n * cw;
            if ((fe == 'O' || fe == 'T') && g > 0) {
                SelectObject(dc, outlinePen);
                SetDCPenColor(dc, outline);
                bool joined = c > 1 && (kinds[c - 2] == CELL_INPUT || kinds[c - 2] == CELL_BUTTON);
                if (!joined) Line(dc, x1, textTop - 1, x1, textTop + ch + 1);
                Line(dc, x1 + w, textTop - 1, x1 + w, textTop + ch + 1);
                Line(dc, x1, textTop - 1, x1 + w, textTop - 1);
                Line(dc, x1, textTop + ch, x1 + w, textTop + ch);
            } else if (fe == '3' && g > 0) {
                // A field is sunk (its dark edge first), a button raised (its light edge first); the
                // dark edge is gray (through the device context's own pen) on a black background.
                const bool sunk = k == CELL_INPUT;
                const COLORREF behind = sunk ? inputBg : labelBg;
                HGDIOBJ dark = behind == RGB(0, 0, 0) ? GetStockObject(DC_PEN) : GetStockObject(BLACK_PEN);
                HGDIOBJ light = GetStockObject(WHITE_PEN);
                HGDIOBJ firstPen = sunk ? dark : light, secondPen = sunk ? light : dark;
                SetDCPenColor(dc, RGB(128, 128, 128));
                SelectObject(dc, firstPen);
                Line(dc, x1, textTop - 2, x1, textTop + ch + 1);
                Line(dc, x1, textTop - 2, x1 + w + 1, textTop - 2);
                SelectObject(dc, secondPen);
                Line(dc, x1, textTop + ch, x1 + w + 2, textTop + ch);
                Line(dc, x1 + w + 1, textTop - 2, x1 + w + 1, textTop + ch);
            }
            // The drop-down arrow of a choice: a two-cell button of blanks.
            if (k == CELL_BUTTON && n == 2 && chars[c - 1] == ' ' && chars[c] == ' ') {
                SelectObject(dc, GetStockObject(BLACK_PEN));
                int xc = x1 + cw;
                int y0 = textTop - 1 + lh / 2 - (fe == '3' ? 3 : fe == 'O' ? 2 : 1);
                for (int i = 0; i < 4; i++) Line(dc, xc - 4 + i, y0 + i, xc + 4 - i, y0 + i);
            }
            c += n;
        }
    }
    // Frame lines.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Line(dc, 2, 1, C * cw + 2, 1);
    Line(dc, 1, 1, 1, R * lh);
    Line(dc, C * cw + 2, 1, C * cw + 2, R * lh);

    // The scroll bar: its box, frame, thumb and arrows.
    if (PanelObj* sb = p->scrollBar) {
        int y1 = (sb->row - 1) * lh, H = sb->contentWidth * lh - 1;
        if (g > 0) {
            y1 += g;
            H -= g;
        }
        Fill(dc, (C - 4) * cw + 3, y1, C * cw + 4, y1 + H + 1, labelBg);
        SelectObject(dc, outlinePen);
        SetDCPenColor(dc, outline);
        const int bx = C * cw + 4 - cw / 2 - 3 * cw, bw = 2 * cw;
        Line(dc, bx, y1, bx, y1 + H + 1);
        Line(dc, bx + bw + 1, y1, bx + bw + 1, y1 + H + 1);
        const int ys[] = {y1, y1 + bw, y1 + H - bw, y1 + H};
        for (int y : ys) Line(dc, bx, y, bx + bw + 2, y);
        // The thumb, while the rows of a list that scrolls were painted.
        if (bandPainted) {
            const int64_t track = H - (4 * cw + 6);
            int pos = 1;
            if (flist && flistTop > 0 && flistLines > 0)
                pos = ScrollThumbOffset(track, flistTop, flistLines);
            else if (edit)
                pos = EditThumbOffset(edit, static_cast<int>(track));
            if (pos < 2) pos = 1;
            int yt, yb;
            ScrollThumbPlace(y1, H, bw, pos, &yt, &yb);
            Line(dc, bx + 2, yt, bx + bw - 1, yt);
            Line(dc, bx + 2, yb, bx + bw - 1, yb);
            Line(dc, bx + 2, yt, bx + 2, yb);
            Line(dc, bx + bw - 1, yt, bx + bw - 1, yb + 1);
        }
        const int xc = bx + cw, yu = y1 - 2 + cw, yd = y1 - cw + H - 1;
        for (int i = 1; i <= 3; i++) Line(dc, xc - i, yu + i, xc + i, yu + i);
        for (int i = 0; i < 3; i++) Line(dc, xc - 3 + i, yd + i, xc + 3 - i, yd + i);
        p->barX = bx;
        p->barY = y1;
        p->barWidth = bw;
        p->barHeight = H;
        p->barArrow = bw;
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
}
