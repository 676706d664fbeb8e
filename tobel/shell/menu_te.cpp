// Text menus: a menu's options laid out on the edit band, ENTER on a menu; and the menu-bar items:
// search by ID, pop-up lines, running a chosen item, the MENUBAR command.
#include "tobel/shell/menu_te.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/ossvc.h"
#include "core/vars.h"
#include "shell/cmdkeep.h"
#include "shell/menubaritem.h"
#include "shell/menus.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

// ---- Showing a menu ----

// Lays the items out from the first edit row on (a letter menu one a row with its verb and
// annotation, a word menu in columns of buttons); the number of items shown.
int MenuLayout(TextPanel* p, const MenuTe* m) {
    // A ZMSGROW beginning with '2' takes the first edit row from the menu: the layout starts one
    // row lower with one row fewer, so it still ends on the same last row.
    int first = p->firstEditRow, rows = p->editRowCount;
    if (*VarGet(p->s, "ZMSGROW") == '2') {
        first++;
        rows--;
    }
    int shown = 0;
    if (m->letter) {
        // The widest verb counts even when its item will not fit, so padding does not depend on
        // the panel's depth. When no item has a verb the width stays 0 and no verb object is
        // added.
        size_t verbWidth = 0;
        for (int i = 0; i < m->count; i++) verbWidth = std::max(verbWidth, strlen(m->items[i].verb));
        for (int i = 0; i < m->count && i < rows; i++) {
            const TextMenuItem& it = m->items[i];
            char button[40], verb[40];
            snprintf(button, sizeof button, " %s ", it.option);
            // The button is the option with a blank on each side. Option "1" gives bw 3, columns 2
            // to 4; the verb starts at column 6, and with verbs 8 wide the annotation starts at 3
            // + 3 + 8 + 2 = 16.
            const int bw = static_cast<int>(strlen(button)), row = first + i;
            // An object that cannot be added ends the layout before the item is counted, so
            // MenuShowTe sees fewer shown than the menu holds and puts up its notice.
            if (DLMAddObjIn(p, "MENUOPTION", button, it.option, POBJ_BUTTON, row, 2, bw, bw, ELEM_DIALOGBUTTON) != 0)
                break;
            if (verbWidth > 0) {
                snprintf(verb, sizeof verb, "%-*s", static_cast<int>(verbWidth), it.verb);
                if (DLMAddObjIn(p, "MENUVERB", verb, nullptr, POBJ_STATIC, row, bw + 3, static_cast<int>(verbWidth),
                                static_cast<int>(verbWidth), ELEM_DIALOGLABEL) != 0)
                    break;
            }
            const int annCol = bw + 3 + static_cast<int>(verbWidth) + 2;
            const int annWidth = static_cast<int>(strlen(it.annotation));
            if (annWidth > 0 &&
                DLMAddObjIn(p, "MENUANNOTATION", it.annotation, nullptr, POBJ_STATIC, row, annCol, annWidth, annWidth,
                            ELEM_DIALOGLABEL) != 0)
                break;
            shown++;
        }
        return shown;
    }
    size_t optWidth = 0;
    for (int i = 0; i < m->count; i++) optWidth = std::max(optWidth, strlen(m->items[i].option));
    // Each button gets the width of the longest option plus a blank on either side, so columns
    // line up: with a longest option of 8, bw is 10 and the columns start at 2, 13, 24.
    const int bw = static_cast<int>(optWidth) + 2;
    int col = 2, row = first, left = rows;
    for (int i = 0; i < m->count; i++) {
        // A full column is noticed when the next item needs a place, so a menu that exactly fills
        // one opens no empty column after it.
        if (left <= 0) {
            col += bw + 1;
            row = p->firstEditRow + 1;
            left = p->editRowCount - 1;
            if (left <= 0) break;
        }
        // A column past the panel's right edge is not shown either.
        if (col + bw - 1 > p->cols) break;
        char button[40];
        snprintf(button, sizeof button, " %-*s", bw - 1, m->items[i].option);
        const char* option = m->items[i].option;
        if (DLMAddObjIn(p, "MENUOPTION", button, option, POBJ_BUTTON, row, col, bw, bw, ELEM_DIALOGBUTTON) != 0) break;
        shown++;
        row++;
        left--;
    }
    return shown;
}

