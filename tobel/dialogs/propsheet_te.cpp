// Property-sheet panels: the sheet's list and its four editors as in-window dialogs, each row
// applied when its editor is committed.
#include "tobel/dialogs/propsheet_te.h"

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/propedit.h"
#include "dialogs/propsheet.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The property being edited, or null after a message.
PropSheetItem* Editing(SessionContext* s) {
    PropSheetItem* item = s->propSheet ? s->propSheet->editing : nullptr;
    if (!item) MsgShowTe(s, "PROPSHEET50", "No property of a property sheet is being edited.");
    return item;
}

// The refusals of the value read back by a checked editor's check (PSCHECK_*), by its type, and
// the words of editing a property (a row naming none is passed over without a word).
const MsgForm kNumberRefusals[] = {
    {"", ""},
    {"PROPSHEET90", "Property '%s' value too long."},
    {"PROPSHEET85", "Property '%s' may not be null."},
    {"PROPSHEET80", "Property '%s' must be an integer number."},
    {"PROPSHEET75", "Property '%s' less than minimum allowed."},
    {"PROPSHEET70", "Property '%s' greater than maximum allowed."},
};
const MsgForm kStringRefusals[] = {{"", ""}, {"PROPSHEET95", "Property '%s' value too long."}};
const PropEditForm kEditForm = {MsgShowTe, {"PROPSHEET65", kLcmdMissing}, {"", nullptr},
                                {"PROPSHEET55", "Property '%s' is read-only, it can not be edited."},
                                kNumberRefusals, kStringRefusals, 1, "PsNumber.Range", "%d,%d"};

}  // namespace

void PsEditorOpen(SessionContext* s, int type) {
    if (PropSheetItem* item = Editing(s)) DialogRunTe(s, PropEditorReady(s, item, type, kEditForm)->definition);
}

// An accepted value is applied by the sheet's kind and the list shown again, whatever the apply
// step answered; a refused one shows the editor again with what was typed.
void PsEditorApply(SessionContext* s, int type) {
    PropSheetItem* item = Editing(s);
    if (!item) return;
    const PropEditor* ed = PropEditorOf(type);
    if (PropEditValueCommit(s, item, *ed, kEditForm) != 0) {
        TaskFreeTopTe(s);
        DialogRunTe(s, ed->definition);
        return;
    }
    PanelBack(s);
}

void PropSheetRunTe(SessionContext* s) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) {
        MsgShowTe(s, "PROPSHEET50", "No property sheet is being edited; open one with its command (EDITOPTIONS).");
        return;
    }
    PropSheetListPut(s, sheet, "PsList", "");
    VarPut(s, "PsList.List.Top", "0");
    DialogRunTe(s, "pslist");
}

namespace {

// The list shown again: its entry dropped, the list launched.
int ListAgain(SessionContext* s) {
    TaskFreeTopTe(s);
    DialogLaunch(s, "PSLIST");
    return LIST_DONE;
}

// Another line command is refused.
int Unsupported(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    MsgShowTeF(s, "PROPSHEET60", kLcmdNotSupported, row.lcmd.c_str());
    return ListAgain(s);
}

// E: the editor of the row's property, by its type; a read-only one is refused.
int PropertyEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    PropSheetItem* item = nullptr;
    const int picked = PropEditPick(s, s->propSheet, row.text.c_str(), kEditForm, &item);
    // The property named is the one being edited, a read-only one too.
    if (item) s->propSheet->editing = item;
    if (picked == PROPEDIT_REFUSED) return ListAgain(s);
    if (picked == PROPEDIT_PICKED) DialogLaunch(s, PropEditorOf(item->type)->definition);
    return LIST_DONE;
}

}  // namespace

void PsListCommit(SessionContext* s) {
    PropSheet* sheet = s->propSheet;
    if (!sheet) {
        MsgShowTe(s, "PROPSHEET50", "No property sheet is being edited.");
        return;
    }
    static const ListVerb kVerbs[] = {{'E', PropertyEdit}, {'S', PropertyEdit}, {'*', Unsupported}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "PSLIST", .verbs = kVerbs,
        .none = {"PROPSHEET65", kLcmdMissing}, .firstRowOnly = 1};
    const DialogAnswer a = DialogAnswerTe(s, "PsList.List");
    // One field at a time: the commands beside the others go unheeded (the walk takes the first).
    if (a.rows.size() > 1) {
        MsgShowTe(s, "", "Only allowed to edit one field at a time.");
        for (const DialogAnswerRow& r : a.rows) kDialectTe.take(s, r);
    }
    ListWalk(s, a, kForm);
}
