// The translate table list's line commands.
#include "tobel/dialogs/xlatedlg_te.h"

#include "core/session.h"
#include "dialogs/listwalk.h"
#include "dialogs/xlatedlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"

void DlgXlateTblEditCommitTe(SessionContext* s) {
    // E and S share one handler, so either letter beside a row has the same effect.
    static const ListVerb kVerbs[] = {
        {'E', XlateVerbEdit}, {'S', XlateVerbEdit}, {}};
    // Handed over through the form's context, so that the row handler can word its own refusal;
    // static, as the form keeps only its address.
    static const MsgForm kBadRow = {"", "Not a row of a code and its translation:  %s"};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "XLATETBLEDIT", .verbs = kVerbs,
        .none = {"", "You must select an entry before applying verb."}, .noneWay = DLG_AGAIN_PANEL,
        .unknown = {"", kLcmdUnknownLetter}, .unknownLetter = 1, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_PANEL, .context = &kBadRow};
    // An unknown letter stops the walk (LIST_STOP), so commands on later rows are not acted on.
    ListWalk(s, DialogAnswerTe(s, "XlateTblEdit.List"), kForm);
}

void DlgXlateCodeOpenTe(SessionContext* s) { XlateCodeOpenInEditing(s, kDialectTe); }
