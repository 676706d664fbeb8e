// KalverEdition's progress window: a captioned child of the main window with one text field, made
// on first use and hidden by shrinking it to zero size.
#include <windows.h>

#include "core/kalver/progress.h"

#include "core/kalver/kwindows.h"
#include "core/session.h"

static const int kProgressTextId = 500;

static HWND ProgressFrameMake(SessionContext* s, const char* caption) {
    return CreateWindowExA(0, "VynProgress", caption, WS_CHILD | WS_VISIBLE | WS_CAPTION, 0, 0, 0, 0,
                           s->mainWindow, nullptr, s->instance, nullptr);
}

// The frame must exist first, as it is the field's parent. For a child window the menu argument
// carries the control id.
static HWND ProgressFieldMake(SessionContext* s) {
    HWND field = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0,
                                 g_kalver.progressWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProgressTextId)),
                                 s->instance, nullptr);
    if (field && g_kalver.progressFont) SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(g_kalver.progressFont), TRUE);
    return field;
}

// Frame and field are each made only while missing, so a later call tries again for one that
// failed. A frame without its field is still shown, but the result is -1.
int KalverProgressShow(SessionContext* s, const char* caption) {
    int rc = 0;
    if (!g_kalver.progressWindow && s->mainWindow) g_kalver.progressWindow = ProgressFrameMake(s, caption);
    if (!g_kalver.progressText) {
        if (g_kalver.progressWindow) g_kalver.progressText = ProgressFieldMake(s);
        if (!g_kalver.progressText) rc = -1;
    }
    if (!g_kalver.progressWindow) return rc;
    g_kalver.progressShown = 1;
    // The frame is four dialog lines high and the field two: with a line height of 16, that is 64
    // and 32 pixels.
    MoveWindow(g_kalver.progressWindow, 1, 1, s->windowWidth, 4 * g_kalver.dialogLineHeight, TRUE);
    // A window kept from an earlier call still has its old caption.
    SetWindowTextA(g_kalver.progressWindow, caption);
    if (g_kalver.progressText)
        MoveWindow(g_kalver.progressText, 1, 1, s->windowWidth - g_kalver.dialogCharWidth, 2 * g_kalver.dialogLineHeight, TRUE);
    return rc;
}

void KalverProgressText(SessionContext* s, const char* text) {
    if (!g_kalver.progressWindow) return;
    if (g_kalver.progressText) SetWindowTextA(g_kalver.progressText, text);
    // The operation keeps the message loop busy: draw now.
    HWND windows[2] = {g_kalver.progressWindow, g_kalver.progressText};
    for (HWND w : windows) {
        // A null handle would make InvalidateRect redraw all windows, so a missing field is
        // skipped.
        if (!w) continue;
        InvalidateRect(w, nullptr, TRUE);
        // UpdateWindow sends the paint message straight to the window procedure, without waiting
        // for the queue.
        UpdateWindow(w);
    }
}

void KalverProgressHide(SessionContext* s) {
    if (!g_kalver.progressWindow) return;
    g_kalver.progressShown = 0;
    // The window and its field are kept, so the next show only has to size them again.
    MoveWindow(g_kalver.progressWindow, 0, 0, 0, 0, TRUE);
}
