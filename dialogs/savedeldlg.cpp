// Save-deleted file types: the list of the session's kept types, changed in place and saved in the
// SaveDeletedTypes options group at once on OK, Delete and New.
#include "dialogs/savedeldlg.h"

#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/lists.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

static SaveDeletedType* TypeOf(SListNode* n) { return reinterpret_cast<SaveDeletedType*>(n); }

void DlgSaveDeletedTypesOpen(SessionContext* s) {
    std::vector<std::string> rows;
    for (SListNode* node = s->saveDeletedTypes.head; node; node = node->next) rows.push_back(TypeOf(node)->type);
    ListRowsPut(s, "SaveDeletedTypes.List", rows);
    VarPut(s, "SaveDeletedTypes.List.Reply.0", "0");
    VarPut(s, "SaveDeletedTypes.Popup.Reply", "");
    VarPut(s, "SaveDeletedTypes.BtnPushed", "");
    DialogOpen(s, "SaveDeletedTypes", DlgSaveDeletedTypesCommit);
}

int SaveDeletedVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    SaveDeletedTypeRemove(s, row.text.c_str());
    OptSaveDeletedTypesWrite(s);
    return LIST_AGAIN;
}

// OK: the types as they stand written, the dialog done.
static int VerbOk(SessionContext* s, const DialogAnswerRow&, const ListForm& f) {
    OptSaveDeletedTypesWrite(s);
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    return LIST_DONE;
}

static int VerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    UiCommandPost(s, "DIALOG SAVEDELETEDNEW");
    return LIST_DONE;
}

void DlgSaveDeletedTypesCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'O', VerbOk, nullptr, DLG_AGAIN_NONE, 1},
        {'D', SaveDeletedVerbDelete, "Must select at least one entry.", DLG_AGAIN_POSTED},
        {'N', VerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {},
    };
    // Only the first selected type goes.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "SAVEDELETEDTYPES", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerOfReplies(s, "SaveDeletedTypes", "SaveDeletedTypes.List"), kForm);
}

void DlgSaveDeletedNewOpen(SessionContext* s) {
    DialogOpen(s, "SaveDeletedNew", DlgSaveDeletedNewCommit);
}

void DlgSaveDeletedNewCommit(SessionContext* s) {
    const std::string type = VarGet(s, "SaveDeletedNew.FileType");
    if (!type.empty()) {
        // A refused type (the message names why) leaves the list and its file as they were.
        if (SaveDeletedTypeAdd(s, type.c_str()) == 0) OptSaveDeletedTypesWrite(s);
        TaskPop(s);
        return;
    }
    MsgShow(s, "", "No file type specified, no action taken.");
    TaskFreeTop(s);
    DlgSaveDeletedNewOpen(s);
}
