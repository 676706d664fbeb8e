// KalverEdition's progress window: a captioned child of the main window with one text field, made
// on first use and hidden by shrinking it to zero size.
#include <windows.h>

#include "core/kalver/progress.h"
#include "core/session.h"

static const int kProgressTextId = 500;

static HWND ProgressFrameMake(SessionContext* s, const char* caption) {
    return CreateWindowExA(0, "VynProgress", caption, WS_CHILD | WS_VISIBLE | WS_CAPTION, 0, 0, 0, 0,
                           s->mainWindow, nullptr, s->instance, nullptr);
}

static HWND ProgressFieldMake(SessionContext* s) {
    HWND field = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0,
                                 s->progressWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProgressTextId)),
                                 s->instance, nullptr);
    if (field && s->progressFont) SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(s->progressFont), TRUE);
    return field;
}

int KalverProgressShow(SessionContext* s, const char* caption) {
    int rc = 0;
    if (!s->progressWindow && s->mainWindow) s->progressWindow = ProgressFrameMake(s, caption);
    if (!s->progressText) {
        if (s->progressWindow) s->progressText = ProgressFieldMake(s);
        if (!s->progressText) rc = -1;
    }
    if (!s->progressWindow) return rc;
    s->progressShown = 1;
    MoveWindow(s->progressWindow, 1, 1, s->windowWidth, 4 * s->dialogLineHeight, TRUE);
    SetWindowTextA(s->progressWindow, caption);
    if (s->progressText)
        MoveWindow(s->progressText, 1, 1, s->windowWidth - s->dialogCharWidth, 2 * s->dialogLineHeight, TRUE);
    return rc;
}

void KalverProgressText(SessionContext* s, const char* text) {
    if (!s->progressWindow) return;
    if (s->progressText) SetWindowTextA(s->progressText, text);
    // The operation keeps the message loop busy: draw now.
    HWND windows[2] = {s->progressWindow, s->progressText};
    for (HWND w : windows) {
        if (!w) continue;
        InvalidateRect(w, nullptr, TRUE);
        UpdateWindow(w);
    }
}

void KalverProgressHide(SessionContext* s) {
    if (!s->progressWindow) return;
    s->progressShown = 0;
    MoveWindow(s->progressWindow, 0, 0, 0, 0, TRUE);
}
