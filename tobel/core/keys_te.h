// The keyboard handlers inside panels (caret moves between fields, typing into fields, Enter,
// function keys, key maps, buttons and the scroll bar).
#pragma once

struct SessionContext;
struct TextPanel;
struct PanelObj;
struct EditRecord;

// Handlers.
// The edit's cursor leaves its lines for the command line (row and column 0); the status line
// tells so. Nothing without an edit.
void EditCursorOffLines(SessionContext* s, EditRecord* e);
void PcmdFieldFocus(TextPanel* p);
// The field shows the text from its first character on; its row is repainted.
void FieldTextShow(TextPanel* p, PanelObj* f, const char* text);
void PcmdFieldSet(TextPanel* p, const char* text);
// The primary-command row's label, command ('C') or option ('O'); also before a panel exists.
void PcmdLabelSetFor(SessionContext* s, char letter);
// An arrow key (which: 0 left, 1 right, 2 up, 3 down) on the cursor of an edit with the CTRL and
// Shift states given, by ZEDIT.ARROWKEYMODE: moves, key selections, word jumps, the first and
// last row, and the DLM messages of the combinations that mean nothing in the mode.
void EditArrowKeyTe(EditRecord* e, int which, int ctrl, int shift);
void PanelKeyUp(TextPanel* p);
void PanelKeyDown(TextPanel* p);
void PanelKeyLeft(TextPanel* p);
void PanelKeyRight(TextPanel* p);
void PanelKeyTab(TextPanel* p);
void PanelKeyBackTab(TextPanel* p);
void PanelKeyNewLine(TextPanel* p);
void PanelKeyEnd(TextPanel* p);
void PanelKeyBackspace(TextPanel* p);
void PanelKeyDelete(TextPanel* p);
void PanelEnterAction(TextPanel* p);
void PanelKeyScroll(TextPanel* p, const char* verb);
// Page Up (up set) or Page Down: TOP or BOTTOM with Ctrl, else the scroll with the field's amount.
void PanelKeyPage(TextPanel* p, int up, int ctrl);
int PanelPfKeyRun(TextPanel* p, int n);
void PanelKeyMapRun(TextPanel* p, const char* map, const char* key);
void PanelCharTyped(TextPanel* p, char c);
void PanelButtonPress(TextPanel* p, int row, int col);
int PanelScrollBarClick(TextPanel* p, int x, int y);
// Performs an action key's action ("CarriageReturn", "3270Enter"; others do nothing). Returns 1
// when the name was one of the two.
int PanelActionRun(TextPanel* p, const char* action);

int FieldAtCaret(TextPanel* p);
int DLMObjIsButton(TextPanel* p, int row, int col);
int DLMObjIsCheckbox(TextPanel* p, int row, int col);
int DLMObjIsChoiceArrow(TextPanel* p, int row, int col);
int PanelRowInBottomBand(TextPanel* p, int row);
void FieldDelEol(TextPanel* p);
void FieldCopyToClipboard(TextPanel* p);
// CUT, COPY, PASTE or DELETE (case aside) on the field under the caret. Returns 1 when the verb
// was one of them and the caret stands on a field, else 0 (nothing done).
int FieldVerbRun(TextPanel* p, const char* verb);
// Toggles a check box: "ON " and its variable "TRUE", or "OFF" and "FALSE".
void CheckboxToggle(TextPanel* p, PanelObj* o);
// Ends insert mode before a function key unless ZINSERT.PERSIST is "TRUE".
void InsertModeEndOnKey(SessionContext* s);
// 1 when Backspace deletes the character it steps onto in overtype mode (ZBACKSPACE
// "DESTRUCTIVE"), else 0; the edit area and the panel's fields both ask this.
int BackspaceDestructive(SessionContext* s);
