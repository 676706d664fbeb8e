// The search engine: finds the next place in an edit's line list that satisfies its FindParms.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct EditRecord;
struct FindParms;
struct FileProfile;
struct LineRecord;
struct PictureCell;
struct SessionContext;

// Scans from the start line and column (1-based) in the direction of the occurrence (forward for
// NEXT and ALL, backward otherwise). Returns the hit line (null when none) and its column in
// *hitCol (0 when none); sets the edit's foundFlag, lastFindHit and lastHitCol.
LineRecord* FindLineScan(EditRecord* e, FindParms* fp, LineRecord* start, int startCol, int* hitCol);
// The next hit of the edit's own find parameters from the start line and column, in their
// direction: *hitLine (null when there is no further hit) and *hitCol.
void FindNextHit(EditRecord* e, LineRecord* start, int startCol, LineRecord** hitLine, int* hitCol);
// The byte at p against one picture cell: 1 or 0.
int CellMatch(EditRecord* e, const uint8_t* p, const PictureCell* cell);
// 1 when the byte is one of the word delimiters of ZEDIT.FIND.PUNCTUATION.
int FindPunctuationHas(SessionContext* s, FileProfile* prof, uint8_t byte);
// Matches one term list against the line from startCol to windowEnd. mode 1 ANY, 0 ALL.
// 1 hit (the hit column in *hitCol), 0 none, 2 the list has no terms, -1 refused.
int ExprLineMatch(EditRecord* e, FindParms* fp, DList* terms, LineRecord* line, int startCol, int windowEnd,
                  int mode, int* hitCol);
void FindTermsReset(DList* terms);
int LineIsLabel(EditRecord* e, LineRecord* line, const char* name);
int LabelRangeEnd(EditRecord* e, FindParms* fp, LineRecord* line);
int CursorInLabelRange(EditRecord* e, const char* label1, const char* label2);
