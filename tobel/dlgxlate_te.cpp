// The translate table list's line commands.
#include "tobel/dlgxlate_te.h"

#include <string>

#include "core/calls.h"
#include "core/session.h"
#include "dialogs/xlatedlg.h"
#include "tobel/dlgengine_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

// Goes down the list from row 1 and, for each line command E or S, turns the row's text into code
// fields and executes DIALOG XLATECODE before looking at the next row. The first refusal shows its
// message and the panel again and returns: rows above it have already run, rows below it are not
// reached.
void DlgXlateTblEditCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, "XlateTblEdit.List");
    bool given = false;
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        given = true;
        if (lcmd[0] != 'E' && lcmd[0] != 'S') {
            MsgShowTeF(s, "", "Unknown line command:  %c", lcmd[0]);
            return PanelReshow(s);
        }
        if (XlateEditOpen(s)) {
            MsgShowTe(s, "", "Not allowed to alter translate tables when Edit is active.");
            return PanelReshow(s);
        }
        const std::string row = DialogListEntryOf(s, "XlateTblEdit.List", n);
        // The command text below names no row, so the fields must be filled first; a nonzero
        // result stops before it runs.
        if (XlateCodeFieldsFromRow(s, row.c_str()) != 0) {
            MsgShowTeF(s, "", "Not a row of a code and its translation:  %s", row.c_str());
            return PanelReshow(s);
        }
        CallPcmdExecute(s, "DIALOG XLATECODE");
    }
    if (!given) {
        MsgShowTe(s, "", "You must select an entry before applying verb.");
        PanelReshow(s);
    }
}
