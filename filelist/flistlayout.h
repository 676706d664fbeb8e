// The visible form of a File List: name widths, control rectangles, counts, short names, caption,
// status line, scroll positions, screen cells of entries and the text and colours of each row.
// Everything here is computed from the record; the window code only moves and draws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "filelist/dirlist.h"

struct SessionContext;
struct FList;
struct DirEntry;

void FListNameWidthSet(SessionContext* s, FList* fl);
void FListNameWidthFit(SessionContext* s);
// The rows the list pane holds (rowsPerPage, at most 200) for the frame's present size.
void FListLayoutCompute(SessionContext* s);
// The same for any File List: its name width from its shown names, and its rows.
void FListLayoutOf(SessionContext* s, FList* fl);
// Has the edition lay the File List's windows out again, and shows its caption.
void FListWindowsLayout(SessionContext* s);
// The height in pixels of the list pane: the frame less the three header rows (and the horizontal
// scroll bar of the single-column style).
int FListPaneHeight(SessionContext* s, const FList* fl);
// Makes the short names of the rows about to be shown; returns how many rows it prepared.
int FListRowsRefresh(SessionContext* s, FList* fl, int repaint);
void FListRepaintAll(SessionContext* s);
void FListCounts(FList* fl);
void FListStatusLine(SessionContext* s, FList* fl);
// The status line text (without writing it).
void FListStatusText(SessionContext* s, FList* fl, char* out, int size);
void FListVScrollSync(SessionContext* s);
void FListHScrollSync(SessionContext* s);

// Screen cells.
int FListPitch(const FList* fl);
int FListRowHeight(SessionContext* s, const FList* fl);
int FListTopMargin(SessionContext* s, const FList* fl);
DirEntry* FListEntryAtRow(FList* fl, int row, int column);
void FListEntryCursor(FList* fl, DirEntry* entry, int* row, int* column);
DirEntry* FListFirstSelected(FList* fl);
int FListColumnsShown(const FList* fl);
int FListCursorAtLastColumn(const FList* fl);
void FListCaretPlace(SessionContext* s);
// The shown entry after / before e in display order (directories first), or null.
DirEntry* FListShownNext(FList* fl, DirEntry* e);
DirEntry* FListShownPrev(FList* fl, DirEntry* e);
// The shown entry of an index (0-based), or null.
DirEntry* FListShownAt(FList* fl, int index);
// The entry of a full path (its directory and name, any case) among the File List's shown entries,
// or null.
DirEntry* FListEntryOfPath(SessionContext* s, FList* fl, const char* path);
// The shown entry of the path gets the action code (DIRACT_*), and the list's action words are
// made again when next drawn; the entry, or null when the list shows none of that path.
DirEntry* FListEntryMark(SessionContext* s, FList* fl, const char* path, int action);
// The index (0-based) of an entry among the shown entries of the current File List, directories
// first; 0 when it is not among them.
int FListEntryRow(SessionContext* s, DirEntry* entry);

// How an edition writes an entry's columns (type or size, date, attributes, action, folder), two
// blanks between fields. The shared form (kFListColumnsShared) ends with two blanks, lets a size
// longer than its 13 places run on, writes the session's date and time and the shared action words
// in nine places, and adds an entry's folder in a list of several paths. TobelEdition begins with
// two blanks, cuts the size to 13, writes the list's own date form and its own words in eight.
struct FListColumnsForm {
    const char* lead;  // before the first field
    const char* tail;  // after the last field
    int sizeCut;       // the size field is cut to its 13 places (else padded to them)
    // The entry's date and time (null: DateTimeFormat of the session).
    void (*date)(SessionContext* s, FList* fl, const DirEntry* e, char* out, size_t size);
    DirActionWords* words;  // the action words (null: the shared ones)
    int actionWidth;        // places of the action field, the word cut to them
    int actionDots;         // an action with no word fills its places with dots
    int pathShown;          // a list of several paths shows each entry's folder
};
extern const FListColumnsForm kFListColumnsShared;
// The columns text of an entry of fl in the form's words.
std::string FListColumnsText(SessionContext* s, FList* fl, const DirEntry* e, const FListColumnsForm* form);

// Row text of an entry (the buffer holds FLIST_ROW_MAX + 1 characters).
const int FLIST_ROW_MAX = 1024;
void FListRowText(SessionContext* s, DirEntry* entry, char* out);

// One painted cell of the list pane: its text (padded to the cell width) and colours (palette
// indexes 0..15, which the edition's painter maps to its colours).
struct FListPaintCell {
    char text[FLIST_ROW_MAX + 1];
    uint8_t fg, bg;
    DirEntry* entry;  // null past the last entry
};
// The cell at a 1-based column (multi-column style; 1 in single-column style) and row of the pane.
// Returns 0 while such a cell is painted, -1 past the painted columns.
int FListPaintCellGet(SessionContext* s, FList* fl, int column, int row, FListPaintCell* out);
// A name longer than width gets its short name, cut to width characters ending "...", unless it
// has one already or width leaves no room for a character before the dots.
void DirEntryShortNameSet(DirEntry* e, int width);
// The short names of the File List's entries that were not made for width go (every one for a
// width below 0), to be made again as the rows are shown.
void FListShortNamesDrop(FList* fl, int width);
// The widest names among the entries shown (the kinds shown, none excluded).
struct FListWidest {
    int32_t dir, file;  // the longest directory name, and file name
    int32_t base, ext;  // the longest file name before its extension (none for a name beginning with
                        // '.'), and the longest extension
};
FListWidest FListWidestOf(const FList* fl);
