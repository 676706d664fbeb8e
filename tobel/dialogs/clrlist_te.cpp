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
#include "filelist/filehead.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";
const char kKind[] = "VynClrSource";

// A new, empty colorization of the name typed, edited in the word or the field editor.
void NewNameCommit(SessionContext* s, const char* var, void (*editorOpen)(SessionContext*)) {
    // A name that is no file name part, or that of a colorization there is, would be written
    // outside the path or over that colorization when the editor saves. Nothing typed: nothing done.
    std::string name;
    if (ClrTypeNameTake(s, VarGet(s, var), nullptr, &name) != 0) return;
    TaskFreeTopTe(s);
    ClrEditForget(s);
    s->clrEditSpec = ClrSpecNew(name.c_str());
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

namespace {

// The rows are those listed: none is listed anew before the walk ends.
int ClrWordDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    ClrSpec* c = s->clrEditSpec;
    if (ClrWordRemove(&c->wordSets[s->clrEditWordSet], row.text.c_str())) ClrSpecWrite(s, c);
    return LIST_AGAIN;
}

}  // namespace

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
    ClrSpec* c = s->clrEditSpec;
    if (!c) {
        MsgShowTe(s, "DLGCLRIZ45", "No colorization is being edited: choose one with E in the colorization list.");
        return;
    }
    const std::string text = VarGet(s, "ZWORDSET");
    int32_t set = 1;
    if (!text.empty() && text != "0" && NumberOperand(text.c_str(), 1, CLR_WORD_SETS, &set) != 0) {
        MsgShowTeF(s, "DLGCLRIZ45", "Word set must be a number from 1 to %d:  '%s'", CLR_WORD_SETS, text.c_str());
        return;
    }
    s->clrEditWordSet = set - 1;
    ClrWordSetListFill(s, &c->wordSets[set - 1], "ClrWords.List");
    DialogRunTe(s, "clrwords");
}

void DlgClrWordsCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    const int set = s->clrEditWordSet;
    if (!c || set < 0 || set >= CLR_WORD_SETS) return PanelBack(s);  // the colorization went meanwhile
    static const ListVerb kVerbs[] = {{'D', ClrWordDelete}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "CLRWORDS", .verbs = kVerbs,
        .none = {"DLGCLRIZ50", kLcmdMissing}, .unknown = {"DLGCLRIZ45", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerTe(s, "ClrWords.List"), kForm);
}

void DlgClrWordNewCommit(SessionContext* s) {
    ClrWordsTypedStore(s, VarGet(s, "ClrWordNew.Words"));
    PanelBack(s);
}
