// The code dialog of the translate tables, opened only while one of the tables is being edited.
#include "dialogs/xlatecodestart.h"

#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/xlatedlg.h"

void XlateCodeOpenInEditing(SessionContext* s, const DialogDialect& d) {
    const long n = VarGetInt(s, "ZXLATETBLEDIT");
    if (n < 1 || n > XLATE_EDIT_TABLES) {
        DialectSayF(d, s, "", "No translate table is being edited: open one with XLATETBLEDIT 1 to %d and choose a code.",
                    XLATE_EDIT_TABLES);
        return;
    }
    DlgXlateCodeOpen(s);
}
