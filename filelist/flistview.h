// How an edition shows a File List and carries out the commands that move its view (TOP, BOTTOM,
// DOWN, UP), PARENT, SELECT, SORT and HELP: one handler per command, the differences a form
// named by the edition record. Also the edition's top index and an entry's line in its count,
// which the line-command engine repositions with.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct SessionContext;
struct FList;
struct DirList;
struct DirEntry;

// What a command asks the edition to draw (FListViewForm::redraw).
enum FListViewRedraw {
    FLV_MOVED,     // the view moved: the rows from the new top (line commands typed so far kept)
    FLV_RESORTED,  // the entries are in a new order: laid out, drawn and titled again
    FLV_CHANGED,   // a command changed the list its own way: drawn again
    FLV_CSR,       // DOWN or UP brought the cursor's line to the edge: the caret leaves the list
    FLV_LEAVING,   // PARENT begins: what an earlier command said goes
    FLV_REMOVED,   // an entry left the list (its file is gone): the list counted and drawn again
};

// The numbers a scroll is computed from, in the edition's count of lines.
struct FListPageView {
    int32_t last;       // the highest top index a scroll reaches
    int32_t rows;       // the rows of a page
    int32_t cursorRow;  // the cursor's row, 1 the first list row (0 or less: above the list)
};

// The shared form (kFListViewShared) is the record's own view: its top index, its entries counted
// from 0, its multi-column style, the command field focused after a move. TobelEdition counts the
// Top marker as line 0, scrolls its panel its own way and draws the panel again.
struct FListViewForm {
    // The edition's top index (the lines above the first row shown) and an entry's line in that
    // count, -1 or 0 when it is not shown (nulls: the record's topIndex and the entry's index among
    // the shown ones).
    int* (*topIndexOf)(FList* fl);
    int (*lineOf)(FList* fl, const DirEntry* e);
    // The page of the list (null: lastIndex, rowsPerPage and cursorRow of the record).
    void (*pageOf)(SessionContext* s, FList* fl, FListPageView* page);
    int multiColumn;       // the multi-column style pages by columns (else every list is one column)
    // TOP and BOTTOM.
    int bottomRowsPast;    // rows BOTTOM shows after the last line
    int bottomMovesBack;   // BOTTOM also brings back a view scrolled past the last page
    // DOWN and UP.
    int edgeSounds;        // at the last (DOWN) or first (UP) top index they only sound
    int amountByLetter;    // the amount's first letter decides and a number is its leading digits,
                           // with no PAGE default; else the first four letters whole, a number all
                           // digits, and PAGE when ZFLIST.OPTION.VSCROLL is empty
    int csrPagesOnFirst;   // DOWN CSR with the cursor on the first row pages (else scrolls one row)
    MsgForm downInvalid;   // DOWN with an amount it does not know, %s the amount
    MsgForm upInvalid;     // the same for UP
    // Scroll by n rows (0 counts as 1) and by a page (nulls: FListScroll*Rows, FListPage*).
    void (*scrollRows)(SessionContext* s, int n, int down);
    void (*page)(SessionContext* s, int down);
    // PARENT.
    int parentGuarded;         // refused while line commands are pending
    MsgForm parentRecursive;   // a recursive list's refusal (null text: allowed)
    MsgForm parentMultiPath;   // a refusal for a list of several paths (null text: the first path)
    int parentSlashKept;       // the parent keeps its trailing backslash (else only a root does)
    // A File List of the folder with fl's type takes fl's place (null: FListReplace).
    void (*parentOpen)(SessionContext* s, FList* fl, const char* folder);
    // SELECT.
    // The list's mode letter, B, E or V (null: the first letter of its mode, upper-cased).
    char (*modeOf)(FList* fl);
    int selectFromListTop;     // the first entry of the whole list (else the first of the page)
    // The line command is typed beside the entry and entered (null: made pending and run).
    void (*lcmdEnter)(SessionContext* s, FList* fl, DirEntry* e, const char* lcmd);
    // SORT.
    int (*sort)(SessionContext* s, DirList* list, const char* operand);  // null: DirListSort
    int sortHeader;            // the header's Sort and SortAD fields show the key and direction
    // HELP without an operand (null: DIALOG FLISTHELP).
    void (*help)(SessionContext* s);
    // Shows a message with an id (null: MsgShow); one without an id goes to MsgShow.
    void (*say)(SessionContext* s, const char* id, const char* text);
    // A file gone from disk leaves every list (FListsPathRemove).
    int goneHidden;            // its entry goes when hidden from view too (else only a shown one)
    // The edition's own references to an entry that leaves the list go (null: it keeps none).
    void (*entryGone)(FList* fl, DirEntry* e);
    // The edition draws the list (FLV_*). Null: each command keeps the edition's windows in step
    // itself, and FLV_CHANGED has nothing to do.
    void (*redraw)(SessionContext* s, FList* fl, int how);
};

extern const FListViewForm kFListViewShared;
// The running edition's form.
const FListViewForm& FListViewFormOf();

// The edition's top index of the list.
int* FListTopIndex(FList* fl);
// The entry's index among the shown entries (directories first), -1 when it is not shown.
int FListShownIndex(FList* fl, const DirEntry* e);
// The entry's line in the edition's count (-1 or 0 when it is not shown).
int FListEntryLine(FList* fl, const DirEntry* e);
// e becomes the first row shown (null: the top of the list); an entry not shown changes nothing.
void FListTopSet(FList* fl, DirEntry* e);
// BROWSE, EDIT or VIEW, the open word of the list's mode letter (EDIT for a letter not B or V).
const char* FListModeWord(FList* fl);
// The edition draws the list, when it draws it itself (FLV_*).
void FListViewRedraw(SessionContext* s, FList* fl, int how);
// A form's message, %s the argument when one is given, shown by the form's say (null: MsgShow); a
// message without an id goes to MsgShow.
void FListFormSay(SessionContext* s, void (*say)(SessionContext* s, const char* id, const char* text), const MsgForm& m,
                  const char* argument = nullptr);
// A message with an id in the edition's display, one without in MsgShow.
void FListViewSay(SessionContext* s, const MsgForm& m, const char* argument = nullptr);
// A File List of the folder, with fl's type, takes fl's place: its task and record go (when it is
// on top), ZFLIST.PATH is set to the folder and pushed, and FListStart lists it.
void FListReplace(SessionContext* s, FList* fl, const char* folder);
