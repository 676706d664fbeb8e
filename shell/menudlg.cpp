// The MENU and MenuNew dialogs over the session menus.
#include "shell/menudlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/calls.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "shell/dispatch.h"
#include "shell/menus.h"

namespace {

const int kListRowsCleared = 24;
const char kHeaderItem[] = "MenuItem";

// The cast holds only while link is the first member of SessionMenuItem.
SessionMenuItem* ItemOf(SListNode* n) { return reinterpret_cast<SessionMenuItem*>(n); }

void ItemRemove(SessionMenu* m, SessionMenuItem* item) {
    SListRemove(&m->items, &item->link);
    MemFree(item);
}

// The item the selected row names: its text is the row cut before the first two blanks.
SessionMenuItem* ItemSelected(SessionContext* s, SessionMenu* m) {
    if (VarGetInt(s, "Menu.List.Reply.0") < 1) {
        MsgShow(s, "", "Must select entry to apply operation.");
        return nullptr;
    }
    // DialogMenu pads each text with at least three blanks before the command, so the first pair
    // of blanks ends the text: "Open       edit x" gives "Open".
    std::string row = VarGet(s, "Menu.List.Reply.1");
    size_t cut = row.find("  ");
    if (cut != std::string::npos) row.erase(cut);
    for (SListNode* n = m->items.head; n; n = n->next)
        if (row == ItemOf(n)->text) return ItemOf(n);
    return nullptr;
}

// After MenuNew: 1 when the user gave both fields, else says why nothing changed.
bool MenuNewAnswered(SessionContext* s, int rc) {
    // A dialog that was cancelled or failed ends here without a message; only an incomplete answer
    // is explained.
    if (rc != DLGRUN_OK) return false;
    if (*VarGet(s, "MenuNew.Item") && *VarGet(s, "MenuNew.Cmds")) return true;
    MsgShow(s, "", "Menu not changed:  a menu item needs both its text and its commands.");
    return false;
}

}  // namespace

void DialogMenu(SessionContext* s) {
    // MenuDlgComplete reads both variables to learn the choice, so they are emptied before the
    // dialog opens; otherwise an earlier choice would be taken for a new one.
    VarPut(s, "Menu.Popup.Reply", "");
    VarPut(s, "Menu.BtnPushed", "");
    char name[32];
    for (int i = 1; i <= kListRowsCleared; i++) {
        snprintf(name, sizeof name, "Menu.List.%d", i);
        VarPut(s, name, "");
    }
    char menuName[64];
    StrCopyField(menuName, VarGet(s, "ZMENU.NAME"));
    if (!menuName[0]) {
        MsgShow(s, "", "DialogMenu:  no active menu.");
        return;
    }
    std::vector<std::string> rows;
    if (SessionMenu* m = SessionMenuFind(s, menuName)) {
        // Starting from the header's own length keeps width - size from going below zero in the
        // unsigned padding sums. With a longest text of 12 characters, the header gets 7 blanks
        // and the commands start at offset 15 in the header and in each row.
        size_t width = strlen(kHeaderItem);
        for (SListNode* n = m->items.head; n; n = n->next) width = std::max(width, strlen(ItemOf(n)->text));
        std::string header = kHeaderItem;
        header.append(width - header.size() + 3, ' ');
        VarPut(s, "Menu.ListHeader", (header + "Commands").c_str());
        for (SListNode* n = m->items.head; n; n = n->next) {
            std::string row = ItemOf(n)->text;
            row.append(width - row.size() + 3, ' ');
            row += ItemOf(n)->command;
            rows.push_back(row);
        }
    } else {
        // The dialog still opens after this message, with an empty list.
        MsgShowF(s, "", "DialogMenu:  active menu not found:  %s", menuName);
    }
    ListRowsPut(s, "Menu.List", rows);
    char title[128];
    snprintf(title, sizeof title, "Menu Items for  '%s'", menuName);
    VarPut(s, "ZMENU.DLG.TITLE", title);
    DialogOpen(s, "MENU", MenuDlgComplete);
}