// The panel shown before comes back; a re-shown menu that fails is not shown again over and over:
// its own entry goes first.
int MenuRefused(SessionContext* s, const char* name) {
    // MenuShowTe pushes a menu's entry after a good read, so a menu refused at its first showing
    // has no entry here, and the panel below it is what comes back.
    PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "menu") && !strcmp(top->name, name)) TaskFreeTopTe(s);
    PanelReshow(s);
    return -1;
}

}  // namespace

// ---- Menu files ----

void MenuTeFree() {
    // The pointer is cleared with the memory, so a second call does nothing.
    if (Te()->menu) MemFree(Te()->menu);
    Te()->menu = nullptr;
}

int MenuShowTe(SessionContext* s, const char* name) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    char upper[256];
    // From here on the name is taken from upper, a copy that outlives both the old menu and a new
    // one that fails to read.
    const int taken = TextMenuNameTake(s, name, upper, sizeof upper, MsgShowTe);
    MenuTeFree();
    if (!taken) return MenuRefused(s, upper);
    MenuTe* m = MemNew<MenuTe>();
    // The session owns the record before it is read, so MenuTeFree releases it if the read fails.
    t->menu = m;
    StrCopyField(m->name, upper);
    // The band is cleared after the read has succeeded; a missing panel is refused before any
    // read.
    if (!p || TextMenuRead(s, m, MsgShowTe) != 0) {
        MenuTeFree();
        return MenuRefused(s, upper);
    }
    DLMEditBandClear(p);
    PcmdLabelSetFor(p->s, m->letter ? 'O' : 'C');
    const int shown = MenuLayout(p, m);
    // The notice takes the last edit row from whatever was laid there. With 20 rows and 25
    // lettered items, 20 are placed, the last is cleared again and 19 stay visible.
    if (shown < m->count) {
        DLMRowClear(p, p->lastEditRow);
        DLMAddObjIn(p, "MENUANNOTATION", "*** Increase VYN window depth to see full menu ***", nullptr, POBJ_STATIC,
                    p->lastEditRow, 2, 50, 50, ELEM_MESSAGELINE);
    }
    // A menu shown again while its entry is still on top is not pushed twice; otherwise each
    // re-show would leave one more entry to end.
    PanelStackEntry* top = PanelStackTop();
    if (!top || strcmp(top->kind, "menu") != 0 || strcmp(top->name, m->name) != 0) PanelStackPush(s, "menu", m->name);
    MsgRowMessageShow(p, "");
    DLMPanelInvalidate(p);
    PcmdFieldFocus(p);
    // The window title of a menu: its own, the primary option panel's, or the product banner.
    char title[300];
    TextMenuTitle(s, m, title, sizeof title);
    CallMainTitleUpdate(s, title);
    return 0;
}

void MenuEnter(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    TextPanel* p = Te()->panel;
    if (!top || strcmp(top->kind, "menu") != 0 || !p) return;
    char command[PANEL_MAX_COLS + 2];
    PcmdFieldTextGet(p, command);
    // A command marked to be kept stays in the field while its text alone is run; any other
    // empties the field before it runs. memmove allows for the kept text lying inside the same
    // buffer.
    const CmdFieldRun typed = CmdFieldRunOf(command);
    if (typed.keep) memmove(command, typed.command, strlen(typed.command) + 1);
    else PcmdFieldSet(p, "");
    PcmdFieldFocus(p);
    // The name is copied because its entry is freed before the "menu" line is built from it.
    // Running that line reads the menu again and pushes a new entry.
    char name[sizeof top->name];
    StrCopyField(name, top->name);
    if (!command[0]) {
        TaskFreeTopTe(s);
        char line[96];
        snprintf(line, sizeof line, "menu %s", name);
        CallPcmdExecute(s, line);
        return;
    }
    // The menu's own options come first, so an option spelled like a command hides that command
    // here; text that matches no option runs as a typed command.
    if (const TextMenuItem* item = TextMenuOptionFind(Te()->menu, command)) return MenuCommandRun(s, item->command);
    PanelTypedCommandRun(s, command);
}

