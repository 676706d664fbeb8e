// The convert dialogs of TobelEdition: each shown with the shared defaults, each answered by the
// shared conversion in this edition's dialect.
#include "tobel/dialogs/convert_te.h"

#include "dialogs/convertdlg.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"

void DlgConvert1Open(SessionContext* s) {
    ConvertDialogDefaults(s, CONVERT_DLG_TERMINATORS);
    DialogRunTe(s, "convert1");
}

void DlgConvert5Open(SessionContext* s) {
    ConvertDialogDefaults(s, CONVERT_DLG_CHARSET);
    DialogRunTe(s, "convert5");
}

void DlgConvert1Commit(SessionContext* s) { ConvertDialogAnswer(s, kDialectTe, CONVERT_DLG_TERMINATORS); }
void DlgConvert2Commit(SessionContext* s) { ConvertDialogAnswer(s, kDialectTe, CONVERT_DLG_VTOF); }
void DlgConvert3Commit(SessionContext* s) { ConvertDialogAnswer(s, kDialectTe, CONVERT_DLG_FTOV); }
void DlgConvert4Commit(SessionContext* s) { ConvertDialogAnswer(s, kDialectTe, CONVERT_DLG_RECLEN); }
void DlgConvert5Commit(SessionContext* s) { ConvertDialogAnswer(s, kDialectTe, CONVERT_DLG_CHARSET); }
