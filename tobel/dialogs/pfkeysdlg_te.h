// TobelEdition's key-assignment dialogs: the function keys F1-F12 in the four shift states, the
// Alt, Alt+Shift, Ctrl and Ctrl+Shift key maps, and the display of the function-key lines. Each
// open step copies the key variables into the dialog's fields <Dialog>.<Field> and shows it; each
// commit copies them back and writes the key map's option group.
#pragma once

struct SessionContext;

// PFKeysBase, PFKeysShift, PFKeysCtrl and PFKeysAlt: fields Fkk.Label and Fkk of keys 1-12 of the
// state (no Alt+F6). The commit writes PFKeys, goes back and runs PFSHOW twice, so that the
// function-key lines show the new labels and ZPFSHOW.GLOBAL ends as it was.
void DlgPFKeysBaseOpen(SessionContext* s);
void DlgPFKeysShiftOpen(SessionContext* s);
void DlgPFKeysCtrlOpen(SessionContext* s);
void DlgPFKeysAltOpen(SessionContext* s);
void DlgPFKeysBaseCommit(SessionContext* s);
void DlgPFKeysShiftCommit(SessionContext* s);
void DlgPFKeysCtrlCommit(SessionContext* s);
void DlgPFKeysAltCommit(SessionContext* s);
// KeysAlt, KeysAltShift, KeysCtrl and KeysCtrlShift: field Key<key> of each key of the map (the
// Ctrl maps without H, I, J and M). The commit writes the map's group and goes back.
void DlgKeysAltOpenTe(SessionContext* s);
void DlgKeysAltShiftOpen(SessionContext* s);
void DlgKeysCtrlOpenTe(SessionContext* s);
void DlgKeysCtrlShiftOpen(SessionContext* s);
void DlgKeysAltCommit(SessionContext* s);
void DlgKeysAltShiftCommit(SessionContext* s);
void DlgKeysCtrlCommit(SessionContext* s);
void DlgKeysCtrlShiftCommit(SessionContext* s);
// PFKeysShow: whether and which function-key lines are shown, and their style. The commit writes
// the Misc group and draws the chrome and every edit frame again.
void DlgPFKeysShowOpen(SessionContext* s);
void DlgPFKeysShowCommit(SessionContext* s);
