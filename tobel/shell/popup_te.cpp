// Pop-up menus under a panel cell: the item list of each kind, the menu placed under the cell and
// tracked, and what choosing an item does; the File List's row status on the message row.
#include "tobel/shell/popup_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/history.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "edit/fieldtext.h"
#include "edit/selection.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistkeys.h"
#include "filelist/flistlayout.h"
#include "filelist/flistpopup.h"
#include "filelist/flistview.h"
#include "shell/menubaritem.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

PopupMenuTe* g_popup = nullptr;

void Add(PopupMenuTe* m, const char* text) {
    if (m->count < POPUP_ITEMS_MAX) StrCopyField(m->items[m->count++], text);
}

// ---- Item lists ----

void HistoryItems(SessionContext* s, PopupMenuTe* m, int store) {
    int count = 0;
    char* const* history = HistorySlots(s, store, &count);
    for (int i = 0; i < count; i++)
        if (history[i][0]) Add(m, history[i]);
}

void PathHistoryItems(SessionContext* s, PopupMenuTe* m) { HistoryItems(s, m, HISTORY_PATHS); }
void TypeHistoryItems(SessionContext* s, PopupMenuTe* m) { HistoryItems(s, m, HISTORY_TYPES); }
// The words of the POPUP text of the shown dialog's list.
void DialogListItems(SessionContext* s, PopupMenuTe* m) {
    if (strcmp(PanelTopKind(), "dialog") != 0) return;
    DialogObjTe* list = DialogListObj(s);
    if (!list || !list->popup) return;
    char word[4 * POPUP_ITEM_TEXT];
    for (const char* at = list->popup; DialogPopupNext(&at, word, sizeof word);) {
        word[FieldTextUsed(word, static_cast<int>(strlen(word)))] = '\0';
        Add(m, word);
    }
}

// The File List pop-up, less the verbs this edition's File Lists lack.
void FileListItems(SessionContext*, PopupMenuTe* m) {
    static const char* const kAbsent[] = {"Encrypt", "CutX", "CopyX", "PasteX", nullptr};
    FListTe* ft = FListTeCurrent();
    for (const FListPopupItem* it : FListPopupOffered(ft ? ft->fl : nullptr, kAbsent))
        Add(m, it->text ? it->text : "SEPARATOR");
}

void InputFieldItems(SessionContext*, PopupMenuTe* m) {
    for (const char* t : {"Cut", "Copy", "Paste", "Delete"}) Add(m, t);
}

void EditItems(SessionContext* s, PopupMenuTe* m) {
    for (int n = 1; n <= POPUP_ITEMS_MAX; n++) {
        char var[32];
        snprintf(var, sizeof var, "ZEDIT.POPUP.%d", n);
        if (*VarGet(s, var)) Add(m, VarGet(s, var));
    }
}

// The dialog object under the caret.
DialogObjTe* ChoiceAtCaret(SessionContext* s) {
    TextPanel* p = Te()->panel;
    if (!p || strcmp(PanelTopKind(), "dialog") != 0) return nullptr;
    return DialogObjAt(s, DialogRowOfPanel(s, p->caretRow), p->caretCol);
}

void ChoiceItems(SessionContext* s, PopupMenuTe* m) {
    DialogObjTe* o = ChoiceAtCaret(s);
    if (!o || o->type != DLGOBJ_CHOICE) return;
    for (int n = 1; n <= POPUP_ITEMS_MAX; n++) {
        char choice[POPUP_ITEM_TEXT];
        if (DialogChoiceNth(o, n, choice, sizeof choice)[0]) Add(m, choice);
    }
}

// ---- Picks ----

// The File List on the panel, when the panel has the field.
FListTe* ListWithField(const char* field, PanelObj** f) {
    FListTe* ft = FListOnPanel();
    *f = ft && Te()->panel ? DLMObjFind(Te()->panel, field) : nullptr;
    return *f ? ft : nullptr;
}

void PickMenuBar(SessionContext* s, const char* item) {
    char var[64];
    MenuBarLineVarName(item, var, sizeof var);
    char id[32];
    StrCopyField(id, VarGet(s, var));
    if (!id[0]) {
        MsgShowTeF(s, "VYNPOPUP05", "No primary command registered for menu item:  %s", item);
        return;
    }
    TextPanel* p = Te()->panel;
    MenuItemRun(s, item, id, p ? p->caretRow : 1, p ? p->caretCol : 1);
}

// The choice made in the File List on the panel: the mode also its letter, then what follows the
// choice taken.
void HeaderPickRun(SessionContext* s, const FListHeaderPick& h, const char* item) {
    item = FListHeaderPickValue(s, h, item, MsgShowTe);
    PanelObj* f;
    FListTe* ft = ListWithField(h.field, &f);
    if (!ft) return;
    const bool several = ft->fl->paths.head && ft->fl->paths.head->next;
    if (&h == &kFListModePick) ft->modeChar = item[0];
    const int then = FListHeaderPickTake(s, h, item, several, MsgShowTe);
    if (then == FLPICK_FIELD_SHOWN) FieldTextShow(Te()->panel, f, item);
    else if (then == FLPICK_RELAUNCH) FListRelaunchTe(s, ft);
}

