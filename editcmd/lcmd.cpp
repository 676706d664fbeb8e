// Line commands typed into the prefix fields: the run on Enter (parse, check the vocabulary and
// Browse, order, dispatch, clean up), the pending blocks and their conflict checks, the report.
#include "editcmd/lcmd.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "editcmd/lcmddispatch.h"

// Runs the line commands typed into the prefix fields when Enter is pressed. LcmdLineRegister
// collects the typed lines as entries on e->prefixEntries; LcmdProcess puts them in list order,
// lets EntriesRun parse, check and dispatch them, then restores the view and frees the entries
// marked done. A command that needs a second line leaves its first half in e->slots, which
// outlives its entry, so a later Enter can complete the block. The conflict checks and the pending
// report read those same slots.
const LcmdVocabEntry LcmdVocabulary[] = {
    {".", LCMD_LABEL, 1, 0},     {"(", LCMD_COLSHL, 0, 0},    {"((", LCMD_COLSHLL, 0, 0},  {")", LCMD_COLSHR, 0, 0},
    {"))", LCMD_COLSHRR, 0, 0},  {"<", LCMD_DATASHL, 0, 0},   {"<<", LCMD_DATASHLL, 0, 0}, {">", LCMD_DATASHR, 0, 0},
    {">>", LCMD_DATASHRR, 0, 0}, {"A", LCMD_A, 0, 0},         {"AK", LCMD_AK, 0, 1},       {"AN", LCMD_AN, 0, 0},
    {"ANN", LCMD_ANN, 0, 0},     {"B", LCMD_B, 0, 0},         {"BK", LCMD_BK, 0, 1},       {"BN", LCMD_BNDS, 0, 0},
    {"BND", LCMD_BNDS, 0, 0},    {"BNDS", LCMD_BNDS, 0, 0},   {"C", LCMD_C, 0, 0},         {"CC", LCMD_CC, 0, 0},
    {"CO", LCMD_COLS, 1, 0},     {"COL", LCMD_COLS, 1, 0},    {"COLS", LCMD_COLS, 1, 0},   {"D", LCMD_D, 0, 0},
    {"DD", LCMD_DD, 0, 0},       {"F", LCMD_F, 1, 0},         {"HX", LCMD_HX, 1, 0},       {"HXX", LCMD_HXX, 1, 0},
    {"I", LCMD_I, 0, 0},         {"IN", LCMD_IN, 0, 0},       {"L", LCMD_L, 1, 0},         {"LC", LCMD_LC, 0, 0},
    {"LCC", LCMD_LCC, 0, 0},     {"LLC", LCMD_LCC, 0, 0},     {"LCLC", LCMD_LCC, 0, 0},    {"M", LCMD_M, 0, 0},
    {"MM", LCMD_MM, 0, 0},       {"MA", LCMD_MASK, 0, 0},     {"MAS", LCMD_MASK, 0, 0},    {"MASK", LCMD_MASK, 0, 0},
    {"MD", LCMD_MD, 0, 0},       {"MDD", LCMD_MDD, 0, 0},     {"MU", LCMD_MU, 0, 0},       {"MUU", LCMD_MUU, 0, 0},
    {"O", LCMD_O, 0, 0},         {"OK", LCMD_OK, 0, 1},       {"OO", LCMD_OO, 0, 0},       {"OOK", LCMD_OOK, 0, 1},
    {"R", LCMD_R, 0, 0},         {"RR", LCMD_RR, 0, 0},       {"S", LCMD_S, 1, 0},         {"TA", LCMD_TABS, 0, 0},
    {"TAB", LCMD_TABS, 0, 0},    {"TABS", LCMD_TABS, 0, 0},   {"TE", LCMD_TE, 0, 0},       {"TF", LCMD_TF, 0, 0},
    {"TJ", LCMD_TJ, 0, 0},       {"TS", LCMD_TS, 0, 0},       {"UC", LCMD_UC, 0, 0},       {"UCC", LCMD_UCC, 0, 0},
    {"UUC", LCMD_UCC, 0, 0},     {"UCUC", LCMD_UCC, 0, 0},    {"X", LCMD_X, 1, 0},         {"XX", LCMD_XX, 1, 0},
    {"Z", LCMD_Z, 1, 0},         {"ZZ", LCMD_ZZ, 1, 0},       {"", 0, 0, 0},
};

// The comparison is case-sensitive, so the verb must already be in capitals, as EntryParse leaves
// it. A verb that starts with a dot is a label whatever follows and takes row 0, so the "." row
// must stay first. The row with the empty verb ends the search.
const LcmdVocabEntry* LcmdVocabFind(const char* verb) {
    if (!verb || !*verb) return nullptr;
    if (verb[0] == '.') return &LcmdVocabulary[0];
    for (const LcmdVocabEntry* r = LcmdVocabulary; r->verb[0]; ++r)
        if (!strcmp(r->verb, verb)) return r;
    return nullptr;
}

