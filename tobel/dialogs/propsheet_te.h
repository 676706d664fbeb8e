// Property-sheet panels: the current property sheet shown as the list dialog PSLIST, the line
// command E (or S) on one entry opening the editor of its type (PSNUMBER, PSSTRING, PSCHOICE,
// PSBOOL), whose ENTER checks the value and hands "name=value" to the sheet's own apply step
// at once.
#pragma once

struct SessionContext;

// DIALOG PSLIST: the current sheet's rows in PsList.List, its title in ZPROPSHEETTITLE; without a
// sheet the user is told so.
void PropSheetRunTe(SessionContext* s);
// ENTER on PSLIST: the first line command found opens the editor of that entry's property.
void PsListCommit(SessionContext* s);
// An editor's open step, by the property type it edits: the property being edited in
// <Editor>.Name and .Value (PsNumber.Range "min,max", PsChoice.Choices), the definition shown.
void PsEditorOpen(SessionContext* s, int type);
// An editor's ENTER step: a refused value is reported and its editor shown again with what was
// typed; an accepted one is stored, applied, and the list shown again.
void PsEditorApply(SessionContext* s, int type);
// The two as the steps of the dialog table's rows of the editors (PSNUMBER, PSSTRING, PSCHOICE,
// PSBOOL): Type is the property type.
template <int Type> void PsEditorOpenOf(SessionContext* s) { PsEditorOpen(s, Type); }
template <int Type> void PsEditorApplyOf(SessionContext* s) { PsEditorApply(s, Type); }
