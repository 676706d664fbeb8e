// The colorization list, the new-name dialogs and the word list of a word set, over the shared
// colorization files and stored-object dialogs.
#include "tobel/dialogs/clrlist_te.h"

#include <string>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/listwalk.h"
#include "edit/clrspec.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";
const char kKind[] = "VynClrSource";

// A new, empty colorization of the name typed, edited in the word or the field editor.
void NewNameCommit(SessionContext* s, const char* var, void (*editorOpen)(SessionContext*)) {
    if (ClrTypeNewTake(s, VarGet(s, var)) != 0) return;
    TaskFreeTopTe(s);
    editorOpen(s);
}

}  // namespace

void DlgClrListOpen(SessionContext* s) {
    VarPut(s, "ClrList.List.Select", "1");
    StoredObjListBuild(s, kPathVar, kKind, "ClrList.List", "ClrList.Path", nullptr, nullptr, StoredObjMarkerIn);
    VarPut(s, "ClrList.List.Top", "0");
    VarPut(s, "ClrList.List.Reply.0", "0");
    DialogRunTe(s, "clrlist");
}

void DlgClrListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'C', ClrVerbCopy}, {'R', ClrVerbRename}, {'D', ClrVerbDelete},
        {'E', ClrVerbEdit}, {},
    };
    // A delete lists the types anew once the walk ends: the rows after it keep their numbers till
    // then. An edit opens the field editor for a type that defines fields, else the word editor.
    static const ClrListWords kWords = {"DLGCLRIZ5", "DLGCLRIZ10", 0, 0};
    // A directory's marker row names no colorization.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "CLRLIST", .verbs = kVerbs, .aliases = "SE",
        .none = {"DLGCLRIZ15", kLcmdMissing}, .unknown = {"DLGCLRIZ10", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .marker = {"DLGCLRIZ10", "Not allowed to apply operation to path entry: %s"}, .stopWay = DLG_AGAIN_REOPEN,
        .againWay = DLG_AGAIN_REOPEN, .context = &kWords};
    ListWalk(s, DialogAnswerTe(s, "ClrList.List"), kForm);
}

void DlgClrWordNewNameCommit(SessionContext* s) { NewNameCommit(s, "ClrWordNewName.Name", DlgClrWordOpen); }
void DlgClrFieldNewNameCommit(SessionContext* s) { NewNameCommit(s, "ClrFieldNewName.Name", DlgClrFieldOpen); }

void DlgClrWordsOpen(SessionContext* s) {
    if (ClrWordSetTake(s, kDialectTe, "DLGCLRIZ45", "ClrWords.List") == 0) DialogRunTe(s, "clrwords");
}

void DlgClrWordsCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    const int set = s->clrEditWordSet;
    if (!c || set < 0 || set >= CLR_WORD_SETS) return PanelBack(s);  // the colorization went meanwhile
    static const ListVerb kVerbs[] = {{'D', ClrVerbWordDelete}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "CLRWORDS", .verbs = kVerbs,
        .none = {"DLGCLRIZ50", kLcmdMissing}, .unknown = {"DLGCLRIZ45", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerTe(s, "ClrWords.List"), kForm);
}

void DlgClrWordNewCommit(SessionContext* s) {
    ClrWordsTypedStore(s, VarGet(s, "ClrWordNew.Words"));
    PanelBack(s);
}
