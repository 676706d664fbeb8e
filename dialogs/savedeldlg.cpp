// Save-deleted file types: the list of the session's kept types, changed in place and saved in the
// SaveDeletedTypes options group at once on OK, Delete and New.
#include "dialogs/savedeldlg.h"

#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/lists.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

static SaveDeletedType* TypeOf(SListNode* n) { return reinterpret_cast<SaveDeletedType*>(n); }

static void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG SAVEDELETEDTYPES");
}

void DlgSaveDeletedTypesOpen(SessionContext* s) {
    int n = 0;
    for (SListNode* node = s->saveDeletedTypes.head; node; node = node->next)
        VarPut(s, ("SaveDeletedTypes.List." + std::to_string(++n)).c_str(), TypeOf(node)->type);
    VarPutInt(s, "SaveDeletedTypes.List.0", n);
    VarPut(s, "SaveDeletedTypes.List.Reply.0", "0");
    VarPut(s, "SaveDeletedTypes.Popup.Reply", "");
    VarPut(s, "SaveDeletedTypes.BtnPushed", "");
    DialogOpen(s, "SaveDeletedTypes", DlgSaveDeletedTypesCommit);
}

void DlgSaveDeletedTypesCommit(SessionContext* s) {
    const char* choice = VarGet(s, "SaveDeletedTypes.Popup.Reply");
    if (!*choice) choice = VarGet(s, "SaveDeletedTypes.BtnPushed");
    switch (AsciiUpper(choice[0])) {
    case 'O':
        OptSaveDeletedTypesWrite(s);
        TaskPop(s);
        break;
    case 'D': {
        if (VarGetInt(s, "SaveDeletedTypes.List.Reply.0") < 1) {
            MsgShow(s, "", "Must select at least one entry.");
            ListAgain(s);
            return;
        }
        // Only the first selected type goes.
        SaveDeletedTypeRemove(s, VarGet(s, "SaveDeletedTypes.List.Reply.1"));
        OptSaveDeletedTypesWrite(s);
        ListAgain(s);
        break;
    }
    case 'N':
        UiCommandPost(s, "DIALOG SAVEDELETEDNEW");
        break;
    }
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
