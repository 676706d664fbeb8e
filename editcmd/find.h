// FIND, RFIND and EXCLUDE, and the screen state that follows a search: hit highlighting (the
// excluded-line markers are edit/excluded.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/lists.h"

struct EditRecord;
struct FindParms;
struct LineRecord;

// The commands (edit, operand text).
void EditFindCmd(EditRecord* e, const char* operands);
void EditRfindCmd(EditRecord* e, const char* operands);
// EXCLUDE reports the lines a string excluded in the words of countForm (%d the count; null: the
// shared "Excluded  %d  lines").
void EditExcludeCmd(EditRecord* e, const char* operands, const char* countForm = nullptr);

// Parses (when operands are given) and runs a FIND: 0, or -1 when the parse failed. remember keeps
// the operands as the last FIND's (FindParmsParse). The File List's multi-file FIND calls it on
// hidden edits.
int FindExecute(EditRecord* e, const char* operands, int remember = 0);
// Runs the parsed search of the edit's FindParms.
void FindRun(EditRecord* e);
// After a search wrapped past the end (or the start), the next RFIND or RCHANGE starts again at
// the top (or, searching backward, the bottom) of the file.
void FindWrapRestart(EditRecord* e);
// Where a run of the parsed search starts: the line by the occurrence (FIRST and LAST become NEXT
// and PREV) and the text column in *col, as FIND starts.
LineRecord* FindStartPlace(EditRecord* e, FindParms* fp, int* col);
// Lines that a blank-sensitive scan padded lose that padding again.
void FindPaddingTrim(EditRecord* e);

void LineExclude(EditRecord* e, LineRecord* line);
void LineUnexclude(EditRecord* e, LineRecord* line);
// Brings a hit (line, column, length) onto the screen and puts the cursor on it.
void FindCursorPlace(EditRecord* e, LineRecord* line, int column, int length);
void DuplinesReport(EditRecord* e, FindParms* fp);
// The not-found message of the last search (FIND40 for RFIND, FIND45 for RCHANGE, FIND50 otherwise)
// and the wrap state of RFIND and RCHANGE.
void NotFoundReport(EditRecord* e);
// The same, under the name the editions' shared services use.
inline void FindNotFoundMsg(EditRecord* e) { NotFoundReport(e); }
// Turns remembered operands into those of a repeat (ALL and FIRST become NEXT, LAST becomes PREV,
// QUIET goes). Returns the length written into out (size bytes).
int RepeatParmsRewrite(const char* text, char* out, size_t size);

// Highlights and markers.
void FindHitsHighlight(EditRecord* e, LineRecord* line, int column, int length);
// Highlights the hit of each term on the line; with any = 0 only when every term of the list has a
// hit.
void FindTermsHighlight(EditRecord* e, LineRecord* line, DList* terms, int any);
void FindHighlightsReset(EditRecord* e);
