// Line commands typed into the prefix fields of an edit: the vocabulary, the list of typed prefix
// lines, the run on Enter (parse, check, order, dispatch), the pending blocks kept across Enters
// with their conflict checks, and the report of what is pending.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;
struct LcmdLineRef;

// Command ids of the vocabulary; verbs that share an id are aliases.
enum {
    LCMD_LABEL = 1, LCMD_COLSHL, LCMD_COLSHLL, LCMD_COLSHR, LCMD_COLSHRR, LCMD_DATASHL, LCMD_DATASHLL, LCMD_DATASHR,
    LCMD_DATASHRR, LCMD_A, LCMD_AK, LCMD_AN, LCMD_ANN, LCMD_B, LCMD_BK, LCMD_BNDS, LCMD_C, LCMD_CC, LCMD_COLS, LCMD_D,
    LCMD_DD, LCMD_F, LCMD_HX, LCMD_HXX, LCMD_I, LCMD_IN, LCMD_L, LCMD_LC, LCMD_LCC, LCMD_M, LCMD_MM, LCMD_MASK,
    LCMD_MD, LCMD_MDD, LCMD_MU, LCMD_MUU, LCMD_O, LCMD_OK, LCMD_OO, LCMD_OOK, LCMD_R, LCMD_RR, LCMD_S, LCMD_TABS,
    LCMD_TE, LCMD_TF, LCMD_TJ, LCMD_TS, LCMD_UC, LCMD_UCC, LCMD_X, LCMD_XX, LCMD_Z, LCMD_ZZ
};

// One row of the vocabulary.
struct LcmdVocabEntry {
    const char* verb;  // upper case; "." stands for every label ".name"
    int32_t id;        // LCMD_*
    int32_t browse;    // 1: allowed in a Browse edit
    int32_t keep;      // 1: the K form of A, B, O or OO
};
// The vocabulary, ended by a row with an empty verb.
extern const LcmdVocabEntry LcmdVocabulary[];
// The row of a verb (a verb beginning with '.' finds the label row), or null.
const LcmdVocabEntry* LcmdVocabFind(const char* verb);

// Lists the line among the typed prefix entries (after clearing the pending-block fields that
// point at it) unless it is listed already or its prefix field is blank.
void LcmdLineRegister(EditRecord* e, LineRecord* line);
// Takes the entry off the list and frees it.
void LcmdLineUnregister(EditRecord* e, LcmdLineRef* ref);
// Runs the typed prefix entries. The number of commands dispatched without failure; 1 when none
// was but an error was reported; 0 when there was nothing to do.
int LcmdProcess(EditRecord* e);
// Shows the text, puts the cursor on the entry's line (LOCATE when it is off screen) and
// unregisters the entry.
void LcmdErrorAtLine(EditRecord* e, LcmdLineRef* ref, const char* text);
// 1 while the entry is on the edit's list (a deleted line takes its entry with it).
int LcmdEntryAlive(EditRecord* e, LcmdLineRef* ref);

// Records one end of a block command on the slot pair (SLOT_*) and runs the executor when both
// ends are set; amount (or null) takes the larger of the typed counts, else defaultAmount.
// 0, or -1 when refused (message shown, nothing changed).
int LcmdBlocksComplete(EditRecord* e, LcmdLineRef* ref, int slot, int32_t* amount, const char* verb,
                       int defaultAmount, int (*run)(EditRecord*));
// The last line a single command with the entry's repeat count covers (a count of 0 becomes 1).
LineRecord* LcmdBlockEnd(EditRecord* e, LcmdLineRef* ref);

// Conflict checks: 1 after showing the conflict message, 0 when there is none.
// A block of the same kind (slot) is already pending.
int LcmdConflictCheck(EditRecord* e, LineRecord* line, const char* verb, int slot);
// Only shows the message for a second destination.
void LcmdDestConflictMsg(EditRecord* e, LineRecord* line, const char* verb);
// A line of first..last lies in a pending range.
int LcmdRangeConflictCheck(EditRecord* e, LineRecord* first, LineRecord* last, const char* verb);
// A line of first..last carries an exclusion not yet run.
int LcmdRangeXCheck(EditRecord* e, LineRecord* first, LineRecord* last, const char* verb);
// Any block or destination is pending (for TE and TF).
int LcmdPendingBlockCheck(EditRecord* e, LineRecord* line, const char* verb);

// The text of the report of incomplete blocks ("" when nothing is pending).
void LcmdPendingText(EditRecord* e, char* out, int size);
// 1 when the report has anything to say.
int LcmdPendingAny(EditRecord* e);
// Shows that report in the "Line Command Pending" box; nothing when nothing is pending.
void LcmdPendingReport(EditRecord* e);
// Applies the view the commands F, L, S, X and XX asked for.
void LcmdViewRestore(EditRecord* e);

// The number a message gives a line: its data-line number, else its place in the line list.
int LcmdLineNumber(EditRecord* e, LineRecord* line);
