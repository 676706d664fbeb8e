// Commands on the selection that are not clipboard work: STOUPPER and STOLOWER change the case of
// the selected text, SXCLUDE excludes the selected lines, PRINT prints the selection or the file.
#pragma once
struct EditRecord;

// STOUPPER / STOLOWER [X | NX]: caseWord "Upper" or "Lower" (only its first letter counts).
void EditStoCaseCmd(EditRecord* e, const char* tail, const char* caseWord);
void EditSxcludeCmd(EditRecord* e);
// PRINT [SCREEN | PART | X | NX | L].
void EditPrintCmd(EditRecord* e, const char* tail);
