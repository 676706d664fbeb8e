// Typing into the edit area, the editing keys and the commands that type (DATA, HEXIN, DELEOL,
// DELWORD, CURSORMOVE). The window procedure calls these; they work on the edit record alone.
#pragma once

#include "core/msg.h"

struct SessionContext;
struct EditRecord;
struct LineRecord;

int EditCharIn(EditRecord* e, int ch);
int EditCharType(EditRecord* e, int ch);
int LineInsertChars(EditRecord* e, LineRecord* line, const char* text, int column, int count);
int LineOvertypeChars(EditRecord* e, LineRecord* line, const char* text, int column, int count);
int LineDeleteChars(EditRecord* e, LineRecord* line, int column, int count);
// Journals a data line's text before its first change of the interaction (while ZEDIT.UNDO is on);
// the next post-input step closes the interaction, so one UNDO takes the command's changes back.
void LineChangeJournal(EditRecord* e, LineRecord* line);

void EditDeleteKey(EditRecord* e);
void EditBackspaceKey(EditRecord* e);
void EditTabKey(EditRecord* e);
void EditBackTabKey(EditRecord* e);
void EditHomeKey(EditRecord* e);
void EditEndKey(EditRecord* e);
void EditNewLineKey(EditRecord* e);
void EditEnterKey(EditRecord* e);

void EditDataCmd(EditRecord* e, const char* parm);
int EditHexInCmd(EditRecord* e, const char* parm);
void EditDelEolCmd(EditRecord* e);
void EditDelWordCmd(EditRecord* e);
void CursorMoveCmd(EditRecord* e, const char* parm);

void TabsAutoRepeatMsg(SessionContext* s, struct FileProfile* prof);
// The start column of a field of the mode's colorization next to data column d: the first start
// beyond d (dir 1) or the last one before it (dir -1); 0 when there is none. "Undefined" fields
// are empty slots.
int EditFieldStartBeside(EditRecord* e, int d, int dir);
// Columns usable for text: the text columns less the shown annotation width.
int EditUsableColumns(EditRecord* e);
// The edit hands the keyboard focus to the command field / takes it into its edit area: the
// edit's focus place is set and the running edition is asked to move the focus (core/ui.h; for an
// edit loaded in the background, which has no window, it moves none).
void EditCmdFieldFocusGive(EditRecord* e);
void EditAreaFocusGive(EditRecord* e);

// How an edition words the refusals of the editing keys that change or need a line: each message
// with the display that shows it. A null text says nothing (the key then does what it does
// without a line).
struct EditKeyWords {
    void (*show)(SessionContext* s, const char* msgId, const char* text);
    MsgForm offLine;          // the cursor row shows no line
    MsgForm browse;           // a change of the data refused in BROWSE
    MsgForm browseSelection;  // the cut of a selection refused in BROWSE
};
// Delete, DELEOL and End with the edition's words; EditDeleteKey, EditDelEolCmd and EditEndKey
// are these with the shared words (Delete and End say nothing off a line).
void EditDeleteKeyAs(EditRecord* e, const EditKeyWords& w);
void EditDelEolAs(EditRecord* e, const EditKeyWords& w);
void EditEndKeyAs(EditRecord* e, const EditKeyWords& w);
// Shows a form's message of the words; 1 when it said one (its text is not null).
int EditKeyRefuse(EditRecord* e, const EditKeyWords& w, const MsgForm& m);
// How an edition's Tab walks from the cursor: its words off a line (offLine; a null text: the key
// goes on), what it does on Bottom of Data, and its ways at Top of Data, at a single tab stop at
// column 1, to the next stop and down to the next row.
struct EditTabForm {
    EditKeyWords words;
    void (*onBottom)(EditRecord* e);  // Tab on Bottom of Data; null: as on any line
    int topGoesDown;                  // 1: on Top of Data the cursor goes down a row
    int firstStopBack;                // 1: a single stop at column 1 takes it back to the first data column
    int stepwise;                     // 1: it walks to the stop a column at a time, the view scrolling on
    int downToPrefix;                 // 1: down to the next row's column 1; 0: its first data column
};
// Tab as the form says; EditTabKey is this with the shared form.
void EditTabKeyAs(EditRecord* e, const EditTabForm& f);
// How an edition's Backspace works: its words off a line, the words of the Delete it ends in, whether
// it deletes (in overtype), and whether it steps left as the Left key does (the view scrolling on).
struct EditBackspaceForm {
    EditKeyWords words;
    const EditKeyWords* deleteWords;
    int (*destructive)(SessionContext* s);
    int stepwise;
};
// Backspace as the form says; EditBackspaceKey is this with the shared form.
void EditBackspaceKeyAs(EditRecord* e, const EditBackspaceForm& f);
