// SPLIT: a second instance of the program started beside, over or instead of this one.
#pragma once

struct SessionContext;

// SPLIT [C|H|V|F]: the layout by the first character, else by ZEDIT.NEWEDITS.
void SplitCmd(SessionContext* s, const char* params);
// The four layouts; each returns 0 when the new instance started, -1 when it did not (this
// window is then as it was before).
int SplitCascade(SessionContext* s);
int SplitFull(SessionContext* s);
int SplitSideBySide(SessionContext* s);
int SplitOverUnder(SessionContext* s);
