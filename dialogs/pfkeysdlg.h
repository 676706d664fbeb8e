// The function-key dialogs: the label and the mapping value of F1-F12 in each of the four shift
// states, edited in the dialog variables <stem>.Fkk.Label and <stem>.Fkk and kept in ZPFnn.LABEL
// and ZPFnn.MAP (PF number = 12 x state + key number; state 0 plain, 1 Shift, 2 Ctrl, 3 Alt).
#pragma once

struct OptKeyMapGroup;
struct SessionContext;

// A function-key dialog: its name (also the stem of its fields) and its shift state (0 to 3).
struct PfKeysDialog {
    const char* stem;
    int state;
};

// Each fills its dialog from the PF key variables, runs it and, when a button ended it, stores
// every field back and rewrites the Keys options group. Alt+F6 (PF key 42) has no row in the Alt
// dialog and is never changed by it.
void DlgKeysPFBaseOpen(SessionContext* s);
void DlgKeysPFShiftOpen(SessionContext* s);
void DlgKeysPFCtrlOpen(SessionContext* s);
void DlgKeysPFAltOpen(SessionContext* s);
void DlgKeysPFBaseCommit(SessionContext* s);
void DlgKeysPFShiftCommit(SessionContext* s);
void DlgKeysPFCtrlCommit(SessionContext* s);
void DlgKeysPFAltCommit(SessionContext* s);
// Copies between the dialog fields <stem>.Fkk.Label and <stem>.Fkk of a shift state (0 to 3) and
// its keys' ZPFnn.LABEL and ZPFnn.MAP, labels first: toFields 1 into the fields, 0 back into the
// keys. Alt+F6 is left out.
void PfKeysFieldsCopy(SessionContext* s, const char* stem, int state, int toFields);
// A function-key dialog's answer: every field back into its key (PfKeysFieldsCopy), then the option
// group that keeps the function keys written.
void PfKeysFieldsStore(SessionContext* s, const PfKeysDialog& d, const OptKeyMapGroup& group);