// The cast holds only while link is the first member of LcmdLineRef.
static LcmdLineRef* RefOf(DListNode* n) { return reinterpret_cast<LcmdLineRef*>(n); }

// A data line gives its data line number. Another line gives the count of list lines ahead of it,
// so the first line of the list gives 0.
int LcmdLineNumber(EditRecord* e, LineRecord* line) {
    if (!line) return 0;
    if (line->type == LINE_DATA) return LineNumberOf(e, line);
    int n = 0;
    for (LineRecord* l = LineFirst(&e->lines); l && l != line; l = l->next) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// The list of typed prefix lines

void LcmdLineRegister(EditRecord* e, LineRecord* line) {
    if (!e || !line) return;
    // Done ahead of the returns below, so it also happens for a line that is already registered or
    // whose field is now blank.
    EditLineSlotsClear(e, line);
    // A line has at most one entry, however often it is registered.
    for (DListNode* n = e->prefixEntries.head; n; n = n->next)
        if (RefOf(n)->line == line) return;
    if (!LineHasLineCmd(e, line)) return;
    LcmdLineRef* ref = MemNew<LcmdLineRef>();
    ref->line = line;
    // A first place among the entries (the run puts them in the list's order before it starts):
    // a special line takes the number of the data line before it.
    LineRecord* numbered = line;
    while (numbered && numbered->type != LINE_DATA) numbered = numbered->prev;
    ref->position = numbered ? LineNumberOf(e, numbered) : 0;
    // The new entry goes before the first one with a greater position, so equal positions keep the
    // order of registration: with 3, 7, 7 in the list, a 5 goes before the first 7 and another 7
    // goes to the end.
    DListNode* before = nullptr;
    for (DListNode* n = e->prefixEntries.head; n; n = n->next)
        if (RefOf(n)->position > ref->position) {
            before = n;
            break;
        }
    if (before)
        DListInsertBefore(&e->prefixEntries, before, &ref->link);
    else
        DListAppend(&e->prefixEntries, &ref->link);
}

// Frees the entry, so the caller must not touch ref afterwards. The line and its prefix text stay
// as they are.
void LcmdLineUnregister(EditRecord* e, LcmdLineRef* ref) {
    if (!ref) {
        MemFatal(16);
        return;
    }
    DListRemove(&e->prefixEntries, &ref->link);
    MemFree(ref);
}

// Compares addresses only and never reads through ref, so it can be asked about an entry that a
// command has already freed.
int LcmdEntryAlive(EditRecord* e, LcmdLineRef* ref) {
    for (DListNode* n = e->prefixEntries.head; n; n = n->next)
        if (RefOf(n) == ref) return 1;
    return 0;
}

const int PLACE_NONE = INT_MIN;  // a line the list does not hold

// Places the lines of the map (given PLACE_NONE) relative to one of them: a walk outward from it,
// both ways at once, that stops once every line is placed. It costs what the lines span, not the
// length of the file.
static void PlacesFind(EditRecord* e, std::unordered_map<LineRecord*, int>& place) {
    if (place.empty()) return;
    // Any key will do as the anchor, since callers only compare places with each other.
    LineRecord* anchor = place.begin()->first;
    size_t found = 0;
    LineRecord* ahead = anchor;
    LineRecord* behind = anchor ? anchor->prev : nullptr;
    // The anchor may be a line the list lost: then the walk starts at the head.
    if (!anchor) ahead = LineFirst(&e->lines);
    // When a line of the map is not reached, found stays short of the size and the walk goes on to
    // both ends of the list.
    for (int step = 0; (ahead || behind) && found < place.size(); ++step) {
        if (ahead) {
            auto it = place.find(ahead);
            if (it != place.end() && it->second == PLACE_NONE) {
                it->second = step;
                ++found;
            }
            ahead = ahead->next;
        }
        if (behind) {
            auto it = place.find(behind);
            if (it != place.end() && it->second == PLACE_NONE) {
                // Places behind the anchor start at -1, since the anchor itself has 0. For lines A
                // B C D with anchor C, step 0 gives C 0 and B -1, and step 1 gives D 1 and A -2.
                it->second = -step - 1;
                ++found;
            }
            behind = behind->prev;
        }
    }
}

// The entries in the order of their lines in the list (numbers of lines may be stale while lines
// come and go; the list itself is not).
static void EntriesOrder(EditRecord* e) {
    std::unordered_map<LineRecord*, int> place;
    std::vector<LcmdLineRef*> refs;
    for (DListNode* n = e->prefixEntries.head; n; n = n->next) {
        refs.push_back(RefOf(n));
        place[RefOf(n)->line] = PLACE_NONE;
    }
    PlacesFind(e, place);
    // From here position holds a relative place, not the line number set at registration. An entry
    // whose line was not found sorts to the end.
    for (LcmdLineRef* r : refs) r->position = place[r->line] == PLACE_NONE ? INT_MAX : place[r->line];
    std::stable_sort(refs.begin(), refs.end(),
                     [](const LcmdLineRef* a, const LcmdLineRef* b) { return a->position < b->position; });
    // The same nodes are unlinked and linked again in sorted order, so pointers to the entries
    // stay valid.
    for (LcmdLineRef* r : refs) DListRemove(&e->prefixEntries, &r->link);
    for (LcmdLineRef* r : refs) DListAppend(&e->prefixEntries, &r->link);
    assert(e->prefixEntries.count == refs.size());
}

// The frame is built first so that the row matches the list as it is now. A line without a row on
// the screen is reached by a locate on its number instead.
static void CursorToEntryLine(EditRecord* e, LineRecord* line) {
    EditFrameBuild(e);
    const int row = EditLineRow(e, line);
    if (row > 0) {
        e->cursorCol = 1;
        e->cursorRow = row;
        e->cursorMoved = 1;
        e->repaintAll = 1;
    } else {
        char number[16];
        snprintf(number, sizeof number, "%d", LcmdLineNumber(e, line));
        LocateExec(e, number);
    }
}

// The entry is freed last because its line is still needed for the cursor; ref is dead on return.
// The typed field is not cleared here, so the user can correct it.
void LcmdErrorAtLine(EditRecord* e, LcmdLineRef* ref, const char* text) {
    MsgShow(e->session, "", text);
    CursorToEntryLine(e, ref->line);
    LcmdLineUnregister(e, ref);
}

// ---------------------------------------------------------------------------------------------
// Pending blocks and conflicts

static const char kConflict[] =
    "Line command conflict:\n\n      %s  on line  %d\n      %s  on line  %d\n\nUse RESET to clear all line commands,\nor "
    "manually alter conflicting line commands.";

// The pending kinds in the order the range check looks at them; A and B share SLOT_AB.
struct PendingKind {
    const char* name;
    int slot;
    int which;  // 0 the pair, 1 the A line (first), 2 the B line (last)
};
// The order of the rows decides what the user is told: LcmdRangeConflictCheck stops at the first
// row that overlaps, while LcmdPendingBlockCheck names the last row that is pending.
static const PendingKind kKinds[] = {
    {"A", SLOT_AB, 1},         {"B", SLOT_AB, 2},         {"((", SLOT_COLSHIFTL, 0}, {"))", SLOT_COLSHIFTR, 0},
    {"<<", SLOT_DATASHIFTL, 0}, {">>", SLOT_DATASHIFTR, 0}, {"ANN", SLOT_ANN, 0},      {"CC", SLOT_CC, 0},
    {"DD", SLOT_DD, 0},        {"LCC", SLOT_LCC, 0},      {"MDD", SLOT_MDD, 0},      {"MM", SLOT_MM, 0},
    {"OO", SLOT_OO, 0},        {"RR", SLOT_RR, 0},        {"UCC", SLOT_UCC, 0},      {"XX", SLOT_XX, 0},
    {"ZZ", SLOT_ZZ, 0},
};
static const int kKindCount = sizeof kKinds / sizeof kKinds[0];

// The pending range of a kind: start (null when nothing is pending) and end.
static void KindRange(EditRecord* e, const PendingKind& k, LineRecord** start, LineRecord** end) {
    // A and B are two separate one-line ranges, so lines between them are not taken. A pair with
    // only its first end typed counts as that one line.
    const EditLineSlot& p = e->slots[k.slot];
    if (k.which == 1) *start = *end = p.first;
    else if (k.which == 2) *start = *end = p.last;
    else {
        *start = p.first;
        *end = p.last ? p.last : p.first;
    }
}

// A line's line-command field up to its first blank (leading blanks skipped).
static void FieldWord(const LineRecord* l, char* word) {
    // word needs room for LINE_FIELD_WIDTH + 1 characters, as a full field has no blank to stop
    // at. A blank field gives an empty word.
    int n = 0, i = 0;
    const char* f = l->LineCmd();
    while (i < LINE_FIELD_WIDTH && f[i] == ' ') ++i;
    while (i < LINE_FIELD_WIDTH && f[i] && f[i] != ' ') word[n++] = f[i++];
    word[n] = 0;
}

// The conflict between the new command on line a and what is pending on line b. The edition names
// the two either by their line-command fields or by the new verb and the pending kind's name.
static void ConflictShow(EditRecord* e, LineRecord* a, const char* nameA, LineRecord* b, const char* nameB) {
    char wordA[LINE_FIELD_WIDTH + 1], wordB[LINE_FIELD_WIDTH + 1];
    if (Edition().lcmdConflictByFields) {
        FieldWord(a, wordA);
        FieldWord(b, wordB);
        // A blank field would leave the message without a name, so the name passed in stays in
        // that case.
        if (wordA[0]) nameA = wordA;
        if (wordB[0]) nameB = wordB;
    }
    MsgShowF(e->session, "", kConflict, nameA, LcmdLineNumber(e, a), nameB, LcmdLineNumber(e, b));
}

// Looks at the first line of the slot only, and names the pending side by what its field holds.
// Returns 1 when the message was shown, 0 when the slot has no first line.
int LcmdConflictCheck(EditRecord* e, LineRecord* line, const char* verb, int slot) {
    LineRecord* start = e->slots[slot].first;
    if (!start) return 0;
    char word[LINE_FIELD_WIDTH + 1];
    FieldWord(start, word);
    ConflictShow(e, line, verb, start, word);
    return 1;
}

// An A or a B line must be pending when this is called, because the chosen line is read without a
// check.
void LcmdDestConflictMsg(EditRecord* e, LineRecord* line, const char* verb) {
    LineRecord* a = e->slots[SLOT_AB].first;
    LineRecord* b = e->slots[SLOT_AB].last;
    // The B line first, or, naming fields, the A line first.
    const int bFirst = Edition().lcmdConflictByFields ? !a : b != nullptr;
    ConflictShow(e, line, verb, bFirst ? b : a, bFirst ? "B" : "A");
}

// Returns 1 and shows the first pending kind that shares a line with first..last, else 0. The two
// ends may come in either order.
int LcmdRangeConflictCheck(EditRecord* e, LineRecord* first, LineRecord* last, const char* verb) {
    // Places of every line concerned, found in one walk of the list.
    std::unordered_map<LineRecord*, int> place;
    place[first] = PLACE_NONE;
    place[last] = PLACE_NONE;
    for (const PendingKind& k : kKinds) {
        LineRecord *s, *en;
        KindRange(e, k, &s, &en);
        if (s) place[s] = place[en] = PLACE_NONE;
    }
    PlacesFind(e, place);
    int a = place[first], b = place[last];
    if (a > b) std::swap(a, b);
    for (const PendingKind& k : kKinds) {
        LineRecord *s, *en;
        KindRange(e, k, &s, &en);
        if (!s) continue;
        int c = place[s], d = place[en];
        if (c > d) std::swap(c, d);
        // PLACE_NONE is the smallest int, so after the swaps it can only be missed in b or d if a
        // or c has it too; testing the lower ends is enough.
        if (c == PLACE_NONE || a == PLACE_NONE) continue;
        if (b < c || d < a) continue;
        ConflictShow(e, first, verb, s, k.name);
        return 1;
    }
    return 0;
}

// first must not lie below last, or the walk goes on to the end of the list.
int LcmdRangeXCheck(EditRecord* e, LineRecord* first, LineRecord* last, const char* verb) {
    for (LineRecord* l = first; l; l = l->next) {
        // Only the first character is tested, so X, X5 and XX all match. EntriesRun moves the X
        // commands to the end of the pass, so one typed in the same pass may not be in a slot yet
        // and only its field shows it.
        if (l->LineCmd()[0] == 'X') {
            ConflictShow(e, first, verb, l, "X");
            return 1;
        }
        if (l == last) break;
    }
    return 0;
}

// Refuses the command while any kind of the table is pending, wherever its lines are. Returns 1
// when the message was shown.
int LcmdPendingBlockCheck(EditRecord* e, LineRecord* line, const char* verb) {
    const PendingKind* lastKind = nullptr;
    LineRecord* lastStart = nullptr;
    for (const PendingKind& k : kKinds) {
        LineRecord *s, *en;
        KindRange(e, k, &s, &en);
        if (s) {
            lastKind = &k;
            lastStart = s;
        }
    }
    if (!lastKind) return 0;
    MsgShowF(e->session, "LCMDFNC10",
             "Can not process line command '%s' on line %d when line command '%s' is pending on line "
             "%d.\n\nUse RESET to clear pending line commands.",
             verb, LcmdLineNumber(e, line), lastKind->name, LcmdLineNumber(e, lastStart));
    return 1;
}

// 1 when a walk forward from a reaches b.
static int Reaches(LineRecord* a, LineRecord* b) {
    for (LineRecord* l = a; l; l = l->next)
        if (l == b) return 1;
    return 0;
}

// Handles either end of a paired command. The first end is only kept in the slot; the second puts
// both ends in list order, checks the whole range and calls run. Returns -1 after a conflict
// message, else 0, also when run itself returned nonzero. amount may be null for commands without
// a count.
int LcmdBlocksComplete(EditRecord* e, LcmdLineRef* ref, int slot, int32_t* amount, const char* verb,
                       int defaultAmount, int (*run)(EditRecord*)) {
    // SLOT_AB is ruled out because its two lines are separate destinations, not the ends of one
    // block.
    assert(slot > SLOT_AB && slot < EDIT_LINE_SLOTS && run);
    EditLineSlot& p = e->slots[slot];
    LineRecord* line = ref->line;
    if (!p.first) {
        if (LcmdRangeConflictCheck(e, line, line, verb)) return -1;
        // Done lets LcmdProcess free the entry after the pass, while the slot goes on holding the
        // line for its sister.
        ref->done = 1;
        ref->pending = 1;
        // Only a typed count is stored; without one the amount keeps its value.
        if (amount && ref->repeatCount >= 1) *amount = ref->repeatCount;
        p.first = line;
        return 0;
    }
    if (p.last && Edition().lcmdConflictByFields) {
        // A third end of the kind.
        ConflictShow(e, line, verb, p.first, verb);
        return -1;
    }
    if (p.last) {
        MsgShowF(e->session, "LCMDDISP110",
                 "%c or %s  block already pending.\n\nUse RESET to clear all line commands, or manually alter "
                 "conflicting line command.",
                 verb[0], verb);
        return -1;
    }
    LineRecord* start = p.first;
    LineRecord* first = start;
    LineRecord* last = line;
    // The second end may be typed above the first, so the upper of the two lines becomes first.
    if (!Reaches(start, line)) {
        first = line;
        last = start;
    }
    // The slot is emptied for the check, or the block would be in conflict with its own first end.
    // A refusal puts the start back, so that end stays pending.
    p.first = nullptr;
    if (LcmdRangeConflictCheck(e, first, last, verb) || (verb[0] != 'X' && LcmdRangeXCheck(e, first, last, verb))) {
        p.first = start;
        return -1;
    }
    ref->done = 1;
    if (amount) {
        // The larger count of the two ends wins: 5 on the first and 2 on the second gives 5. With
        // no count on either, defaultAmount is used.
        int a = *amount > ref->repeatCount ? *amount : ref->repeatCount;
        *amount = a ? a : defaultAmount;
    }
    // run receives only the edit, so the ordered ends must be in the slot before the call.
    p.first = first;
    p.last = last;
    const int rc = run(e);
    // run may have removed entries, this one included, so ref is written only if it is still in
    // the list.
    if (LcmdEntryAlive(e, ref)) ref->pending = rc;
    return 0;
}

static int IsHexRow(const LineRecord* l) { return LineIsHexRow(l) || LineIsHxRow(l); }

// Finds the last line of a counted command such as D3. The entry's own line is the first of the
// count, and a missing count is written back as 1. A count that passes the bottom of the file
// simply ends at the last line counted.
LineRecord* LcmdBlockEnd(EditRecord* e, LcmdLineRef* ref) {
    FileLoadAll(e);
    if (ref->repeatCount < 1) ref->repeatCount = 1;
    LineRecord* end = ref->line;
    int counted = 0;
    for (LineRecord* l = ref->line->next; l && l->type != LINE_BOTTOM && counted < ref->repeatCount - 1;
         l = l->next) {
        if (!l->visible || IsHexRow(l) || (e->hideX && l->type == LINE_EXCLUDED)) continue;
        ++counted;
        end = l;
    }
    return end;
}

// ---------------------------------------------------------------------------------------------
// The report of pending blocks

void LcmdPendingText(EditRecord* e, char* out, int size) {
    std::string t;
    char line[160];
    // The format must hold exactly one %d, which takes the line's number.
    auto add = [&](const char* format, LineRecord* l) {
        snprintf(line, sizeof line, format, LcmdLineNumber(e, l));
        t += line;
    };
    const EditLineSlot* s = e->slots;
    if (s[SLOT_AB].first) add("'A' on line %d needs 'C/CC' or 'M/MM' source to complete operation\n", s[SLOT_AB].first);
    if (s[SLOT_AB].last) add("'B' on line %d needs 'C/CC' or 'M/MM' source to complete operation\n", s[SLOT_AB].last);
    auto sister = [&](int slot, const char* verb) {
        if (!s[slot].first || s[slot].last) return;
        snprintf(line, sizeof line, "'%s' on line %d needs sister '%s' to complete block\n", verb,
                 LcmdLineNumber(e, s[slot].first), verb);
        t += line;
    };
    // Unlike sister, this does not look at the slot's last line.
    auto startOnly = [&](int slot, const char* verb) {
        if (!s[slot].first) return;
        snprintf(line, sizeof line, "'%s' on line %d needs sister '%s' to complete block\n", verb,
                 LcmdLineNumber(e, s[slot].first), verb);
        t += line;
    };
    startOnly(SLOT_COLSHIFTL, "((");
    startOnly(SLOT_COLSHIFTR, "))");
    startOnly(SLOT_DATASHIFTL, "<<");
    startOnly(SLOT_DATASHIFTR, ">>");
    // A copy, move or overlay waits for its sister or its other half: one line or a whole block.
    auto waiting = [&](int slot, const char* verb, const char* oneLine, const char* block) {
        // Without a last line the block still lacks its sister. With both, equal ends mean a
        // one-line command and different ends a block, and what is missing is the other half of
        // the operation.
        if (s[slot].first && !s[slot].last) sister(slot, verb);
        else if (s[slot].first) add(s[slot].first == s[slot].last ? oneLine : block, s[slot].first);
    };
    waiting(SLOT_CC, "CC", "'C' on line %d needs 'A' or 'B' destination to complete copy\n",
            "'CC' block on line %d needs 'A' or 'B' destination to complete copy\n");
    startOnly(SLOT_DD, "DD");
    startOnly(SLOT_HXX, "HXX");
    startOnly(SLOT_LCC, "LCC");
    startOnly(SLOT_MDD, "MDD");
    waiting(SLOT_MM, "MM", "'M' on line %d needs 'A' or 'B' destination to complete move\n",
            "'MM' block on line %d needs 'A' or 'B' destination to complete move\n");
    waiting(SLOT_OO, "OO", "'O' on line %d needs 'C' or 'M' source to complete overlay\n",
            "'OO' block on line %d needs 'C/CC' or 'M/MM' source to complete overlay\n");
    startOnly(SLOT_RR, "RR");
    startOnly(SLOT_UCC, "UCC");
    startOnly(SLOT_XX, "XX");
    startOnly(SLOT_ZZ, "ZZ");
    // A text longer than size is cut, but still ends with a zero.
    snprintf(out, static_cast<size_t>(size), "%s", t.c_str());
}

// Decides by the report's text, so it agrees with what LcmdPendingReport would show.
int LcmdPendingAny(EditRecord* e) {
    char text[4096];
    LcmdPendingText(e, text, sizeof text);
    return text[0] != 0;
}

void LcmdPendingReport(EditRecord* e) {
    // Room for every line of the report at once.
    char text[4096];
    LcmdPendingText(e, text, sizeof text);
    if (!text[0]) return;
    SessionContext* s = e->session;
    UiMessageBox(s, text, "Line Command Pending", UI_BOX_OK);
    TaskFocus(s);
}

// Does the view work that was put off during the run once, at its end. The notes left in the
// viewRestore fields are used up here, so a second call does nothing until the flag is set again.
void LcmdViewRestore(EditRecord* e) {
    if (!e || !e->viewRestore) return;
    e->viewRestore = 0;
    // With one span and both ends known, only the markers around it are rebuilt; otherwise all of
    // them are.
    if (e->viewRestoreSpans == 1 && e->viewRestoreFirst && e->viewRestoreLast)
        ExcludedMarkersRebuildAround(e, e->viewRestoreFirst, e->viewRestoreLast);
    else
        ExcludedMarkersRebuild(e);
    e->viewRestoreSpans = 0;
    e->viewRestoreFirst = e->viewRestoreLast = nullptr;
    if (e->viewRestoreTop) {
        e->frame[0] = e->viewRestoreTop;
        EditFrameBuild(e);
    }
    LineRecord* c = e->viewRestoreCursor;
    // The cursor's line may have been hidden by the run. The marker of an excluded run stands
    // above it, so the search goes up; with hideX it goes down to the next shown line.
    if (c && !LineIsShown(e, c)) {
        LineRecord* l = c;
        if (e->hideX)
            while (l && !LineIsShown(e, l)) l = l->next;
        else
            while (l && !LineIsShown(e, l)) l = l->prev;
        c = l;
    }
    EditFrameBuild(e);
    // No shown line may be left in that direction, or it may lie outside the frame; the cursor
    // then goes to the first row.
    if (c && EditLineInFrame(e, c))
        EditCursorToLine(e, c);
    else
        e->cursorRow = 1;
    e->cursorCol = 1;
    e->cursorMoved = 1;
    e->repaintAll = 1;
    e->viewRestoreTop = e->viewRestoreCursor = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The run on Enter

// Parses the entry's field into verb and count; null, or the error message.
static const char* EntryParse(EditRecord* e, LcmdLineRef* ref) {
    // A field "  c12" is written back as "C12" and gives verb C with count 12. A repeatCount of 0
    // means that no count was typed.
    LineRecord* line = ref->line;
    char word[LINE_FIELD_WIDTH + 1];
    int i = 0, n = 0;
    while (i < LINE_FIELD_WIDTH && line->LineCmd()[i] == ' ') ++i;
    while (i < LINE_FIELD_WIDTH && line->LineCmd()[i] && line->LineCmd()[i] != ' ')
        word[n++] = static_cast<char>(toupper(static_cast<unsigned char>(line->LineCmd()[i++])));
    word[n] = 0;
    LineCmdFieldSet(e, line, word);
    ref->repeatCount = 0;
    ref->verb[0] = 0;
    // A label is kept whole, so digits in it are not taken as a count.
    if (word[0] == '.') {
        snprintf(ref->verb, sizeof ref->verb, "%s", word);
        return nullptr;
    }
    int k = 0;
    while (word[k] && word[k] != '*' && !isdigit(static_cast<unsigned char>(word[k]))) ++k;
    snprintf(ref->verb, sizeof ref->verb, "%.*s", k, word);
    if (word[k] == '*') {
        static const char* const kStar[] = {"C", "D", "F", "LC", "M", "UC", "X", "Z"};
        int ok = 0;
        for (const char* v : kStar) ok |= !strcmp(v, ref->verb);
        if (!ok) return "Asterisk (*) line count can not be used with this line command.";
        int count = 0;
        // Counts the list lines from this one to the end, whatever their type, not just data
        // lines.
        for (LineRecord* l = line; l; l = l->next) ++count;
        ref->repeatCount = count;
        return nullptr;
    }
    if (!word[k]) return nullptr;
    // The field starts with a digit, as in "5D".
    if (k == 0) return "Correct format for line command:  VERBnnn";
    long count = 0;
    // The limit is tested before each digit is added, so count ends at 999999999 at most and fits
    // the 32-bit field.
    for (int j = k; isdigit(static_cast<unsigned char>(word[j])) && count < 100000000; ++j) count = count * 10 + (word[j] - '0');
    if (count < 1) return "Invalid line command repeat count";
    ref->repeatCount = static_cast<int32_t>(count);
    return nullptr;
}

// A copy of the list's pointers, so that callers can free or move entries while they loop. An
// entry freed meanwhile stays in the copy, hence the LcmdEntryAlive tests.
static std::vector<LcmdLineRef*> Entries(EditRecord* e) {
    std::vector<LcmdLineRef*> v;
    for (DListNode* n = e->prefixEntries.head; n; n = n->next) v.push_back(RefOf(n));
    return v;
}

// Checks, orders and dispatches the entries; the number dispatched, with failed set on an error.
static int EntriesRun(EditRecord* e, int* failed) {
    SessionContext* s = e->session;
    // All fields are parsed and all verbs looked up before anything is dispatched, so one bad
    // field stops the pass before any command has changed the text.
    for (LcmdLineRef* ref : Entries(e)) {
        if (!LineHasLineCmd(e, ref->line)) {
            // A field that has been blanked leaves nothing to run; the empty verb makes the later
            // loops pass over it, and done gets it freed.
            ref->verb[0] = 0;
            ref->done = 1;
            continue;
        }
        if (const char* error = EntryParse(e, ref)) {
            LcmdErrorAtLine(e, ref, error);
            *failed = 1;
            return 0;
        }
    }
    for (LcmdLineRef* ref : Entries(e)) {
        if (!ref->verb[0] || LcmdVocabFind(ref->verb)) continue;
        char text[64];
        snprintf(text, sizeof text, "'%s' is not a valid line command.", ref->verb);
        LcmdErrorAtLine(e, ref, text);
        *failed = 1;
        return 0;
    }
    if (e->prefixEntries.count >= 2) {
        LcmdLineRef* ts = nullptr;
        std::vector<LcmdLineRef*> xs;
        for (LcmdLineRef* ref : Entries(e)) {
            const LcmdVocabEntry* row = LcmdVocabFind(ref->verb);
            if (!row) continue;
            if (row->id == LCMD_TS) {
                if (ts) {
                    LcmdErrorAtLine(e, ref, "Not allowed to have multiple TS line commands.");
                    *failed = 1;
                    return 0;
                }
                ts = ref;
            } else if (row->id == LCMD_X || row->id == LCMD_XX) {
                xs.push_back(ref);
            }
        }
        // TS runs ahead of all other entries, wherever its line is.
        if (ts) {
            DListRemove(&e->prefixEntries, &ts->link);
            DListPush(&e->prefixEntries, &ts->link);
        }
        // X and XX run last, in their own order. Run earlier, they would hide lines that
        // LcmdBlockEnd then leaves out of its count, and a D3 nearby would reach further than the
        // user saw.
        for (LcmdLineRef* x : xs) {
            DListRemove(&e->prefixEntries, &x->link);
            DListAppend(&e->prefixEntries, &x->link);
        }
    }
    int dispatched = 0;
    const std::vector<LcmdLineRef*> order = Entries(e);
    for (size_t i = 0; i < order.size(); ++i) {
        LcmdLineRef* ref = order[i];
        // An earlier command of the pass may have removed this entry or finished it.
        if (!LcmdEntryAlive(e, ref) || ref->done || !ref->verb[0]) continue;
        const LcmdVocabEntry* row = LcmdVocabFind(ref->verb);
        assert(row);
        // A refused command in Browse does not fail the pass: its field is cleared and the next
        // entry is tried.
        if (!row->browse && e->mode == 'B') {
            ref->done = 1;
            LineCmdFieldSet(e, ref->line, "");
            MsgShowF(s, "", "In BROWSE, line command not allowed:  %s", ref->verb);
            continue;
        }
        // A failure stops the pass, but commands dispatched before it stay in effect and are
        // counted.
        if (LcmdDispatch(e, row, ref) != 0) {
            *failed = 1;
            if (LcmdEntryAlive(e, ref)) CursorToEntryLine(e, ref->line);
            return dispatched;
        }
        ++dispatched;
        // Once a command has left a selection active, the remaining entries are cleared and marked
        // done instead of run. The message appears only if there are such entries.
        if (!e->selectionActive) continue;
        int more = 0;
        for (size_t j = i + 1; j < order.size(); ++j)
            if (LcmdEntryAlive(e, order[j]) && !order[j]->done) more = 1;
        if (!more) continue;
        MsgShow(s, "", "Line commands after active selection will be ignored.");
        for (size_t j = i + 1; j < order.size(); ++j) {
            if (!LcmdEntryAlive(e, order[j]) || order[j]->done) continue;
            LineCmdFieldSet(e, order[j]->line, "");
            order[j]->done = 1;
        }
        return dispatched;
    }
    return dispatched;
}

// Returns the number of commands dispatched, or 1 when the pass failed before the first one; 0
// means there was nothing to do.
int LcmdProcess(EditRecord* e) {
    if (!e || !e->prefixEntries.head) return 0;
    const int hex = e->hexMode;
    LineRecord* cursorLine = nullptr;
    // Hex rows are lines of the list themselves, so they are taken out for the run and put back
    // after it. A cursor on such a row is remembered by the line above that it belongs to.
    if (hex) {
        cursorLine = EditCursorLine(e);
        while (cursorLine && IsHexRow(cursorLine)) cursorLine = cursorLine->prev;
        EditHexOff(e);
        EditFrameBuild(e);
    }
    EntriesOrder(e);
    int failed = 0;
    // Line commands that would pass the allocator's limit are taken back together.
    UndoCommandBegin(e);
    // Kept to tell an input area opened by this pass from one that was already open.
    LineRecord* const areaBefore = e->entryLine;
    const int dispatched = EntriesRun(e, &failed);
    UndoCommandEnd(e, "Line commands");

    // Must come before the cursor is put in an input area, because it sets the cursor itself.
    LcmdViewRestore(e);
    // An input area opened by this Enter (I, IN, TE) takes the cursor whatever ran after it:
    // a deletion or exclusion later in the pass would leave it on a line the user never meant
    // to type into.
    if (!failed && e->entryLine && e->entryLine != areaBefore && EditLineInFrame(e, e->entryLine)) {
        EditCursorToLine(e, e->entryLine);
        LineInsertCursorPlace(e);
    }
    LcmdLineRef* head = e->prefixEntries.head ? RefOf(e->prefixEntries.head) : nullptr;
    if (head && head->pending && dispatched == 1) e->cursorCol = 1;
    // Entries not marked done, such as those left after a failure, stay in the list for the next
    // Enter.
    for (LcmdLineRef* ref : Entries(e))
        if (ref->done) LcmdLineUnregister(e, ref);

    if (hex) {
        EditHexOn(e);
        EditFrameBuild(e);
        if (e->cursorRow > 0 && cursorLine) {
            // The hex rows take up room and may have pushed the cursor's line off the screen, so
            // the frame scrolls line by line until it shows. An unchanged top line means that
            // scrolling has reached its end.
            for (int guard = 0; !EditLineInFrame(e, cursorLine) && guard < 1000000; ++guard) {
                LineRecord* top = e->frame[0];
                EditScrollDownLine(e, 0);
                if (e->frame[0] == top) break;
            }
            if (EditLineInFrame(e, cursorLine)) EditCursorToLine(e, cursorLine);
        }
    }
    if (dispatched) {
        e->repaintAll = 1;
        e->cursorMoved = 1;
    }
    // Renumbering waits until the whole pass is over, so it is done once and not after each
    // command.
    if (e->renumberPending) DataLinesRenumber(e);
    if (dispatched) return dispatched;
    return failed ? 1 : 0;
}