// A history entry goes into its field of the File List on the panel, which then shows it.
void PickHistory(SessionContext* s, const char* item, const char* field, const char* what) {
    PanelObj* f;
    if (!item[0]) return;
    if (!ListWithField(field, &f)) {
        MsgShowTeF(s, "", "The %s history fills the %s field of a File List; no File List is shown.", what, what);
        return;
    }
    FieldTextShow(Te()->panel, f, item);
    FListPanelInput(s);
}
void PickPathHistory(SessionContext* s, const char* item) { PickHistory(s, item, "FLISTPXBPATH", "Path"); }
void PickTypeHistory(SessionContext* s, const char* item) { PickHistory(s, item, "FLISTPXBEXT", "Name"); }

// The item's first letter typed as the line command of the list row under the caret, and entered.
void PickDialogList(SessionContext*, const char* item) {
    TextPanel* p = Te()->panel;
    if (!p || !item[0] || strcmp(PanelTopKind(), "dialog") != 0) return;
    DLMCaretSet(p, p->caretRow, 2);
    PanelCharTyped(p, item[0]);
    PanelEnterAction(p);
}

// The item is the line command of the entry under the caret, or of all the entries selected when
// it is one of them.
void PickFileList(SessionContext* s, const char* item) {
    FListTe* ft = FListOnPanel();
    TextPanel* p = Te()->panel;
    if (!ft || !p || !item[0] || FListRowKind(ft, p->caretRow) != FROW_ENTRY) return;
    DirEntry* e = ft->rowEntry[p->caretRow - ft->firstListRow];
    if (!e->selected) {
        FListSelectionClear(s);
        FListEntrySelect(s, e);
    }
    StrCopyField(ft->selectionCommand, item);
    FListPanelInput(s);
}

void PickInputField(SessionContext*, const char* item) { FieldVerbRun(Te()->panel, item); }

// Cut, Copy and Delete act on the edit's selection; anything else is entered as if typed on the
// command line (line commands act on the cursor line).
void PickEdit(SessionContext* s, const char* item) {
    TextPanel* p = Te()->panel;
    const PanelStackEntry* top = PanelStackTop();
    if (!p || !item[0] || !top || strcmp(top->kind, "task") != 0 || !top->edit) return;
    SelectionClearForLineCommand(top->edit, item);
    char command[POPUP_ITEM_TEXT];
    StrCopyField(command, item);
    if (!strcmp(command, "Cut") || !strcmp(command, "Copy") || !strcmp(command, "Delete")) {
        CallPcmdExecute(s, command);
        return;
    }
    PcmdFieldSet(p, command);
    PanelEnterAction(p);
}

void PickChoice(SessionContext*, const char* item) {
    TextPanel* p = Te()->panel;
    PanelObj* o = p ? DLMObjAt(p, p->caretRow, p->caretCol) : nullptr;
    if (!o || o->type != POBJ_CHOICE) return;
    FieldTextShow(p, o, item);
}

struct PopupKind {
    const char* kind;
    void (*items)(SessionContext*, PopupMenuTe*);  // null: the items are handed over, or the header's
    const FListHeaderPick* header;                 // a File List header choice: its items and pick
    void (*pick)(SessionContext*, const char* item);
    bool dropDown;  // right-aligned under its arrow cells
};

const PopupKind kKinds[] = {
    {"PATHHISTORY", PathHistoryItems, nullptr, PickPathHistory, true},
    {"TYPEHISTORY", TypeHistoryItems, nullptr, PickTypeHistory, true},
    {"FLISTCOMBOMODE", nullptr, &kFListModePick, nullptr, true},
    {"FLISTCOMBOSHOW", nullptr, &kFListShowPick, nullptr, true},
    {"FLISTCOMBOSORT", nullptr, &kFListSortPick, nullptr, true},
    {"FLISTCOMBOSORTDIRECTION", nullptr, &kFListDirectionPick, nullptr, true},
    {"FLISTCOMBOPROF", nullptr, &kFListProfilePick, nullptr, true},
    {"DLGLIST", DialogListItems, nullptr, PickDialogList, false},
    {"FILELIST", FileListItems, nullptr, PickFileList, false},
    {"INPUTFIELD", InputFieldItems, nullptr, PickInputField, false},
    {"EDIT", EditItems, nullptr, PickEdit, false},
    {"CHOICE", ChoiceItems, nullptr, PickChoice, true},
    {"MENUBAR", nullptr, nullptr, PickMenuBar, false},
};

const PopupKind* KindOf(const char* kind) {
    for (const PopupKind& k : kKinds)
        if (!strcmp(k.kind, kind)) return &k;
    return nullptr;
}

// Records the kind (upper-cased) with no items yet.
PopupMenuTe* Begin(const char* kind) {
    PopupMenuTe* m = PopupMenuCurrent();
    StrCopyField(m->kind, kind ? kind : "");
    StrUpper(m->kind);
    m->count = 0;
    return m;
}