void MenuDlgComplete(SessionContext* s) {
    char menuName[64];
    StrCopyField(menuName, VarGet(s, "ZMENU.NAME"));
    if (!menuName[0]) {
        MsgShow(s, "", "MenuDlgComplete:  no active menu.");
        TaskPop(s);
        return;
    }
    SessionMenu* m = SessionMenuFind(s, menuName);
    if (!m) {
        MsgShowF(s, "", "MenuDlgComplete:  active menu not found:  %s", menuName);
        TaskPop(s);
        return;
    }
    // A choice from the pop-up takes precedence over a pushed button, and only the first letter of
    // either decides the operation.
    const char* verb = VarGet(s, "Menu.Popup.Reply");
    if (!*verb) verb = VarGet(s, "Menu.BtnPushed");
    const char op = verb[0];
    bool changed = false;
    if (op == 'D' || op == 'E' || op == 'M') {
        SessionMenuItem* item = ItemSelected(s, m);
        if (item && op == 'D') {
            ItemRemove(m, item);
            changed = true;
        } else if (item && op == 'E') {
            VarPut(s, "MenuNew.Item", item->text);
            VarPut(s, "MenuNew.Cmds", item->command);
            // The old text travels in this variable to DlgMenuNewAnswer, which removes the item it
            // names; the N branch empties it so that nothing is replaced.
            VarPut(s, "MenuNew.Replaces", item->text);
            DlgMenuNewOpen(s);
            // The list is not rebuilt here, because DlgMenuNewAnswer does that once the second
            // dialog has ended.
            return;
        } else if (item && op == 'M') {
            // The node has to leave the list before it is pushed again, since its one link cannot
            // hold two places.
            SListRemove(&m->items, &item->link);
            SListPush(&m->items, &item->link);
            changed = true;
        }
    } else if (op == 'N') {
        VarPut(s, "MenuNew.Item", "");
        VarPut(s, "MenuNew.Cmds", "");
        VarPut(s, "MenuNew.Replaces", "");
        DlgMenuNewOpen(s);
        return;
    } else {
        // Any other verb, the empty one included, leaves the dialog and its list as they are.
        return;
    }
    // This is also reached when no item was selected: changed is then false, so the list is shown
    // afresh but the menu is not written.
    MenuListAgain(s, menuName, changed);
}

// Expects the MENU dialog's task on top: that task is freed before DialogMenu opens the dialog
// again, so that repeated operations do not pile up tasks. The menu is written first, and only
// after a change.
void MenuListAgain(SessionContext* s, const char* menuName, bool changed) {
    if (changed) OptMenuWrite(s, menuName);
    TaskFreeTop(s);
    DialogMenu(s);
    if (changed)
        MsgShowOnce(s, &s->menuRestartMsgShown, "", "To see menu changes, terminate VYN, then re-launch.");
}

void DlgMenuNewOpen(SessionContext* s) {
    char title[128];
    snprintf(title, sizeof title, "Create Menu Item for  '%s'", VarGet(s, "ZMENU.NAME"));
    VarPut(s, "ZMENU.DLG.TITLE", title);
    DialogOpenWith(s, "MenuNew", DlgMenuNewAnswer);
}

// Runs when MenuNew has ended, whatever the result, and goes back to the list in each case. The
// MenuNew task must be gone before MenuListAgain, which frees the top task as the MENU dialog's.
int DlgMenuNewAnswer(SessionContext* s, const char* name, int result) {
    // A dialog that could not be shown pushed no task of its own.
    if (DialogTaskOnTop(s, name)) TaskFreeTop(s);
    char menuName[64];
    StrCopyField(menuName, VarGet(s, "ZMENU.NAME"));
    SessionMenu* m = SessionMenuFind(s, menuName);
    bool changed = false;
    // An edited item goes only once the new one is in: an item refused keeps the old.
    if (m && MenuNewAnswered(s, result) &&
        SessionMenuItemNew(s, menuName, VarGet(s, "MenuNew.Item"), VarGet(s, "MenuNew.Cmds")) == 0) {
        const std::string replaces = VarGet(s, "MenuNew.Replaces");
        for (SListNode* n = m->items.head; n && !replaces.empty(); n = n->next) {
            if (replaces == ItemOf(n)->text) {
                ItemRemove(m, ItemOf(n));
                // The node has just been freed, so the loop must stop before it reads n->next; at
                // most one item is removed.
                break;
            }
        }
        changed = true;
    }
    MenuListAgain(s, menuName, changed);
    return 0;
}
