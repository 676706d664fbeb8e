// Session helpers of TobelEdition: the title with the panel ID, the favorites, switching between
// edits and File Lists on the panel stack, refusals while a macro's dialog is shown.
#include "tobel/core/sessionsvc_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/history.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/recentdlg.h"
#include "edit/editrec.h"
#include "filelist/flist.h"
#include "shell/swaporder.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

void TitlePanelNameTe(SessionContext* s, char* out, int size) {
    out[0] = '\0';
    if (!Te()->panelIdShown) return;
    PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "menu")) snprintf(out, static_cast<size_t>(size), "Menu = %s", top->name);
    else if (top && !strcmp(top->kind, "dialog")) snprintf(out, static_cast<size_t>(size), "Dialog = %s", top->name);
    else snprintf(out, static_cast<size_t>(size), "PanelID = none");
}

int FavoriteAdd(SessionContext* s, const char* fileSpec) {
    // Any file, listed already or not, into the first empty slot, the file written at once.
    static const FavoriteAddForm kForm = {
        MsgShowTe, 0, {}, {}, {"", "Favorites List is full, delete an entry to make room for new entry."}, 1};
    return FavoriteAddRun(s, fileSpec, kForm);
}

// ---------------------------------------------------------------------------------------------
// Task switching

void PanelStackEntryMoveNext(PanelStackEntry* entry) {
    DList* stack = &Te()->panelStack;
    if (!entry || stack->head == &entry->link) return;
    DListRemove(stack, &entry->link);
    assert(stack->head);
    // Directly below the top entry (the list's next link points to the older entry).
    if (DListNode* below = stack->head->next) DListInsertBefore(stack, below, &entry->link);
    else DListAppend(stack, &entry->link);
}

// SWAP (forward 1) or SWAPBACK (forward 0).
static void TaskSwapStep(SessionContext* s, int forward) {
    PanelStackEntry* top = PanelStackTop();
    if (!top || strcmp(top->kind, "task") || !top->edit) {
        MsgShowTe(s, "SESSION25", "SWAP only allowed when Edit/Browse is top dialog.");
        return;
    }
    // The edits in the order they were opened: the nearest one after the top's edit in the
    // direction asked.
    int edits = 0;
    EditRecord* target = EditNextOpened(s, top->edit, forward, &edits);
    static const TaskSwapForm kForm = {{"SESSION20", "SWAP only allowed when total Edits >= 2.\n\nTo SWAP between "
                                                     "independent VYN sessions use Windows task bar."},
                                       MsgShowTe};
    if (!TaskSwapAllowedAs(s, edits, kForm)) return;
    assert(target);
    PanelStackPush(s, "dialog", "dummy");
    // The file name in quotes: a name with blanks or ';' stays one operand.
    char quoted[sizeof target->fullName + 2];
    if (PathQuoteForCommand(target->fullName, quoted, sizeof quoted) != 0) {
        PanelBack(s);
        return;
    }
    CallPcmdExecute(s, (std::string("swapdirect ") + quoted).c_str());
}

void TaskSwapTe(SessionContext* s) { TaskSwapStep(s, 1); }
void TaskSwapBackTe(SessionContext* s) { TaskSwapStep(s, 0); }

// Shows the entry (or, with none, the panel below the top one) through PanelBack: the entry goes
// directly below the top entry, and the top entry goes. An edit or File List on top is kept: a
// placeholder is put above it first.
static void EntryShow(SessionContext* s, PanelStackEntry* entry) {
    PanelStackEntry* top = PanelStackTop();
    if (top && (top->edit || top->flist)) PanelStackPush(s, "dialog", "dummy");
    if (entry) PanelStackEntryMoveNext(entry);
    PanelBack(s);
}

// SWAPDIRECT and SWAPFLIST: the first entry the operand names (matches(entry, name)) is shown;
// without an operand the refusal, and the panel below the top one again.
template <typename Matches>
static void SwapTo(SessionContext* s, const char* operand, const char* msgId, const char* refusal, Matches matches) {
    // The operand without its surrounding blanks and one pair of enclosing quotes.
    const std::string name = StrQuotePairCut(StrBlanksCut(operand ? operand : ""));
    if (name.empty()) MsgShowTe(s, msgId, refusal);
    PanelStackEntry* found = nullptr;
    for (DListNode* n = Te()->panelStack.head; n && !found && !name.empty(); n = n->next) {
        PanelStackEntry* e = reinterpret_cast<PanelStackEntry*>(n);
        if (matches(e, name.c_str())) found = e;
    }
    EntryShow(s, found);
}

void TaskSwapDirect(SessionContext* s, const char* operand) {
    SwapTo(s, operand, "SESSION28", "SWAPDIRECT requires one parameter:\n\nP1 = file specification",
           [s](PanelStackEntry* e, const char* spec) {
               if (!e->edit || strcmp(e->edit->fullName, spec) != 0) return false;
               DsnVarsSet(s, e->edit->fullName);
               return true;
           });
}

void TaskSwapFlist(SessionContext* s, const char* operand) {
    SwapTo(s, operand, "SESSION27", "SWAPFLIST requires one parameter:\n\nP1 = path",
           [](PanelStackEntry* e, const char* path) {
               return e->flist && strcmp(FListFirstPath(e->flist), path) == 0;
           });
}

void UserDialogBlockedMsg(SessionContext* s, const char* action) {
    MsgShowTeF(s, "SESSION75", "The following action is blocked when a user dialog is active:\n\n%s", action);
}

int UserDialogBlocks(SessionContext* s, const char* action) {
    if (!Te()->userDialog) return 0;
    UserDialogBlockedMsg(s, action);
    return 1;
}