// Makes the menu of the recorded items and, with a main window, tracks it under the cell; returns
// when the menu closes, the choice (if any) coming later as WM_COMMAND with its id.
void PopupMenuTrack(SessionContext* s) {
    PopupMenuTe* m = PopupMenuCurrent();
    if (m->menu) DestroyMenu(m->menu);
    m->menu = CreatePopupMenu();
    if (!m->menu) return;
    assert(m->count <= POPUP_ITEMS_MAX && POPUP_FIRST_ID + POPUP_ITEMS_MAX <= 200);
    for (int i = 0; i < m->count; i++) {
        if (!strcmp(m->items[i], "SEPARATOR")) {
            AppendMenuA(m->menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // An ampersand in a path or a legend is shown as itself, not as a mnemonic mark.
        char text[2 * POPUP_ITEM_TEXT];
        DialogAmpersandDouble(m->items[i], text, sizeof text);
        AppendMenuA(m->menu, MF_STRING, static_cast<UINT_PTR>(POPUP_FIRST_ID + i), text);
    }
    if (!s->mainWindow || m->count == 0) return;
    int x, y, right;
    PopupMenuPlace(m->kind, static_cast<int>(VarGetInt(s, "ZPOPUP.ROW")), static_cast<int>(VarGetInt(s, "ZPOPUP.COL")),
                   &x, &y, &right);
    POINT at = {x, y};
    ClientToScreen(s->mainWindow, &at);
    TrackPopupMenu(m->menu, (right ? TPM_RIGHTALIGN : TPM_LEFTALIGN) | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0,
                   s->mainWindow, nullptr);
}

void ShowOrSay(SessionContext* s, PopupMenuTe* m) {
    if (m->count == 0) {
        MsgShowTeF(s, "VYNPOPUP10", "Pop-up menu  %s  has no entries.", m->kind[0] ? m->kind : "(none)");
        return;
    }
    PopupMenuTrack(s);
}

}  // namespace

PopupMenuTe* PopupMenuCurrent() {
    if (!g_popup) g_popup = MemNew<PopupMenuTe>();
    return g_popup;
}

void PopupMenuFree() {
    if (!g_popup) return;
    if (g_popup->menu) DestroyMenu(g_popup->menu);
    MemFree(g_popup);
    g_popup = nullptr;
}

void PopupMenuShow(SessionContext* s, const char* kind) {
    PopupMenuTe* m = Begin(kind);
    if (const PopupKind* k = KindOf(m->kind)) {
        if (k->items) k->items(s, m);
        if (k->header)
            for (const std::string& choice : FListChoices(s, k->header->list)) Add(m, choice.c_str());
    }
    ShowOrSay(s, m);
}

void PopupMenuItemsShow(SessionContext* s, const char* kind, const char* const* items, int count) {
    PopupMenuTe* m = Begin(kind);
    for (int i = 0; i < count; i++) Add(m, items[i]);
    ShowOrSay(s, m);
}

void PopupMenuPlace(const char* kind, int row, int col, int* x, int* y, int* rightAligned) {
    const TobelSession* t = Te();
    *x = (col - 1) * t->charWidth + 2;
    *y = (row - 1) * TeLineHeight() + t->charHeight + 2 * t->rowGap;
    const PopupKind* k = KindOf(kind);
    *rightAligned = k && k->dropDown ? 1 : 0;
}

void PopupMenuPick(SessionContext* s, int id) {
    PopupMenuTe* m = PopupMenuCurrent();
    // The item and the kind are copied: what the item does may show the next pop-up.
    char item[POPUP_ITEM_TEXT] = "", kind[sizeof m->kind];
    const int i = id - POPUP_FIRST_ID;
    if (i >= 0 && i < m->count) StrCopyField(item, m->items[i]);
    StrCopyField(kind, m->kind);
    const PopupKind* k = KindOf(kind);
    if (k && k->header) HeaderPickRun(s, *k->header, item);
    else if (k) k->pick(s, item);
}

int PopupMenuMnemonic(int key) {
    const PopupMenuTe* m = PopupMenuCurrent();
    if (strcmp(m->kind, "MENUBAR") != 0 || key <= 0 || key > 255) return -1;
    for (int i = 0; i < m->count; i++)
        if (AsciiUpper(m->items[i][0]) == AsciiUpper(static_cast<char>(key))) return i;
    return -1;
}

void FListRowStatusShow(SessionContext* s) {
    FListTe* ft = FListTeCurrent();
    TextPanel* p = Te()->panel;
    if (!ft || !p) return;
    char status[400];
    FListStatusText(s, ft->fl, status, sizeof status);
    int line = 0;
    if (FListOnPanel() == ft && FListRowKind(ft, p->caretRow) == FROW_ENTRY)
        line = FListEntryLine(ft->fl, ft->rowEntry[p->caretRow - ft->firstListRow]);
    if (line <= 0) return MsgRowSet(p, status);
    char text[sizeof status + 24];
    snprintf(text, sizeof text, "Row %d  %s", line - 1, status);
    MsgRowSet(p, text);
}

void PopupCellSet(SessionContext* s, int row, int col) {
    VarPutInt(s, "ZPOPUP.COL", col);
    VarPutInt(s, "ZPOPUP.ROW", row);
}
