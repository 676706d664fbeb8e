// KalverEdition's menu bar: the nine bar buttons' window procedure, the filling of their pop-up
// menus from the session menus, and the opening and greying of them (the seam's menuOpen and
// menuItemEnable).
#include "shell/kalver/menubar.h"

#include <cstring>

#include "core/lists.h"
#include "core/msg.h"
#include "core/kalver/kwindows.h"
#include "core/session.h"
#include "core/ui.h"
#include "shell/menus.h"

// Ties the menu bar's buttons to their pop-ups through the window and menu handles kept in
// g_kalver. A left-button release goes to the button's previous procedure first, and then the
// caption goes to MenuBarButtonOpen. KalverMenuOpen tracks a pop-up with the bar button as owner,
// so the choice comes back to MenuBarButtonProc as WM_COMMAND. MenuPopupFill gives the item ids
// which that message carries to MenuItemChoose.
static int ButtonIndex(SessionContext* s, HWND w) {
    for (int i = 0; i < VYN_MENU_BUTTONS; ++i)
        if (g_kalver.menuButtons[i] && g_kalver.menuButtons[i] == w) return i;
    return -1;
}

static HWND ButtonNamed(SessionContext* s, const char* name) {
    for (HWND b : g_kalver.menuButtons) {
        char text[64] = "";
        if (b) GetWindowTextA(b, text, sizeof text);
        if (b && strcmp(text, name) == 0) return b;
    }
    return nullptr;
}

// The pop-up built at start for a built-in menu name, or null.
static HMENU MenuPopupOf(const char* name) {
    for (int i = 0; i < VYN_POPUP_MENUS; ++i)
        if (g_kalver.popupMenus[i] && g_kalver.popupMenuNames[i] && strcmp(g_kalver.popupMenuNames[i], name) == 0)
            return g_kalver.popupMenus[i];
    return nullptr;
}

int KalverMenuOpen(SessionContext* s, const char* name) {
    const char* bar = MenuBarMenuOf(name);
    HWND b = bar ? ButtonNamed(s, bar) : nullptr;
    HMENU popup = MenuPopupOf(name);
    if (!b || !popup) return -1;
    // TrackPopupMenu wants screen coordinates, so the point is set inside the button, one pixel
    // below the bar's height, and then converted.
    POINT pt = {1, s->menuBarHeight + 1};
    ClientToScreen(b, &pt);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, pt.x, pt.y, 0, b, nullptr);
    return 0;
}

LRESULT CALLBACK MenuBarButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    const int index = ButtonIndex(s, w);
    if (index >= 0 && !UiInputRefused(msg)) {
        switch (msg) {
        case WM_LBUTTONUP: {
            LRESULT r = CallWindowProcA(g_kalver.oldProcMenuButton, w, msg, wp, lp);
            char name[64] = "";
            GetWindowTextA(w, name, sizeof name);
            MenuBarButtonOpen(s, name);
            return r;
        }
        case WM_COMMAND:
            // The id is the one-based number MenuPopupFill gave the item.
            MenuItemChoose(s, LOWORD(wp));
            return 0;
        case WM_CHAR:
            // 27 is Escape, which hands the focus back to the main window. Other characters are
            // dropped here and do not reach the button's previous procedure.
            if (wp == 27) UiFocus(s, nullptr, UI_FOCUS_MAIN);
            return 0;
        default: break;
        }
    }
    return g_kalver.oldProcMenuButton ? CallWindowProcA(g_kalver.oldProcMenuButton, w, msg, wp, lp)
                                : DefWindowProcA(w, msg, wp, lp);
}

void MenuBarSubclass(SessionContext* s) {
    // The procedure being replaced is not kept here, so g_kalver.oldProcMenuButton must already
    // hold it for MenuBarButtonProc to pass messages on.
    for (HWND b : g_kalver.menuButtons)
        if (b) SetWindowLongPtrA(b, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MenuBarButtonProc));
}

void MenuPopupFill(HMENU popup, const char* name, const SList* items) {
    static const char kAccels[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const char* next = kAccels;
    char last = '1';
    UINT id = 0;
    for (const SListNode* n = items->head; n; n = n->next) {
        const SessionMenuItem* item = reinterpret_cast<const SessionMenuItem*>(n);
        // Separators use up an id too, which keeps each id one above the item's zero-based
        // position: Open, -----, Exit get 1, 2 and 3.
        id++;
        if (strcmp(item->text, "-----") == 0) {
            AppendMenuA(popup, MF_SEPARATOR, id, nullptr);
            continue;
        }
        // The menu's own first letter is never an accelerator; past the last character the last
        // one is given again.
        if (*next && *next == name[0]) next++;
        char c = *next ? *next++ : last;
        last = c;
        char text[96];
        MenuPopupLineText(c, item->text, 0, text, sizeof text);
        AppendMenuA(popup, MF_STRING, id, text);
    }
}

void InitMenu(SessionContext* s, HMENU popup, const char* name) {
    SessionMenu* m = SessionMenuFind(s, name);
    if (!m) {
        MsgShowF(s, "", "InitMenu:  menu not found:  %s", name);
        return;
    }
    MenuPopupFill(popup, name, &m->items);
}

void KalverMenuItemEnable(SessionContext* s, const char* menu, int item, int enable) {
    HMENU popup = MenuPopupOf(menu);
    // The position counts from zero and includes separators, so it is one less than the item's
    // command id.
    if (popup) EnableMenuItem(popup, static_cast<UINT>(item), MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
}
