// TobelEdition's file profile dialogs: the FPTYPE list of the profiles of every profile directory
// with its line commands (copy, delete, edit, rename), and the property sheets of one profile by
// record format with this edition's Ruler row. The profile list, the rows of the sheets, the
// setter of a property and the start of an edit of a profile are the shared ones
// (dialogs/fileprofdlg.h).
#pragma once

struct SessionContext;
struct FileProfile;

// DIALOG FPTYPE: the profile in editing forgotten, the list built afresh, the dialog shown.
void DlgFPTypeOpenTe(SessionContext* s);
// ENTER on FPTYPE: every row's line command in turn: C copy, D delete the row's own file, E or S
// edit (a profile in use is shown, never changed), R rename. A marker row or an unknown command
// stops the walk and shows the list again; a commit without a command says so.
void DlgFPTypeCommitTe(SessionContext* s);
// ENTER on FPNEW: the shared commit in TobelEdition's words and ways; the new profile's sheet comes
// over the list.
void DlgFPNewCommitTe(SessionContext* s);
// DIALOG FPRECFMF / FPRECFMR / FPRECFMV: the sheet of the profile in editing for that record
// format, shown as the property-sheet panel, each change written at once (none while an open
// edit uses the profile); nothing without a profile in editing.
void DlgFPRecfmFOpenTe(SessionContext* s);
void DlgFPRecfmROpenTe(SessionContext* s);
void DlgFPRecfmVOpenTe(SessionContext* s);
// The sheet's Ruler row (a boolean from the profile's ruler flag): PropertyAdd's result.
int FileProfRulerPropertyAdd(SessionContext* s, FileProfile* prof);
