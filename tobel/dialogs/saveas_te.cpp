// TobelEdition's SaveAs dialog.
#include "tobel/dialogs/saveas_te.h"

#include "core/session.h"
#include "dialogs/filecmddlg.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"
#include "tobel/dialogs/dialogcmd_te.h"

void DlgSaveAsCommit(SessionContext* s) {
    // SaveAsAnswer returns 0 for a save, so the result is turned round here.
    const int saved = SaveAsAnswer(s, kDialectTe) == 0;
    PanelBack(s);
    // Te()->panel is read after PanelBack, when it is the panel beneath; there may be none.
    if (saved && Te()->panel) PcmdFieldFocus(Te()->panel);
}
