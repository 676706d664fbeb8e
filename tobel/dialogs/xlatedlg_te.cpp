// The translate table list's line commands.
#include "tobel/dialogs/xlatedlg_te.h"

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/xlatedlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"

void DlgXlateTblEditCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'E', XlateVerbEdit}, {'S', XlateVerbEdit}, {}};
    static const MsgForm kBadRow = {"", "Not a row of a code and its translation:  %s"};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "XLATETBLEDIT", .verbs = kVerbs,
        .none = {"", "You must select an entry before applying verb."}, .noneWay = DLG_AGAIN_PANEL,
        .unknown = {"", "Unknown line command:  %s"}, .unknownLetter = 1, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_PANEL, .context = &kBadRow};
    ListWalk(s, DialogAnswerTe(s, "XlateTblEdit.List"), kForm);
}

void DlgXlateCodeOpenTe(SessionContext* s) {
    const long n = VarGetInt(s, "ZXLATETBLEDIT");
    if (n < 1 || n > XLATE_EDIT_TABLES) {
        MsgShowTeF(s, "", "No translate table is being edited: open one with XLATETBLEDIT 1 to %d and choose a code.",
                   XLATE_EDIT_TABLES);
        return;
    }
    DlgXlateCodeOpen(s);
}
