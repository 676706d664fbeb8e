// TobelEdition's print setup and print style dialogs.
#include "tobel/dialogs/prnstyledlg_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/listwalk.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

const char kList[] = "PstlList.List";

bool BuiltIn(const std::string& name) { return name == "DEFAULT" || name == "RAW"; }

// The active style goes back to DEFAULT when the style named is it; 1 when it was.
bool ActiveDropped(SessionContext* s, const std::string& name, const char* id, const char* text) {
    if (name != VarGet(s, "ZPRNSTYLE")) return false;
    MsgShowTe(s, id, text);
    VarPut(s, "ZPRNSTYLE", "DEFAULT");
    return true;
}

// The sheet of the record, each change saved as it is applied; false when it could not be made
// (after its message).
bool SheetShow(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return false;
    PrnStyleRecord* kept = MemNew<PrnStyleRecord>();
    *kept = *rec;
    kept->saveEach = 1;
    sheet->context = kept;
    sheet->contextFree = MemFree;
    DialogLaunch(s, "PSLIST");
    return true;
}

std::string StyleName(const DialogAnswerRow& row) { return row.text.substr(0, row.text.find(' ')); }

int StyleDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    const std::string name = StyleName(row);
    if (BuiltIn(name)) {
        MsgShowTeF(s, "DLGPRINTSTYLE10", "Not allowed to delete print style %s", name.c_str());
    } else {
        ActiveDropped(s, name, "DLGPRINTSTYLE15", "Deleting active print style, style set to DEFAULT");
        PrnStyleDelete(s, name.c_str());
    }
    return LIST_AGAIN;
}

int StyleSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    VarPut(s, "ZPRNSTYLE", StyleName(row).c_str());
    return LIST_AGAIN;
}

// The copy, rename and sheet dialogs go over the list once the walk has ended and the Misc options
// are written; going back onto the list shows it anew.
int StyleCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    OptMiscWrite(s);
    CopyObjDialogPost(s, "Copy Print Style", StyleName(row).c_str());
    return LIST_DONE;
}

int StyleRename(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    const std::string name = StyleName(row);
    if (BuiltIn(name)) {
        MsgShowTeF(s, "DLGPRINTSTYLE20", "Not allowed to rename print style %s", name.c_str());
        return LIST_AGAIN;
    }
    ActiveDropped(s, name, "DLGPRINTSTYLE25", "Renaming active print style, style set to DEFAULT");
    OptMiscWrite(s);
    RenameObjDialogPost(s, "Rename Print Style", name.c_str());
    return LIST_DONE;
}

int StyleEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    OptMiscWrite(s);
    PrnStyleRecord rec;
    if (PrnStyleRecordRead(s, &rec, StyleName(row).c_str()) != 0 || !SheetShow(s, &rec)) DialogReopenTe(s, "PSTLLIST");
    return LIST_DONE;
}

}  // namespace

void DlgPrintSetupOpen(SessionContext* s) {
    DlgPrnSetupOpen(s);
    PanelReshow(s);
}

void DlgPrnStyleOpenTe(SessionContext* s) {
    PrnStyleListBuild(s, kList, "PstlList.Path", StoredObjMarkerIn);
    DialogRunTe(s, "pstllist");
}

void DlgPstlListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', StyleDelete}, {'R', StyleRename}, {'C', StyleCopy},
        {'E', StyleEdit},   {'S', StyleSelect}, {},
    };
    // The list shows what changed (the active style, a style gone).
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "PSTLLIST", .verbs = kVerbs,
        .none = {"DLGPRINTSTYLE35", kLcmdMissing}, .unknown = {"DLGPRINTSTYLE30", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGPRINTSTYLE5", kLcmdOnMarker},
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN};
    if (ListWalk(s, DialogAnswerTe(s, kList), kForm) != LIST_DONE) OptMiscWrite(s);
}

void DlgPstlNewOpen(SessionContext* s) {
    char name[32];
    PrnStyleNewName(s, name);
    PrnStyleRecord rec;
    PrnStyleRecordDefaults(&rec, name);
    SheetShow(s, &rec);
}
