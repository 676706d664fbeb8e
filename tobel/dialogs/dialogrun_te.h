// The in-window dialog engine: a parsed definition laid out as panel objects in the edit band,
// ENTER's field checks and list line commands, list scrolling and the dialog-context commands.
#pragma once

// A field's choices and a list's answer are the dialog layer's steps, which the engine's users call.
#include "dialogs/cellanswers.h"
#include "tobel/dialogs/dialogdef_te.h"

struct SessionContext;
struct PcmdTableEntry;

// Dialog-context verbs (the router looks them up first while a dialog is shown).
enum { DLGCMD_BOTTOM = 1, DLGCMD_DOWN, DLGCMD_LEFT, DLGCMD_RESET, DLGCMD_RIGHT, DLGCMD_TOP, DLGCMD_UP };
extern const PcmdTableEntry DialogCmdTable[];

// Reads the definition and shows the dialog as the current panel; 0, or -1 (the previous panel
// shown again) when the definition or a panel object failed.
int DialogRunTe(SessionContext* s, const char* name);
// ENTER on a dialog panel: a typed command, a button's text, or the checks and the commit.
void DialogEnter(SessionContext* s);
// Checks the fields and stores them into their variables; 0, or -1 after the message.
int DialogFieldsValidate(SessionContext* s);
int DialogListLcmdsCollect(SessionContext* s);
// The answer of a list dialog shown here: the rows beside which a line command was typed
// (dialogs/cellanswers.h).
inline DialogAnswer DialogAnswerTe(SessionContext* s, const char* list, int rows = -1) { return DialogAnswerOfLcmds(s, list, rows); }
// After a refused line command beside entry n: the command gone, the list shown from entry n, the
// caret on its line-command field and the panel redrawn.
void DialogListRefusedAt(SessionContext* s, int n);
void DialogListSetTop(SessionContext* s, int first);
// The list shown rows further down (rows > 0, its last row shown first at most) or up (rows < 0,
// from its first row at least).
void DialogListScroll(SessionContext* s, int rows);
// A dialog-context command (action: the table row's code minus 1, 0 BOTTOM .. 6 UP): BOTTOM, TOP
// and RESET (the line commands emptied) move the list, UP and DOWN by the parameter (a number, P
// a page, H half, C to the caret, M an end); without a list each says it needs one.
void DialogCmdSwitch(SessionContext* s, const char* parameter, int action);
DialogObjTe* DialogListObj(SessionContext* s);
// The object of the current dialog on the dialog row whose columns cover the column.
DialogObjTe* DialogObjAt(SessionContext* s, int row, int col);
int DialogListHit(SessionContext* s, int row, int col);
// The panel row of a dialog row.
int DialogPanelRow(SessionContext* s, int dialogRow);
// The dialog row of a panel row.
int DialogRowOfPanel(SessionContext* s, int panelRow);
