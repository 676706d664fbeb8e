// The FONTLIST and FONT dialogs on the shared font dialogs' answers (dialogs/fontdlg.h).
#include "tobel/dialogs/fontdlg_te.h"

#include "dialogs/fontdlg.h"
#include "dialogs/listwalk.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

// Opens and answers the font list and the font dialog. Each opener fills its data first and shows
// its dialog only when that returns 0.
void DlgFontListOpen(SessionContext* s) {
    if (FontListFill(s) == 0) DialogRunTe(s, "FontList");
}

void DlgFontListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'S', FontVerbChoose}, {}};
    // S is the only verb: an answer without a command gives DLGFONT10, and another letter gives
    // DLGFONT5 and stops the walk.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FONTLIST", .verbs = kVerbs,
        .none = {"DLGFONT10", kLcmdMissing}, .unknown = {"DLGFONT5", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_POSTED};
    ListWalk(s, DialogAnswerTe(s, "FontList.List"), kForm);
}

void DlgFontOpen(SessionContext* s) {
    if (FontFieldsFill(s) == 0) DialogRunTe(s, "font");
}

// Goes back whatever FontFieldsCommit did, as no result is checked.
void DlgFontCommit(SessionContext* s) {
    FontFieldsCommit(s);
    PanelBack(s);
}
