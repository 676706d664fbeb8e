// A File List shown on the text panel: what the panel needs beside the shared File List record
// (the row table, the list area, the column layout), starting and
// freeing one, its counts, its title and its form of the sort.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;
struct FList;
struct DirList;
struct DirEntry;
struct DirSortForm;

const int FLISTTE_ROWS = 200;  // list rows a panel can hold

// What a row of the list area shows.
enum { FROW_NONE, FROW_TOP, FROW_ENTRY, FROW_BOTTOM };

struct FListTe {
    DListNode link;         // in the edition's list of File Lists, newest first
    FList* fl;              // the shared record: entries, paths, masks, counts, shown fields
    int32_t rowKind[FLISTTE_ROWS];     // FROW_* of each list row
    DirEntry* rowEntry[FLISTTE_ROWS];  // the entry of an FROW_ENTRY row
    int32_t firstListRow, listRowCount;
    int32_t nameLimit;      // widest name column the panel allows (at least 12)
    int32_t columnsWidth;   // width of the columns text (type or size, date, attributes, action)
    int32_t pathOffset;     // characters cut from the front of the path column
    int32_t topIndex;       // shown lines (markers counted) above the first list row
    int32_t lastLine;       // shown directories + files + 1, 0 when nothing is shown
    int32_t stickyIndex;    // row index the next build puts the caret on (0 = none)
    int32_t widestBase;     // the longest file name before its extension, at the last layout
    int32_t extSeparate;    // ZFLIST.OPTION.EXTSEPARATE at the last layout
    int32_t selectionActive;  // an entry was selected with the mouse
    char modeChar;          // 'B', 'E' or 'V'
    char dateFormat[8];     // ZDATEFORMAT when the list was made
    char selectionCommand[32];
};


// The edition's File List of a shared record, or null.
FListTe* FListTeOf(FList* fl);
// The File List shown on top (the head of the list), or null.
FListTe* FListTeCurrent();
// Makes the File List the current one: the head of the list, and its task the task on top.
void FListTeMakeCurrent(SessionContext* s, FListTe* ft);
// Frees every File List record (the end of the run, tests).
void FListTeStateReset();

// FILELIST and the File List dialogs: a File List from ZMULTILIST / ZFLISTPXBPATH and ZFLISTPXBEXT.
void FListLaunchTe(SessionContext* s);
// Creates, fills, shows and pushes a File List of path ("ZMULTILIST" for the ZMULT.PATH.n paths)
// with the mask. A failure is reported and leaves no record behind.
void FListStartTe(SessionContext* s, const char* path, const char* mask);
// A File List of the folder, with fl's mask, takes fl's place: its panel entry and record go.
void FListReplaceTe(SessionContext* s, FList* fl, const char* folder);
// The panel of a File List the shared start has made (the edition's File List windows): 0, or
// -1 when the panel could not be built (reported; no record left).
int FListTeAttach(SessionContext* s, FList* fl);
// The shared record is going: its panel record goes, and panel entries stop referring to it.
void FListTeDetach(SessionContext* s, FList* fl);
// A shared command changed the list: the panel is drawn again when the File List is on top.
void FListTeRepaint(SessionContext* s, FList* fl);
// Takes the File List off the edition's and the session's lists and frees it.
void FListDestroyTe(SessionContext* s, FListTe* ft);
void FListTitleTextTe(SessionContext* s, FListTe* ft);
void FListCountsTe(FListTe* ft);
// This edition's SORT: one field, A or D (ASCENDING, DESCENDING) or none for the other direction
// of the field sorted last, extension runs kept, the last sort in ZFLIST.LASTSORT.*.
extern const DirSortForm kDirSortTobel;
// SORT with one field and a direction: 0 sorted, -1 refused (message shown, order kept).
int DirListSortTe(SessionContext* s, DirList* list, const char* operand);
void FListResortLast(SessionContext* s, FListTe* ft);
// The first path of the File List ("" when none).
const char* FListPathTe(FListTe* ft);