// ---- Menu-bar items ----

namespace {

// The form below is a constant, so it holds this function and the set is looked up in the session
// at each call.
MenuBarSet* MenuBarSetTe() { return &Te()->menuBarSet; }
// The edit menus are offered while an edit or a File List is on top.
int TaskOnTop(SessionContext*) { return !strcmp(PanelTopKind(), "task"); }

// MenuPopupShow is handed to the shared runner so that an item naming a sub-menu opens it in this
// edition's pop-up.
const MenuBarItemForm kMenuBarFormTe = {MenuBarSetTe, MsgShowTeF, TaskOnTop, MenuPopupShow};

}  // namespace

void MenuPopupShow(SessionContext* s, MenuBarMenu* menu, int row, int col) {
    char lines[MENU_ITEMS_MAX][48];
    const int count = MenuBarPopupLines(s, menu, lines, MENU_ITEMS_MAX);
    // The count may exceed the lines there is room for, so the pointers are limited to the array
    // while the message still reports the full count.
    const int n = std::min(count, MENU_ITEMS_MAX);
    if (count > POPUP_ITEMS_MAX)
        MsgShowTeF(s, "MENU60", "Menu-bar menu %s holds %d items; only the first %d are shown.", menu->name, count,
                   POPUP_ITEMS_MAX);
    const char* items[MENU_ITEMS_MAX];
    for (int i = 0; i < n; i++) items[i] = lines[i];
    // The cell goes first, since the call that shows the items carries no position.
    PopupCellSet(s, row, col);
    PopupMenuItemsShow(s, "MENUBAR", items, n);
}

// A pressed bar button arrives here with the part of its command after "MENUBARBTN" as idText and
// its own cell, where a sub-menu then drops.
void MenuItemRun(SessionContext* s, const char* itemText, const char* idText, int row, int col) {
    MenuBarItemRun(s, kMenuBarFormTe, itemText, idText, row, col);
}

void MenuBarCmd(SessionContext* s, const char* parameter) {
    char name[64];
    if (!MenuNameTake(s, "MENUBAR", parameter, name, sizeof name, MsgShowTe)) return;
    // One letter decides: "file" and "FORMAT" both look for F, and the first legend in bar order
    // that begins with it is taken. The legend itself is compared as it stands, in upper case.
    const char letter = AsciiUpper(name[0]);
    for (const MenuBarItem* item = Te()->menuBarSet.bar ? Te()->menuBarSet.bar->first : nullptr; item; item = item->next) {
        if (item->legend[0] != letter) continue;
        TextPanel* p = Te()->panel;
        // The item's column counts from 0 and panel cells from 1, so an item at 0 is the button at
        // row 1, column 1.
        const int col = static_cast<int>(item->col) + 1;
        // The menus can be loaded while the bar is not drawn, so the button must really be on the
        // panel before it is pressed.
        if (!p || p->chromeLayout != 2 || !DLMObjIsButton(p, 1, col)) {
            MsgShowTeF(s, "", "MENUBAR:  the menu bar is shown with menu style 'MenuBar' only (menu style is '%s').",
                       VarGet(s, "ZMENUSTYLE"));
            return;
        }
        // The press takes the same path as any other button, including its refusal while a user
        // dialog is up.
        PanelButtonPress(p, 1, col);
        return;
    }
    MsgShowTeF(s, "", "MenuBar menu not found:  %s", parameter);
}
