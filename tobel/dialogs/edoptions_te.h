// The Editor Options property sheet (EDITOPTIONS): one row per editor setting, each row applied
// to its ZEDIT variable and the Editor options file as soon as its editor is committed; and the
// edit pop-up commands, kept whole in ZEDIT.POPUP and one each in ZEDIT.POPUP.1 .. .24.
#pragma once

struct SessionContext;

// The general command EDITOPTIONS: the sheet built from the current values and shown (unless a
// row other than NoMatchOnFileProf or PopupCommands was refused, after its message).
void DlgEditOptionsOpen(SessionContext* s);
// "Name=value" of one row (the name compared exactly): stored with its effect and the Editor
// options file written, 0; -1 when there is no '=' or no such row (nothing written). The edit on
// top is redrawn in every case.
int EditOptionsPropApply(SessionContext* s, const char* text);
