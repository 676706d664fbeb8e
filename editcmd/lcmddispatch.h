// The line-command dispatcher: one parsed prefix entry is refused, recorded as a pending block
// end, or carried out (labels, inserts, special lines, showing excluded lines, text commands; the
// block kinds through their executors).
#pragma once

struct EditRecord;
struct LcmdLineRef;
struct LcmdVocabEntry;

// 0 when the command was carried out, recorded or refused in a way that lets the run go on;
// non-zero when it was refused and the run stops with the cursor on the entry's line.
int LcmdDispatch(EditRecord* e, const LcmdVocabEntry* row, LcmdLineRef* ref);
// In HEX mode refuses HX and HXX (prefix field blanked, entry done, message): -1; else 0.
int LcmdHexOnRefuse(EditRecord* e, LcmdLineRef* ref);
